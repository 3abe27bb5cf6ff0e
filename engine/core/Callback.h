// What buttons, actions and timers call: a function bound to a target that it never outlives.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// Written `{this, &Scene::clickPlay}` or `{this, [this] { ... }}`. The function may take the
/// arguments or leave them out. Once the target is destroyed, calling does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Target, class Function>
    Callback(Target* target, Function function) : target_(target) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            function_ = lenient(std::bind_front(function, target));
        } else {
            function_ = lenient(std::move(function));
        }
    }

    explicit operator bool() const { return function_ && target_.get(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto function = function_;  // the call may replace this very callback
        function(args...);
    }

private:
    template <class Function>
    static std::function<void(Args...)> lenient(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return function;
        } else {
            return [function](Args...) mutable { function(); };
        }
    }

    Weak<Object> target_;
    std::function<void(Args...)> function_;
};

}  // namespace engine
