// A sprite with a solid outline and a flat shadow, both made from its silhouette: the pickers' titles.
#pragma once

#include "Classes/Prelude.h"

namespace PalvokDraw {

class LWSticker : public Sprite {
public:
    /// Red, green, blue and alpha, each 0 to 1.
    using Shade = glm::vec4;

    /// A width of 0 means no outline, and an offset of 0 no shadow.
    static LWSticker* create(Sprite* sprite, float borderWidth, Shade borderColor, Size shadowOffset,
                             Shade shadowColor);
    bool initWithSprite(Sprite* content, float width, Shade outline, Size offset, Shade shadow);

    Sprite* getSprite() const { return sprite; }
    void setSprite(Sprite* content);
    float getBorderWidth() const { return borderWidth; }
    void setBorderWidth(float width) { change(borderWidth, width); }
    Shade getBorderColor() const { return borderColor; }
    void setBorderColor(Shade color) { change(borderColor, color); }
    Size getShadowOffset() const { return shadowOffset; }
    void setShadowOffset(Size offset) { change(shadowOffset, offset); }
    Shade getShadowColor() const { return shadowColor; }
    void setShadowColor(Shade color) { change(shadowColor, color); }
    RenderTexture* getBorderRenderTexture() const { return borderRenderTexture; }
    RenderTexture* getShadowRenderTexture() const { return shadowRenderTexture; }

    /// Tints the content, the outline and the shadow.
    void setColor(Color color) override;
    /// Makes outline and shadow anew, after the content has changed.
    void reload();

private:
    template <class T>
    void change(T& member, T value) {
        if (std::exchange(member, value) != value) reload();
    }
    RenderTexture* makeOutline() const;

    Ref<Sprite> sprite;
    float borderWidth = 0;
    Shade borderColor{};
    Size shadowOffset;
    Shade shadowColor{};
    Ref<RenderTexture> borderRenderTexture;
    Ref<RenderTexture> shadowRenderTexture;
};

}  // namespace PalvokDraw
