#include "Classes/frame/HostBridge.h"

JavaVM* sBridgeJavaVM = nullptr;

namespace {

constexpr const char* kBridgeClassPath = "com/zorpik/velmo/template/RXJni";
constexpr const char* kTakesNothing = "()V";
constexpr const char* kTakesFlag = "(Z)V";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

// Filled by each lookup for the call that follows it. Only the GL thread comes here, so one of each serves.
JNIEnv* env = nullptr;
jclass sBridgeClass = nullptr;

// An exception left pending would break the next JNI call, or surface in whichever Java code called the game.
bool clearException() {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Null when the call must be skipped. Otherwise the caller has sBridgeClass to delete.
jmethodID getBridgeStaticMethodJNI(const char* name, const char* signature) {
    if (!sBridgeJavaVM) return nullptr;
    auto** slot = reinterpret_cast<void**>(&env);
    if (sBridgeJavaVM->GetEnv(slot, JNI_VERSION_1_4) != JNI_OK) return nullptr;
    if (sBridgeJavaVM->AttachCurrentThread(slot, nullptr) < 0 || !env) return nullptr;

    // Loading the class runs host code, which may come back through the bridge: hold on to our own reference.
    jclass bridge = env->FindClass(kBridgeClassPath);
    if (clearException() || !bridge) return nullptr;
    jmethodID method = env->GetStaticMethodID(bridge, name, signature);
    if (clearException() || !method) {
        env->DeleteLocalRef(bridge);
        return nullptr;
    }
    sBridgeClass = bridge;
    return method;
}

// Deletes a local reference at the end of the scope.
template <class Handle>
class Local {
public:
    explicit Local(Handle handle) : handle_(handle) {}
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    ~Local() {
        if (handle_) env->DeleteLocalRef(handle_);
    }
    Handle get() const { return handle_; }

private:
    Handle handle_;
};

struct Number {
    jint value;
    jint get() const { return value; }
};

// Flags come this way too: a variadic call widens a jboolean to an int.
Number toJava(int value) {
    return {value};
}

Local<jstring> toJava(const char* text) {
    return Local<jstring>{env->ExceptionCheck() ? nullptr : env->NewStringUTF(text ? text : "")};
}

template <class... Arguments>
void callHost(const char* name, const char* signature, Arguments... arguments) {
    jmethodID method = getBridgeStaticMethodJNI(name, signature);
    if (!method) return;
    const Local bridge{sBridgeClass};
    const auto call = [&](const auto&... converted) {
        if (clearException()) return;  // The VM had no room for a string.
        env->CallStaticVoidMethod(bridge.get(), method, converted.get()...);
        clearException();
    };
    call(toJava(arguments)...);
}

}  // namespace

void loadADJNI() {
    callHost("loadAD", kTakesNothing);
}
void showADJNI(bool show) {
    callHost("showAD", kTakesFlag, show);
}
void removeADJNI() {
    callHost("removeAD", kTakesNothing);
}
void moveAdTopJNI() {
    callHost("moveAdTop", kTakesNothing);
}
void moveAdDownJNI() {
    callHost("moveAdDown", kTakesNothing);
}
void showADInterstritialJNI() {
    callHost("showADInterstritial", kTakesNothing);
}
void loadInmobiJNI() {
    callHost("loadInmobi", kTakesNothing);
}
void showInmobiJNI(bool show) {
    callHost("showInmobi", kTakesFlag, show);
}
void loadChartBoostJNI() {
    callHost("loadChartBoost", kTakesNothing);
}
void showTJJNI() {
    callHost("showTJ", kTakesNothing);
}

void logFlurryEventJNI(const char* name) {
    callHost("logFlurryEvent", kTakesText, name);
}
void logFlurryTimedEventJNI(const char* name) {
    callHost("logFlurryTimedEvent", kTakesText, name);
}
void endFlurryTimedEventJNI(const char* name) {
    callHost("endFlurryTimedEvent", kTakesText, name);
}

void addToScreenJNI() {
    callHost("addToScreen", kTakesNothing);
}
void openvextuUrlJNI() {
    callHost("openvextuUrl", kTakesNothing);
}
void showMoreAppJNI() {
    callHost("showMoreApp", kTakesNothing);
}
void setLocalNotificationJNI(int id, const char* title, const char* message, int seconds) {
    callHost("setLocalNotification", "(ILjava/lang/String;Ljava/lang/String;I)V", id, title, message,
             seconds);
}
void cancelLocalNotificationJNI(int id) {
    callHost("cancelLocalNotification", "(I)V", id);
}

void saveToAlbumWithFileJNI(const char* path) {
    callHost("saveToAlbumWithFile", kTakesText, path);
}
void shareByEmailWithFileJNI(const char* path) {
    callHost("shareByEmailWithFile", kTakesText, path);
}
void showPickPhotoWindowJNI() {
    callHost("showPickPhotoWindow", kTakesNothing);
}

bool canShareJNI() {
    jmethodID method = getBridgeStaticMethodJNI("canShare", "()Z");
    if (!method) return false;
    const Local bridge{sBridgeClass};
    const jboolean answer = env->CallStaticBooleanMethod(bridge.get(), method);
    return !clearException() && answer;
}

void showExitConfirmDlgJNI() {
    callHost("showExitConfirmDlg", kTakesNothing);
}
void showLoadingIndicatorJNI() {
    callHost("showLoadingIndicator", kTakesNothing);
}
void hideLoadingIndicatorJNI() {
    callHost("hideLoadingIndicator", kTakesNothing);
}

void cannotSaveProgressJNI(const char* folder) {
    callHost("cannotSaveProgress", kTakesText, folder);
}
