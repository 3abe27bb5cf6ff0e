/*
 * Keeps loaded textures by name, and sheets that cut a texture into named frames. `loadSheet` gets
 * its picture through the same cache as `texture`, and `frame` searches the loaded sheets.
 */
#include "engine/render/Pictures.h"

#include "engine/storage/Package.h"
#include "engine/storage/Plist.h"

namespace engine {

Texture* Pictures::texture(std::string_view file) {
    if (Texture* cached = findTexture(file)) return cached;
    Texture* texture = Texture::load(file);
    // A failed load is not remembered, so the next request tries again.
    if (texture) textures_.emplace(file, texture);
    return texture;
}

Texture* Pictures::findTexture(std::string_view name) const {
    const auto cached = textures_.find(name);
    return cached == textures_.end() ? nullptr : cached->second.get();
}

Texture* Pictures::addTexture(std::string_view name, Image image) {
    // Replaces any texture already kept under this name.
    return textures_[std::string{name}] = Texture::create(std::move(image), std::string{name});
}

void Pictures::purgeUnused() {
    // One owner means that only this cache still holds the texture.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->owners() == 1; });
}

void Pictures::loadSheet(std::string_view plist) {
    if (sheets_.contains(plist)) return;
    const auto description = Plist::load(plist);
    if (!description) return;
    // The image is named relative to the plist's folder: "a/b.plist" naming "c.png" gives
    // "a/c.png".
    const auto image = std::filesystem::path{plist}.parent_path() / (*description)["image"].text();
    Texture* sheetTexture = texture(image.string());
    if (!sheetTexture) return;

    // Entered only once the picture is there, since an entry makes later calls return early.
    Sheet& sheet = sheets_[std::string{plist}];
    for (const auto& [name, place] : (*description)["frames"].entries()) {
        const auto points = [&place](std::string_view key) { return place[key].number() / kPixelsPerPoint; };
        sheet[name] = {sheetTexture, {points("x"), points("y"), points("width"), points("height")}, name};
    }
}

void Pictures::unloadSheet(std::string_view plist) {
    sheets_.erase(std::string{plist});
}

Frame Pictures::frame(std::string_view name) {
    // If several sheets hold the name, the first one met wins.
    for (const auto& [plist, sheet] : sheets_) {
        if (const auto frame = sheet.find(name); frame != sheet.end()) return frame->second;
    }
    package().reportMissing(name);
    return {};
}

}  // namespace engine
