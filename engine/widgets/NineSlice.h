// A picture that stretches to any size in its middle third, so that its corners keep their shape.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class NineSlice : public Sprite {
public:
    /// It starts at the picture's own size.
    static NineSlice* create(std::string_view file);
    static NineSlice* createFromFrame(std::string_view frameName);

    Size unscaledSize() const { return textureRect().size(); }

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override;
};

}  // namespace engine
