// Keeps one file for each URL, named by the URL's MD5, and turns such files into pictures.
// The download manager saves here, and the web sprite looks here first.
#pragma once

#include <memory>
#include <optional>

#include "Classes/Prelude.h"

namespace QBSupports {

class QBCacheManager {
public:
    static QBCacheManager* shareManager() { return &service<QBCacheManager>(); }
    /// What it writes into the data folder: a file by the digest of each address.
    static constexpr const char* kCachedFiles = "[0-9a-f]{32}";

    /// The writable folder at first. It carries its own trailing separator.
    std::string getCachePath() const { return cachePath; }
    void setCachePath(std::string path) { cachePath = std::move(path); }

    std::string keyForURL(const std::string& url) const;
    std::string fullFilePathForURL(const std::string& url) const { return cachePath + keyForURL(url); }

    bool deleteDataForKey(const std::string& url) const;
    bool writeDataForKey(const std::string& url, const void* data, std::size_t length) const;
    bool writeDataForKey(const std::string& url, const std::string& data) const;
    /// Null, and a size of 0, when there is no such file.
    std::unique_ptr<unsigned char[]> getDataForKey(const std::string& url, unsigned long& size) const;
    /// Appends to `out`. True when there was at least one byte.
    bool getDataForKey(const std::string& url, std::string& out) const;

    /// As a PNG without alpha.
    bool saveImageByUrl(const Image& image, const std::string& url) const;
    /// Nothing unless the file is a PNG, a JPEG or a TIFF.
    std::optional<Image> imageForUrl(const std::string& url) const;
    /// A texture that is still in the engine's cache is returned without reading the file again.
    Texture* texture2DForURL(const std::string& url) const;

private:
    std::string cachePath = dataFolder().pathOf("");
};

}  // namespace QBSupports
