// A node that shows a picture: a whole file, a frame of a sheet, or any rectangle of a texture.
#pragma once

#include <string>

#include "engine/render/Blend.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    /// A sprite without a picture draws nothing. That is also what a missing file or frame gives.
    static Sprite* create() { return make<Sprite>(); }
    static Sprite* create(std::string_view file);
    static Sprite* create(Texture* texture);
    static Sprite* createFromFrame(std::string_view frameName);
    Sprite();

    /// These show all of a picture and take its size. When it is missing they change nothing and
    /// report false.
    bool showFile(std::string_view file);
    bool showFrame(std::string_view frameName);
    bool show(const Frame& frame);

    /// These swap the picture but keep rectangle, size and blend function. Only a sprite that had
    /// no picture takes the size of the new one.
    void setTexture(std::string_view file);
    void setTexture(Texture* texture);
    Texture* texture() const { return frame_.texture; }

    /// The part of the texture that shows, in points from its top left corner, y down.
    /// Setting it also sets the size.
    Rect textureRect() const { return frame_.rect; }
    void setTextureRect(Rect rect);
    const Frame& frame() const { return frame_; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

    std::string_view imageName() const override { return frame_.name; }

protected:
    bool drawsItself() const override { return frame_.texture; }
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    Frame frame_;
    Blend blend_ = kBlendNormal;
};

/// Makes a kind of sprite that shows a file; null when the picture cannot be loaded.
template <class Kind>
Kind* makeSprite(std::string_view file) {
    auto* sprite = make<Kind>();
    return sprite->showFile(file) ? sprite : nullptr;
}

/// The size of a package picture, for layouts that measure one without showing it.
Size pictureSize(std::string_view file);

}  // namespace engine
