// Painting on one nail, for the close-ups. Nothing is ever brushed on: the nail's present look is flattened
// into a cover, the new look is laid underneath, and the brush rubs the cover away. So polish cannot stray
// outside the nail. All places are in the toe's own space.
#pragma once

#include "Classes/toolkit/sprites/ToeSprite.h"

class NailCanvas {
public:
    enum class Brush { wide, thin };

    /// `slot` is the toe's number minus one; `maskImage` is the nail's silhouette.
    NailCanvas(ToeSprite* toe, int slot, std::string_view maskImage, std::string_view tipMaskImage);

    /// Starts a visit: an empty tip layer, and a cover that holds the whole nail.
    void initRenderTextureLayer();
    /// Flattens what shows into the cover, so that the layers below can change unseen.
    void bakeNail();
    /// Back to the bare nail on every layer, so that no brush can uncover the old look.
    void reset();

    /// These choose what the brush uncovers. A colour shows only while the tip layer is empty.
    void setPolish(Color color);
    void setNewColor() { tipTexture->clear(); }
    void setFrenchTip(Sprite* design);
    void dab(Brush brush, Point at);

    void stampPattern(Sprite* design);
    void stampFrenchPattern(Sprite* design, std::string_view tipMaskImage);

    /// A design to pass to the calls above, centred on the nail or with its top right corner on the mask's.
    Sprite* centered(std::string_view image) const;
    Sprite* overMask(std::string_view image) const;

private:
    /// Replaces the cover with the bare nail, and `paint` on top of that.
    void redrawCover(Node* paint);

    Ref<ToeSprite> toe;
    Ref<RenderTexture> coverTexture;
    Ref<RenderTexture> tipTexture;
    Ref<Sprite> nailMask, tipMask;
    Ref<Sprite> wideBrush, thinBrush;
};
