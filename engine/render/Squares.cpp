#include "engine/render/Squares.h"

#include <algorithm>

namespace engine {
namespace {

int squaresFor(int pixels) {
    return (pixels + Squares::kSide - 1) / Squares::kSide;
}

/// Rounds towards minus infinity, which plain division does not do for negative numbers.
int squareOf(int pixel) {
    return pixel >= 0 ? pixel / Squares::kSide : -((-pixel + Squares::kSide - 1) / Squares::kSide);
}

}  // namespace

Squares::Squares(int pixelWidth, int pixelHeight, bool marked)
    : width_(pixelWidth),
      height_(pixelHeight),
      columns_(squaresFor(pixelWidth)),
      rows_(squaresFor(pixelHeight)),
      marked_(static_cast<std::size_t>(columns_) * rows_, marked),
      count_(marked ? static_cast<int>(marked_.size()) : 0) {}

Squares Squares::opaqueIn(const Image& image) {
    Squares squares{image.width, image.height, true};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a != 255) squares.mark(x / kSide, y / kSide, false);
        }
    }
    return squares;
}

Squares Squares::clearIn(const Image& image) {
    Squares squares{image.width, image.height, true};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) != Rgba{}) squares.mark(x / kSide, y / kSide, false);
        }
    }
    return squares;
}

PixelBox Squares::squaresMeeting(const PixelBox& pixels) const {
    if (pixels.empty()) return {};
    return {std::max(squareOf(pixels.left), 0), std::max(squareOf(pixels.top), 0),
            std::min(squareOf(pixels.right - 1) + 1, columns_),
            std::min(squareOf(pixels.bottom - 1) + 1, rows_)};
}

PixelBox Squares::squaresWithin(const PixelBox& pixels) const {
    if (pixels.empty()) return {};
    return {std::max(squareOf(pixels.left + kSide - 1), 0), std::max(squareOf(pixels.top + kSide - 1), 0),
            pixels.right >= width_ ? columns_ : std::min(squareOf(pixels.right), columns_),
            pixels.bottom >= height_ ? rows_ : std::min(squareOf(pixels.bottom), rows_)};
}

bool Squares::allMarkedIn(PixelBox pixels) const {
    if (marked_.empty() || pixels.empty()) return false;
    pixels = {std::clamp(pixels.left, 0, width_ - 1), std::clamp(pixels.top, 0, height_ - 1),
              std::clamp(pixels.right, 1, width_), std::clamp(pixels.bottom, 1, height_)};
    const PixelBox squares = squaresMeeting(pixels);
    for (int row = squares.top; row < squares.bottom; ++row) {
        for (int column = squares.left; column < squares.right; ++column) {
            if (!isMarked(column, row)) return false;
        }
    }
    return true;
}

}  // namespace engine
