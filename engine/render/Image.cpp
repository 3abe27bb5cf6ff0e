/*
 * Decodes PNG and JPEG bytes into premultiplied pixels and encodes pixels as PNG. The two readers
 * parse only the header when constructed and set `sound`, which callers must check before using
 * the size. `measure` stops there, while `decode` goes on to allocate the image and read the
 * pixels. Encoding takes the other way, dividing the alpha out again because PNG stores straight
 * colours.
 */
#include "engine/render/Image.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

// Caps a decoded image at 8192 * 8192 * 4 bytes, which is 256 MiB.
constexpr long kLargestSide = 8192;

bool isPng(std::string_view bytes) {
    // Whatever lacks this signature goes to the JPEG reader, which turns it down if it is no JPEG.
    return bytes.starts_with("\x89PNG");
}

/// A PNG whose header has been read.
struct PngReader : png_image {
    // Sets the version and zeroes the other fields, as libpng requires before a read begins.
    explicit PngReader(std::string_view bytes) : png_image{.version = PNG_IMAGE_VERSION} {
        // The size is valid only once the header has been read, so it is tested last. A header
        // also reads well in a file that was cut short; the search for the closing chunk's name
        // catches that.
        sound = png_image_begin_read_from_memory(this, bytes.data(), bytes.size()) &&
                bytes.rfind("IEND") != std::string_view::npos && Image::isSaneSize(width, height);
    }
    // Releases what libpng holds when the pixels are never read, as in `measure`.
    ~PngReader() { png_image_free(this); }

    bool sound;
};

/// A JPEG whose header has been read.
struct JpegReader {
    explicit JpegReader(std::string_view bytes) : data(reinterpret_cast<const unsigned char*>(bytes.data())) {
        int sampling = 0, colorSpace = 0;
        sound = tjDecompressHeader3(decoder.get(), data, bytes.size(), &width, &height, &sampling,
                                    &colorSpace) == 0 &&
                Image::isSaneSize(width, height);
    }

    std::unique_ptr<void, decltype(&tjDestroy)> decoder{tjInitDecompress(), tjDestroy};
    const unsigned char* data;
    int width = 0, height = 0;
    bool sound;
};

template <class Reader>
std::optional<glm::ivec2> sizeFrom(const Reader& reader) {
    return reader.sound ? std::optional{glm::ivec2{reader.width, reader.height}} : std::nullopt;
}

std::optional<Image> decodePng(std::string_view bytes) {
    PngReader png{bytes};
    if (!png.sound) return std::nullopt;
    // Set between the header and the pixels: it makes libpng convert any kind of PNG to four bytes
    // a pixel.
    png.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height)};
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    for (Rgba& pixel : image.pixels) {
        // Clear pixels may carry any colour in the file; zeroing them leaves just one clear value.
        // Opaque ones are the same premultiplied or not.
        if (pixel.a == 0) {
            pixel = {};
        } else if (pixel.a != 255) {
            pixel = premultiplied({pixel.r, pixel.g, pixel.b}, pixel.a);
        }
    }
    return image;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    const JpegReader jpeg{bytes};
    if (!jpeg.sound) return std::nullopt;
    Image image{jpeg.width, jpeg.height};
    auto* pixels = reinterpret_cast<unsigned char*>(image.pixels.data());
    // The zeros ask for tightly packed rows at the full size. TurboJPEG fills in alpha as 255, so
    // nothing needs premultiplying.
    if (tjDecompress2(jpeg.decoder.get(), jpeg.data, bytes.size(), pixels, 0, 0, 0, TJPF_RGBA, 0) != 0) {
        return std::nullopt;
    }
    return image;
}

std::uint8_t straight(int channel, int alpha) {
    // Undoes premultiplying, rounded to nearest: channel 50 at alpha 100 gives (12750 + 50) / 100
    // = 128. The cap holds a channel that exceeds its alpha.
    return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255, (channel * 255 + alpha / 2) / alpha));
}

}  // namespace

Image::Image(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

bool Image::isSaneSize(long width, long height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    return isPng(bytes) ? decodePng(bytes) : decodeJpeg(bytes);
}

std::optional<glm::ivec2> Image::measure(std::string_view bytes) {
    return isPng(bytes) ? sizeFrom(PngReader{bytes}) : sizeFrom(JpegReader{bytes});
}

std::optional<std::string> Image::encodePng(Alpha alpha) const {
    std::vector<std::uint8_t> rows(pixels.size() * (alpha == Alpha::keep ? 4 : 3));
    std::uint8_t* out = rows.data();
    for (const Rgba pixel : pixels) {
        // A cover of 255 makes `straight` return the channel unchanged, so the premultiplied
        // colour is written as it is.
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
    // An upper bound for the buffer. The write replaces `size` with the length used, and the
    // string is then cut to it.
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
