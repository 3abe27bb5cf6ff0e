// As much of a Java VM as the game needs: one class with static methods, strings and local references. It
// lets the C++ hosts load the very library that a Java host loads.
#pragma once

#include "host/jni/BridgeCall.h"

#include <jni.h>

#include <list>
#include <thread>

namespace host {

class HostVm : private JavaVM, private JNIEnv {
public:
    /// Only the thread that makes the VM is attached to it.
    explicit HostVm(Bridge bridge);
    HostVm(const HostVm&) = delete;
    HostVm& operator=(const HostVm&) = delete;

    JavaVM* vm() { return this; }
    JNIEnv* env() { return this; }

    /// References that were handed out and not yet deleted.
    size_t localReferences() const { return objects_.size(); }

private:
    struct Functions;

    /// A string with its text, or a class with its path.
    struct Object : _jobject {
        std::string text;
    };

    struct Method {
        std::string name;
        std::string signature;
    };

    Bridge bridge_;
    std::thread::id attachedThread_ = std::this_thread::get_id();
    std::list<Object> objects_;
    std::list<Method> methods_;
};

}  // namespace host
