/*
 * Finds a blend's row by comparing both factors; a blend without one gets `kUnknown`, which
 * permits no work to be left out.
 */
#include "engine/render/BlendRules.h"

#include <algorithm>

namespace engine {

const BlendRule& BlendRule::of(Blend blend) {
    using enum Mark;
    static constexpr BlendRule kUnknown{{}, false, false, false, false, lost, lost, lost, lost};
    const auto found = std::ranges::find(kBlendRules, blend, &BlendRule::blend);
    return found == kBlendRules.end() ? kUnknown : *found;
}

}  // namespace engine
