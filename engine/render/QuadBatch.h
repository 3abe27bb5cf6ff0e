// Collects quads and sends them to GL in one draw call. Only the renderer uses this.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"

namespace engine {

class QuadBatch {
public:
    struct Vertex {
        Point place;  // in clip space
        Point texel;
        Rgba tint;
    };
    /// Lower left, lower right, upper left, upper right.
    using Corners = std::array<Vertex, 4>;

    QuadBatch();
    ~QuadBatch();

    bool empty() const { return quads_.empty(); }
    bool full() const { return quads_.size() == kCapacity; }
    void add(const Corners& corners) { quads_.push_back(corners); }

    /// Draws what was collected, with the bound texture or in plain colour.
    void submit(bool textured, Blend blend);

    /// Whether the current GL context is still the one that the shaders were made in.
    bool knowsContext() const;
    void forgetContext();

private:
    static constexpr std::size_t kCapacity = 4096;

    void setUpContext();

    std::vector<Corners> quads_;
    unsigned texturedProgram_ = 0;
    unsigned plainProgram_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
};

}  // namespace engine
