// Marks on the squares of a picture: those known to be wholly opaque, say, or wholly clear. The renderer
// leaves out what such squares make pointless to draw. An unmarked square is one that nothing is known of.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// Whole pixels from the top left. The right and bottom edges lie outside.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelBox&) const = default;
};

class Squares {
public:
    static constexpr int kSide = 16;  // pixels

    Squares() = default;
    Squares(int pixelWidth, int pixelHeight, bool marked = false);
    /// Marks the squares of a picture whose pixels are all opaque, and those whose pixels are all clear.
    static void survey(const Image& image, Squares& opaque, Squares& clear);

    /// In squares, not pixels. The squares at the right and lower edges may be cut short by the picture's
    /// edge, and are within a box that reaches that edge.
    PixelBox squaresMeeting(const PixelBox& pixels) const;
    PixelBox squaresWithin(const PixelBox& pixels) const;
    PixelBox pixelsOf(int column, int row) const {
        return {column * kSide, row * kSide, std::min((column + 1) * kSide, width_),
                std::min((row + 1) * kSide, height_)};
    }

    bool isMarked(int column, int row) const { return marked_[index(column, row)]; }
    void mark(int column, int row, bool marked) {
        auto square = marked_[index(column, row)];
        count_ += static_cast<int>(marked) - static_cast<int>(square);
        square = marked;
    }
    void fill(bool marked) {
        marked_.assign(marked_.size(), marked);
        count_ = marked ? static_cast<int>(marked_.size()) : 0;
    }
    bool none() const { return count_ == 0; }

    /// Whether every pixel of the box lies in a marked square. The box is first cut to the picture, since
    /// sampling beyond an edge repeats that edge.
    bool allMarkedIn(PixelBox pixels) const;

private:
    std::size_t index(int column, int row) const { return static_cast<std::size_t>(row) * columns_ + column; }

    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<bool> marked_;
    int count_ = 0;
};

}  // namespace engine
