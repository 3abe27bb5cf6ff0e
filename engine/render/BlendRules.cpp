#include "engine/render/BlendRules.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

using enum Mark;

constexpr std::array kRules{
    //        blend         keeps under    hides  keeps    opaque marks    clear marks
    //                      clear  opaque         opaque   covered  else   covered  else
    BlendRule{kBlendNormal, true, false, true, false, made, kept, lost, lost},
    BlendRule{kBlendErase, true, false, false, false, lost, lost, made, kept},
    BlendRule{kBlendMask, false, true, false, false, kept, lost, kept, kept},
    BlendRule{kBlendAdd, true, false, false, false, made, kept, lost, lost},
    BlendRule{kBlendUnder, true, false, false, true, lost, kept, lost, lost},
    BlendRule{kBlendReplace, false, false, true, false, made, lost, lost, lost},
};
/// Any other blend is drawn whole, hides nothing, and leaves no mark standing where it draws.
constexpr BlendRule kUnknown{
    {BlendFactor::zero, BlendFactor::zero}, false, false, false, false, lost, lost, lost, lost};

}  // namespace

const BlendRule& BlendRule::of(Blend blend) {
    const auto found = std::ranges::find(kRules, blend, &BlendRule::blend);
    return found == kRules.end() ? kUnknown : *found;
}

}  // namespace engine
