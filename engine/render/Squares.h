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

    /// The whole pixels that a rectangle of pixels touches, and those that lie wholly within it.
    static PixelBox around(const Rect& pixels);
    static PixelBox within(const Rect& pixels);

    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int column, int row) const {
        return column >= left && column < right && row >= top && row < bottom;
    }
    Rect rect() const {
        return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                static_cast<float>(bottom - top)};
    }
    bool operator==(const PixelBox&) const = default;
};

/// What drawing does to the mark of a square.
enum class Mark : unsigned char {
    kept,  ///< as it was
    lost,  ///< nothing is known of the square any more
    made,  ///< the square is marked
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
        const std::size_t at = index(column, row);
        count_ += static_cast<int>(marked) - static_cast<int>(static_cast<bool>(marked_[at]));
        marked_[at] = marked;
    }
    void fill(bool marked) {
        marked_.assign(marked_.size(), marked);
        count_ = marked ? static_cast<int>(marked_.size()) : 0;
    }
    bool none() const { return count_ == 0; }
    bool all() const { return !marked_.empty() && count_ == static_cast<int>(marked_.size()); }

    /// Changes the marks of the squares that a rectangle of pixels touches: by `covered` on those wholly
    /// within it of which `covers(pixels of the square)` holds, and by `elsewhere` on the others. `covers` is
    /// asked only where the answer makes a difference.
    template <class Covers>
    void note(const Rect& pixels, Mark covered, Mark elsewhere, Covers covers);

    /// Whether every pixel of the box lies in a marked square. The box is first cut to the picture, since
    /// sampling beyond an edge repeats that edge.
    bool allMarkedIn(PixelBox pixels) const;

private:
    static bool after(Mark change, bool was) { return change == Mark::kept ? was : change == Mark::made; }
    std::size_t index(int column, int row) const { return static_cast<std::size_t>(row) * columns_ + column; }

    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<bool> marked_;
    int count_ = 0;
};

template <class Covers>
void Squares::note(const Rect& pixels, Mark covered, Mark elsewhere, Covers covers) {
    if (covered == Mark::kept && elsewhere == Mark::kept) return;
    const PixelBox within = squaresWithin(PixelBox::within(pixels));
    const PixelBox touched = elsewhere == Mark::kept ? within : squaresMeeting(PixelBox::around(pixels));
    for (int row = touched.top; row < touched.bottom; ++row) {
        for (int column = touched.left; column < touched.right; ++column) {
            const bool was = isMarked(column, row);
            const bool ifCovered = after(covered, was);
            bool now = after(elsewhere, was);
            if (ifCovered != now && within.contains(column, row) && covers(pixelsOf(column, row)))
                now = ifCovered;
            if (now != was) mark(column, row, now);
        }
    }
}

}  // namespace engine
