/*
 * Maps a URL to its digest and that to a path, then reads, writes or removes the one file there.
 * The picture methods build on this: bytes that look like a TIFF are decoded here, through libtiff
 * callbacks over memory, and others go to the engine's decoder. A texture is registered under the
 * same digest that names the file.
 */
#include "Classes/toolkit/support/download/QBCacheManager.h"

#include <tiffio.h>

#include "Classes/toolkit/support/download/Md5.h"
#include "engine/storage/DataFolder.h"

namespace QBSupports {
namespace {

/// A TIFF held in memory, as libtiff reads it: the file is read once, like every other kept file.
struct TiffBytes {
    // Only a view: the caller's bytes must outlive the open TIFF.
    std::string_view bytes;
    std::uint64_t at = 0;

    static tmsize_t read(thandle_t handle, void* into, tmsize_t size) {
        auto& tiff = *static_cast<TiffBytes*>(handle);
        // Past the end, where a seek may go, there is nothing to read.
        const std::string_view left = tiff.bytes.substr(std::min<std::uint64_t>(tiff.at, tiff.bytes.size()));
        // A negative size counts as 0, and a read across the end is cut short: with 10 bytes, `at`
        // 8 and size 4, two bytes are copied and `at` becomes 10.
        const std::size_t count =
            std::min(left.size(), static_cast<std::size_t>(std::max<tmsize_t>(size, 0)));
        std::copy_n(left.data(), count, static_cast<char*>(into));
        tiff.at += count;
        return static_cast<tmsize_t>(count);
    }
    // libtiff requires this callback even when a file is opened only for reading.
    static tmsize_t write(thandle_t, void*, tmsize_t) { return 0; }
    static toff_t seek(thandle_t handle, toff_t offset, int whence) {
        auto& tiff = *static_cast<TiffBytes*>(handle);
        const std::uint64_t from = whence == SEEK_CUR ? tiff.at : whence == SEEK_END ? tiff.bytes.size() : 0;
        // The sum is unsigned and wraps, so a negative offset handed over as a huge one still
        // steps back: from 8, an offset of -3 gives 5.
        return tiff.at = from + offset;
    }
    // There is nothing to release, since the bytes belong to the caller.
    static int close(thandle_t) { return 0; }
    static toff_t size(thandle_t handle) { return static_cast<TiffBytes*>(handle)->bytes.size(); }
};

/// The package has no TIFF, so the engine reads none; only the web may send one.
std::optional<Image> readTiff(std::string_view bytes) {
    TiffBytes source{bytes};
    // Declared after `source`, so it is closed while the callbacks can still reach the bytes. In
    // the mode, "m" turns memory mapping off, which suits the two null mapping callbacks.
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff{
        TIFFClientOpen("download", "rm", &source, TiffBytes::read, TiffBytes::write, TiffBytes::seek,
                       TiffBytes::close, TiffBytes::size, nullptr, nullptr),
        TIFFClose};
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // The dimensions come from the file itself, so they are checked before memory is reserved by
    // them.
    if (!tiff || !TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) || !Image::isSaneSize(width, height)) {
        return std::nullopt;
    }
    std::vector<std::uint32_t> packed(std::size_t{width} * height);
    // The orientation puts the top row first, where libtiff would otherwise begin at the bottom.
    // The final 1 makes it stop at a read error, so a damaged picture gives nothing, not a partial
    // image.
    if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, packed.data(), ORIENTATION_TOPLEFT, 1)) {
        return std::nullopt;
    }
    Image image{static_cast<int>(width), static_cast<int>(height)};
    // libtiff packs red into the lowest byte and alpha into the highest: 0xFF332211 becomes 0x11,
    // 0x22, 0x33, 0xFF.
    std::ranges::transform(packed, image.pixels.begin(), [](std::uint32_t pixel) {
        const auto byte = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
        return Rgba{byte(0), byte(8), byte(16), byte(24)};
    });
    return image;
}

}  // namespace

std::string QBCacheManager::keyForURL(const std::string& url) const {
    return QBMd5::digestOfString(url.c_str());
}

bool QBCacheManager::deleteDataForKey(const std::string& url) const {
    const std::string path = fullFilePathForURL(url);
    // Removal is tried only when the folder holds a file of that name; otherwise the answer is
    // false.
    return folderOf(path).folder.holdsFile(std::filesystem::path{path}.filename().string()) &&
           removeFile(path);
}

bool QBCacheManager::writeDataForKey(const std::string& url, const void* data, std::size_t length) const {
    return writeFile(fullFilePathForURL(url), {static_cast<const char*>(data), length});
}

bool QBCacheManager::writeDataForKey(const std::string& url, const std::string& data) const {
    return writeDataForKey(url, data.data(), data.size());
}

std::unique_ptr<unsigned char[]> QBCacheManager::getDataForKey(const std::string& url,
                                                               unsigned long& size) const {
    const auto bytes = readFile(fullFilePathForURL(url));
    // The size is set before the early return, so it never keeps the caller's old value. An empty
    // file also gives 0, but with a buffer that is not null.
    size = bytes ? bytes->size() : 0;
    if (!bytes) return nullptr;
    auto buffer = std::make_unique<unsigned char[]>(size);
    std::ranges::copy(*bytes, buffer.get());
    return buffer;
}

bool QBCacheManager::getDataForKey(const std::string& url, std::string& out) const {
    // A missing file and an empty one look the same from here on: `out` is unchanged and the
    // result is false.
    const std::string bytes = readFile(fullFilePathForURL(url)).value_or("");
    out += bytes;
    return !bytes.empty();
}

bool QBCacheManager::saveImageByUrl(const Image& image, const std::string& url) const {
    return image.savePng(fullFilePathForURL(url), Image::Alpha::drop);
}

std::optional<Image> QBCacheManager::imageForUrl(const std::string& url) const {
    std::string bytes;
    if (!getDataForKey(url, bytes)) return std::nullopt;
    // A TIFF begins with its byte order, "II" for little-endian or "MM" for big-endian.
    const bool isTiff = bytes.starts_with("II") || bytes.starts_with("MM");
    return isTiff ? readTiff(bytes) : Image::decode(bytes);
}

Texture* QBCacheManager::texture2DForURL(const std::string& url) const {
    const std::string key = keyForURL(url);
    if (Texture* cached = pictures().findTexture(key)) return cached;
    auto image = imageForUrl(url);
    // A failed decode registers nothing, so the next call tries the file again.
    return image ? pictures().addTexture(key, std::move(*image)) : nullptr;
}

}  // namespace QBSupports
