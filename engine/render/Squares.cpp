/*
 * Finds the 16-pixel squares of a picture that are wholly opaque or wholly clear, and turns boxes
 * of pixels into boxes of squares. A mark is a claim about every pixel of its square, so rounding
 * errs towards claiming less: squaresMeeting rounds outwards to what a box may touch,
 * squaresWithin inwards to what it surely covers. Rectangles with fractions go through
 * PixelBox::around or PixelBox::within first.
 */
#include "engine/render/Squares.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int squaresFor(int pixels) {
    return (pixels + Squares::kSide - 1) / Squares::kSide;
}

/// Rounds towards minus infinity, which plain division does not do for negative numbers.
int squareOf(int pixel) {
    // Pixels -1 to -16 give square -1 and pixel -17 gives -2; plain division would put pixel -1 in
    // square 0.
    return pixel >= 0 ? pixel / Squares::kSide : -((-pixel + Squares::kSide - 1) / Squares::kSide);
}

}  // namespace

PixelBox PixelBox::around(const Rect& pixels) {
    return {static_cast<int>(std::floor(pixels.x)), static_cast<int>(std::floor(pixels.y)),
            static_cast<int>(std::ceil(pixels.right())), static_cast<int>(std::ceil(pixels.top()))};
}

// A span from 3.2 to 9.7 becomes 4 to 9; one from 3.2 to 3.7 becomes 4 to 3, which counts as
// empty.
PixelBox PixelBox::within(const Rect& pixels) {
    return {static_cast<int>(std::ceil(pixels.x)), static_cast<int>(std::ceil(pixels.y)),
            static_cast<int>(std::floor(pixels.right())), static_cast<int>(std::floor(pixels.top()))};
}

Squares::Squares(int pixelWidth, int pixelHeight, bool marked)
    : width_(pixelWidth),
      height_(pixelHeight),
      columns_(squaresFor(pixelWidth)),
      rows_(squaresFor(pixelHeight)),
      marked_(static_cast<std::size_t>(columns_) * rows_, marked),
      count_(marked ? static_cast<int>(marked_.size()) : 0) {}

void Squares::survey(const Image& image, Squares& opaque, Squares& clear) {
    opaque = {image.width, image.height, true};
    clear = {image.width, image.height, true};
    // One flag for each column of squares, gathered over up to sixteen rows, so that the image is
    // read in the order it lies in memory.
    std::vector<unsigned char> notOpaque(static_cast<std::size_t>(opaque.columns_));
    std::vector<unsigned char> notClear(notOpaque.size());
    for (int top = 0; top < image.height; top += kSide) {
        std::ranges::fill(notOpaque, 0);
        std::ranges::fill(notClear, 0);
        for (int y = top; y < std::min(top + kSide, image.height); ++y) {
            const Rgba* row =
                &image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)];
            for (int column = 0; column < opaque.columns_; ++column) {
                // Combined with "and", the alphas stay 255 only if each is 255; combined with
                // "or", the channels stay 0 only if all are 0.
                unsigned alphas = 255;
                unsigned anything = 0;
                for (int x = column * kSide; x < std::min((column + 1) * kSide, image.width); ++x) {
                    alphas &= row[x].a;
                    anything |= row[x].r | row[x].g | row[x].b | row[x].a;
                }
                notOpaque[static_cast<std::size_t>(column)] |= alphas != 255;
                notClear[static_cast<std::size_t>(column)] |= anything != 0;
            }
        }
        for (int column = 0; column < opaque.columns_; ++column) {
            if (notOpaque[static_cast<std::size_t>(column)]) opaque.mark(column, top / kSide, false);
            if (notClear[static_cast<std::size_t>(column)]) clear.mark(column, top / kSide, false);
        }
    }
}

PixelBox Squares::squaresMeeting(const PixelBox& pixels) const {
    if (pixels.empty()) return {};
    return {std::max(squareOf(pixels.left), 0), std::max(squareOf(pixels.top), 0),
            std::min(squareOf(pixels.right - 1) + 1, columns_),
            std::min(squareOf(pixels.bottom - 1) + 1, rows_)};
}

PixelBox Squares::squaresWithin(const PixelBox& pixels) const {
    if (pixels.empty()) return {};
    // In a picture 40 wide, a box from 10 to 40 covers columns 1 and 2. The last square is only 8
    // pixels wide, and 40 / 16 alone would leave it out.
    return {std::max(squareOf(pixels.left + kSide - 1), 0), std::max(squareOf(pixels.top + kSide - 1), 0),
            pixels.right >= width_ ? columns_ : std::min(squareOf(pixels.right), columns_),
            pixels.bottom >= height_ ? rows_ : std::min(squareOf(pixels.bottom), rows_)};
}

bool Squares::allMarkedIn(PixelBox pixels) const {
    if (marked_.empty() || pixels.empty()) return false;
    // With a width of 40, a box from 50 to 60 becomes 39 to 40 and so asks about the square at the
    // edge.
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
