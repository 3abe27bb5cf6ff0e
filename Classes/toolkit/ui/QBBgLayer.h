// The background of a screen: one picture that covers the window, cropped on the longer side.
#pragma once

#include "Classes/Prelude.h"

class QBBgLayer : public Layer {
public:
    static QBBgLayer* layerWithFile(std::string_view imageFile) {
        return layerWithTexture(pictures().texture(imageFile));
    }
    static QBBgLayer* layerWithTexture(Texture* texture);
    bool initWithFile(std::string_view imageFile) { return initWithTexture(pictures().texture(imageFile)); }
    bool initWithTexture(Texture* texture);

    void setBackground(std::string_view imageFile) { setBackground(pictures().texture(imageFile)); }
    void setBackground(Texture* texture);
    Texture* getBackgroundTexture() const { return backgroundSprite ? backgroundSprite->texture() : nullptr; }

protected:
    Ref<Sprite> backgroundSprite;
};
