// What each blend leaves as it was, what it hides, and what it makes of the marks on a painting's squares.
// The renderer leaves out work by these rules and by no others, so that a new blend is one more row.
#pragma once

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

    static const BlendRule& of(Blend blend);

    /// A clear pixel stays clear only where nothing can be added to it; and premultiplied, clear is one
    /// colour.
    bool keepsClearPixels() const { return clearElsewhere == Mark::kept; }
};

}  // namespace engine
