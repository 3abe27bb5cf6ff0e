// Pixels in memory, and their way from and to PNG and JPEG files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Premultiplied, top row first.
struct Image {
    enum class Alpha { drop, keep };

    Image() = default;
    Image(int width, int height);

    /// For decoders: a damaged header must not make us ask for gigabytes.
    static bool isSaneSize(long width, long height);

    /// A PNG or a JPEG, told apart by content. Nothing when it is neither, or damaged.
    static std::optional<Image> decode(std::string_view bytes);
    /// Width and height, at next to no cost. Nothing when the header is damaged or a PNG is cut short.
    static std::optional<glm::ivec2> measure(std::string_view bytes);

    /// Dropping the alpha channel shows the picture over black.
    std::optional<std::string> encodePng(Alpha alpha) const;
    /// Writes the file whole or not at all. A failure is logged.
    bool savePng(const std::filesystem::path& path, Alpha alpha) const;

    bool empty() const { return pixels.empty(); }
    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

}  // namespace engine
