// What each blend leaves as it was, what it hides, and what it makes of the marks on a painting's squares.
// The renderer leaves out work by these rules and by no others, so that a new blend is one more row.
#pragma once

#include <array>

#include "engine/render/Blend.h"
#include "engine/render/Squares.h"

namespace engine {

struct BlendRule {
    Blend blend;
    /// Whether what lies under the picture stays as it is where the picture is clear, and where it is
    /// opaque: a mask keeps what lies under its opaque part.
    bool keepsUnderClear;
    bool keepsUnderOpaque;
    /// Whether the result no longer depends on what lay under a pixel where the picture and its tint are
    /// opaque.
    bool hides;
    /// Whether an opaque pixel of the target stays as it is, whatever the picture holds there.
    bool keepsOpaquePixels;
    /// What becomes of the marks of a painting's squares: on those that the quad leaves opaque all over
    /// whatever lay under, and on the others that it touches.
    Mark opaqueCovered;
    Mark opaqueElsewhere;
    Mark clearCovered;
    Mark clearElsewhere;

    /// Any blend that has no row is drawn whole, hides nothing, and leaves no mark standing where it draws.
    static const BlendRule& of(Blend blend);

    /// Whether a clear pixel of the target stays as it is: so it does where nothing is added to it, since
    /// premultiplied, clear is one colour.
    bool keepsClearPixels() const { return clearElsewhere == Mark::kept; }
};

// clang-format off
inline constexpr std::array kBlendRules{
    //        blend          keeps under    hides  keeps    opaque marks            clear marks
    //                       clear  opaque         opaque   covered     elsewhere   covered     elsewhere
    BlendRule{kBlendNormal,  true,  false,  true,  false,   Mark::made, Mark::kept, Mark::lost, Mark::lost},
    BlendRule{kBlendErase,   true,  false,  false, false,   Mark::lost, Mark::lost, Mark::made, Mark::kept},
    BlendRule{kBlendMask,    false, true,   false, false,   Mark::kept, Mark::lost, Mark::kept, Mark::kept},
    BlendRule{kBlendAdd,     true,  false,  false, false,   Mark::made, Mark::kept, Mark::lost, Mark::lost},
    BlendRule{kBlendUnder,   true,  false,  false, true,    Mark::made, Mark::kept, Mark::lost, Mark::lost},
    BlendRule{kBlendReplace, false, false,  true,  false,   Mark::made, Mark::lost, Mark::lost, Mark::lost},
};
// clang-format on

}  // namespace engine
