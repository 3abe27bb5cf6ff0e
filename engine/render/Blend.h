// How a quad's premultiplied colour is combined with what is already there.
#pragma once

namespace engine {

enum class BlendFactor { zero, one, sourceAlpha, oneMinusSourceAlpha, oneMinusDestinationAlpha };

struct Blend {
    BlendFactor source;
    BlendFactor destination;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{BlendFactor::one, BlendFactor::oneMinusSourceAlpha};
/// Rubs out what lies under the picture.
inline constexpr Blend kBlendErase{BlendFactor::zero, BlendFactor::oneMinusSourceAlpha};
/// Within the quad, keeps only what lies under the picture.
inline constexpr Blend kBlendMask{BlendFactor::zero, BlendFactor::sourceAlpha};
inline constexpr Blend kBlendAdd{BlendFactor::one, BlendFactor::one};
/// Goes under what is there already, showing where that lets it.
inline constexpr Blend kBlendUnder{BlendFactor::oneMinusDestinationAlpha, BlendFactor::one};
inline constexpr Blend kBlendReplace{BlendFactor::one, BlendFactor::zero};

}  // namespace engine
