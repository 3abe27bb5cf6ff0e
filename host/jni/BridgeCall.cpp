/*
 * Writes a bridge call as text, each argument by the type it holds, so a bool reads true, not 1.
 */
#include "host/jni/BridgeCall.h"

#include <fmt/format.h>

namespace host {

std::string BridgeCall::toString() const {
    std::vector<std::string> texts;
    for (const Argument& argument : arguments) {
        texts.push_back(std::visit([](const auto& value) { return fmt::to_string(value); }, argument));
    }
    return fmt::format("{}({})", method, fmt::join(texts, ", "));
}

}  // namespace host
