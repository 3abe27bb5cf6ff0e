// The window-sized nodes that screens are put together from: layers, colour layers and scenes.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// As large as the window. Its position is its lower left corner, whatever its anchor.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// A layer filled with its colour; black and fully transparent until told otherwise.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color, int opacity);
    static ColorLayer* create(Color color, int opacity, Size size);
    ColorLayer();

protected:
    bool drawsItself() const override { return true; }
    void draw(Renderer& renderer, const Transform& toTarget) override;
};

/// The root of a screen, for the stage's stack. It can also be a child of another scene.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

}  // namespace engine
