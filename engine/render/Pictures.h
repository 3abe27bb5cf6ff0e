// The package's pictures by name: a cache of textures, and the frames of the loaded sheets.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture, in points from its top left corner. Without a texture it is no picture.
struct Frame {
    static Frame whole(Texture* texture) {
        return texture ? Frame{texture, Rect::of(texture->size()), texture->name()} : Frame{};
    }

    Ref<Texture> texture;
    Rect rect;
    std::string name;
};

class Pictures {
public:
    /// Null when the file is missing or damaged, which is logged.
    Texture* texture(std::string_view file);
    /// For pictures from elsewhere, kept under a name of the caller's choice. Null if there is none.
    Texture* findTexture(std::string_view name) const;
    Texture* addTexture(std::string_view name, Image image);
    /// Lets go of every texture that no node and no sheet uses.
    void purgeUnused();

    /// Makes a sheet's frames known. Loading it again does nothing.
    void loadSheet(std::string_view plist);
    void unloadSheet(std::string_view plist);
    /// No picture when no loaded sheet has it, which is logged.
    Frame frame(std::string_view name);

private:
    using Sheet = std::map<std::string, Frame, std::less<>>;

    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::map<std::string, Sheet, std::less<>> sheets_;
};

inline Pictures& pictures() {
    return service<Pictures>();
}

}  // namespace engine
