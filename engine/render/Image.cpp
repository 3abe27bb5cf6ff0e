#include "engine/render/Image.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr long kLargestSide = 8192;

std::optional<Image> decodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp{&png, png_image_free};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    if (!Image::isSaneSize(png.width, png.height)) return std::nullopt;

    png.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height)};
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    for (Rgba& pixel : image.pixels) {
        if (pixel.a != 255) pixel = premultiplied({pixel.r, pixel.g, pixel.b}, pixel.a);
    }
    return image;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder{tjInitDecompress(), tjDestroy};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0, height = 0, sampling = 0, colorSpace = 0;
    if (tjDecompressHeader3(decoder.get(), data, bytes.size(), &width, &height, &sampling, &colorSpace) !=
            0 ||
        !Image::isSaneSize(width, height)) {
        return std::nullopt;
    }
    Image image{width, height};
    auto* pixels = reinterpret_cast<unsigned char*>(image.pixels.data());
    if (tjDecompress2(decoder.get(), data, bytes.size(), pixels, width, 0, height, TJPF_RGBA, 0) != 0) {
        return std::nullopt;
    }
    return image;
}

std::uint8_t straight(int channel, int alpha) {
    return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255, (channel * 255 + alpha / 2) / alpha));
}

}  // namespace

Image::Image(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

bool Image::isSaneSize(long width, long height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") ? decodePng(bytes) : decodeJpeg(bytes);
}

std::optional<std::string> Image::encodePng(Alpha alpha) const {
    std::vector<std::uint8_t> rows(pixels.size() * (alpha == Alpha::keep ? 4 : 3));
    std::uint8_t* out = rows.data();
    for (const Rgba pixel : pixels) {
        const int cover = alpha == Alpha::keep ? pixel.a : 255;
        for (const std::uint8_t channel : {pixel.r, pixel.g, pixel.b}) *out++ = straight(channel, cover);
        if (alpha == Alpha::keep) *out++ = pixel.a;
    }

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = alpha == Alpha::keep ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;  // the game stands still while a picture is saved
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, rows.data(), 0, nullptr))
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

bool Image::savePng(const std::filesystem::path& path, Alpha alpha) const {
    const auto bytes = encodePng(alpha);
    if (!bytes) logLine("Cannot encode the picture for {}", path.string());
    return bytes && writeFile(path, *bytes);
}

}  // namespace engine
