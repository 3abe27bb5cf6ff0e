// The drawing module's unit of length.
#pragma once

struct RXConstant {
    /// Every fixed length of the module is multiplied by this.
    static constexpr float s_scale = 1.0f;
};
