// One finger, toe or claw. It travels between an overview and its close-up, and carries what the
// close-up must find again: these members, and the nail's layers as children under fixed tags.
#pragma once

#include "Classes/toolkit/sprites/KWTouchableSprite.h"

inline constexpr int kToeColorLayerTag = 9000;
inline constexpr int kToeNailLayerTag = 9001;
inline constexpr int kToePaintTagBase = 30000;        ///< plus the toe's number minus one
inline constexpr int kHangnailTagBase = 50000;        ///< two pieces, then their two underlays
inline constexpr int kToeSecondPaintTagBase = 60000;  ///< plus the toe's number minus one
inline constexpr int kToeTipTextureTag = 80000;

class ToeSprite : public Sprite {
public:
    /// Null when the picture cannot be loaded.
    static ToeSprite* spriteWithFileName(std::string_view imageFile) {
        auto* toe = makeSprite<ToeSprite>(imageFile);
        if (toe) toe->initSprite();
        return toe;
    }
    void initSprite() {
        decorateStep = 0;
        nailDone = false;
        stickers.clear();
    }

    int decorateStep = 0;   ///< 0 to 6: the tool row that the decoration close-up was left on
    bool nailDone = false;  ///< the hand spa has taken the old polish off
    std::vector<Ref<KWTouchableSprite>> stickers;
};
