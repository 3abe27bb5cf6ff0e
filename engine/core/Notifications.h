// Named announcements to whoever cares to listen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Service.h"

namespace engine {

class Notifications {
public:
    /// The listener stays for as long as its target lives.
    void listen(std::string_view name, Callback<> listener) {
        listeners_.push_back({std::string{name}, std::move(listener)});
    }

    void post(std::string_view name) {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.callback; });
        for (const Listener& listener : std::vector{listeners_}) {
            if (listener.name == name) listener.callback();
        }
    }

private:
    struct Listener {
        std::string name;
        Callback<> callback;
    };
    std::vector<Listener> listeners_;
};

inline Notifications& notifications() {
    return service<Notifications>();
}

}  // namespace engine
