/*
 * Plays a Java VM by filling in a few entries of the JNI tables and turning static method calls
 * into BridgeCall values for the host's bridge. The game asks for the class, then for a method by
 * name and signature, and callStatic reads the arguments by that signature. Handles and method ids
 * are the addresses of elements in objects_ and methods_, which therefore have to be containers
 * whose elements never move. Nothing is locked; GetEnv gives the environment only to the thread
 * that made the VM.
 */
#include "host/jni/HostVm.h"

#include <algorithm>
#include <cstdarg>
#include <string_view>

namespace host {

namespace {

constexpr std::string_view kBridgeClassPath = "com/zorpik/velmo/template/RXJni";

}  // namespace

// The entries of the two JNI function tables. Those that the game never uses stay null.
struct HostVm::Functions {
    // The VM has two bases at different addresses. static_cast shifts the pointer back from the
    // JNIEnv part to the whole object, which reinterpret_cast would not do.
    static HostVm& self(JNIEnv* env) { return *static_cast<HostVm*>(env); }
    static const std::string& textOf(jobject object) { return static_cast<Object*>(object)->text; }

    template <class Handle>
    static Handle newObject(JNIEnv* env, const char* text) {
        return reinterpret_cast<Handle>(&self(env).objects_.emplace_back(Object{{}, text}));
    }

    static jint getEnv(JavaVM* vm, void** env, jint) {
        auto& host = *static_cast<HostVm*>(vm);
        const bool attached = std::this_thread::get_id() == host.attachedThread_;
        *env = attached ? host.env() : nullptr;
        // AttachCurrentThread comes here too, so a second thread cannot attach itself: it gets
        // null and JNI_EDETACHED.
        return attached ? JNI_OK : JNI_EDETACHED;
    }

    static jclass findClass(JNIEnv* env, const char* path) {
        return path == kBridgeClassPath ? newObject<jclass>(env, path) : nullptr;
    }

    // The class has whatever method is asked for: a host ignores the calls it has no use for.
    static jmethodID getStaticMethodId(JNIEnv* env, jclass, const char* name, const char* signature) {
        // Asking again gives the same id, and overloads differ by signature. Methods are never
        // removed, so an id stays valid as long as the VM.
        auto& methods = self(env).methods_;
        auto known = std::ranges::find_if(methods, [&](const Method& method) {
            return method.name == name && method.signature == signature;
        });
        return reinterpret_cast<jmethodID>(
            known != methods.end() ? &*known : &methods.emplace_back(Method{name, signature}));
    }

    static jboolean callStatic(JNIEnv* env, jclass, jmethodID id, va_list values) {
        const auto& [name, signature] = *reinterpret_cast<Method*>(id);
        BridgeCall call{name, {}};
        for (size_t at = 1; signature.at(at) != ')'; ++at) {
            if (signature[at] == 'Z') {
                // A jboolean passed through variable arguments arrives widened to int, so it must
                // be read as one.
                call.arguments.emplace_back(va_arg(values, int) != 0);
            } else if (signature[at] == 'I') {
                call.arguments.emplace_back(va_arg(values, int));
            } else {
                call.arguments.emplace_back(textOf(va_arg(values, jobject)));
                at = signature.find(';', at);
            }
        }
        return self(env).bridge_(call);
    }

    static void deleteLocalRef(JNIEnv* env, jobject handle) {
        // Compares addresses, so a null handle removes nothing.
        self(env).objects_.remove_if([&](const Object& object) { return &object == handle; });
    }

    static const JNIInvokeInterface_* ofVm() {
        static const JNIInvokeInterface_ table = [] {
            JNIInvokeInterface_ entries{};
            entries.GetEnv = getEnv;
            entries.AttachCurrentThread = [](JavaVM* vm, void** env, void*) { return getEnv(vm, env, 0); };
            return entries;
        }();
        return &table;
    }

    static const JNINativeInterface_* ofEnv() {
        static const JNINativeInterface_ table = [] {
            JNINativeInterface_ entries{};
            entries.FindClass = findClass;
            entries.GetStaticMethodID = getStaticMethodId;
            entries.CallStaticBooleanMethodV = callStatic;
            entries.CallStaticVoidMethodV = [](JNIEnv* env, jclass type, jmethodID id, va_list values) {
                callStatic(env, type, id, values);
            };
            entries.NewStringUTF = newObject<jstring>;
            // Lends the object's own characters, so there is nothing to release, but they are gone
            // once the local reference is deleted.
            entries.GetStringUTFChars = [](JNIEnv*, jstring text, jboolean*) { return textOf(text).c_str(); };
            entries.ReleaseStringUTFChars = [](JNIEnv*, jstring, const char*) {};
            entries.DeleteLocalRef = deleteLocalRef;
            entries.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
            entries.ExceptionClear = [](JNIEnv*) {};
            return entries;
        }();
        return &table;
    }
};

HostVm::HostVm(Bridge bridge)
    : JavaVM{Functions::ofVm()}, JNIEnv{Functions::ofEnv()}, bridge_(std::move(bridge)) {}

}  // namespace host
