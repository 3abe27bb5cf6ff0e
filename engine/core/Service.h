// The singletons of engine and game. They last from first use until the host shuts the library
// down, after which it can be launched afresh in the same process.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// Registers a step for `shutDown`; the last one registered runs first.
void atShutDown(std::function<void()> step);

/// Takes the scenes off the stage and destroys every service. The GL context must still be current.
void shutDown();

/// The one T, made on first use. First use must be on the frame thread.
template <class T>
T& service() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T;
        if constexpr (std::is_base_of_v<Object, T>) {
            atShutDown([owner = Ref<T>(instance)] { instance = nullptr; });
        } else {
            atShutDown([] { delete std::exchange(instance, nullptr); });
        }
    }
    return *instance;
}

}  // namespace engine
