// The benchmark's unit: one bare GL frame, without the engine. It clears, draws one blended picture
// over the whole window, and finishes.
#pragma once

inline constexpr int kBenchWidth = 640;
inline constexpr int kBenchHeight = 960;

class BareFrame {
public:
    /// In the current context, which frees its resources when it goes.
    BareFrame();
    void draw() const;
};
