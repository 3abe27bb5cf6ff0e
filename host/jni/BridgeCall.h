// One call from the game to its host's RXJni class, as the desktop and headless hosts receive it.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace host {

struct BridgeCall {
    using Argument = std::variant<bool, int, std::string>;

    std::string method;
    std::vector<Argument> arguments;

    const std::string& text(size_t index = 0) const { return std::get<std::string>(arguments.at(index)); }

    /// As in "showAD(false)" or "logFlurryEvent(MiniGames)".
    std::string toString() const;
};

/// A host's side of the bridge. Only canShare has a result; the others' is ignored.
using Bridge = std::function<bool(const BridgeCall&)>;

}  // namespace host
