// A toe as the ornament levels dress it: its stack of nail layers and its stickers. The overviews build and
// wipe the stack; the close-ups paint into it.
#pragma once

#include <string>

#include "Classes/frame/GameSharedService.h"
#include "Classes/toolkit/sprites/ToeSprite.h"

namespace ornament {

inline GameSharedService& game() {
    return *GameSharedService::getGameInstance();
}

/// One of a family of pictures: `numbered("ring_%d.png", 3)`.
std::string numbered(std::string_view format, int number);

/// Each nail shape has three pictures in its family: the gloss on top, the bare nail, and the white
/// silhouette that is tinted with polish and also serves as the mask.
inline constexpr const char* kToenailFormat = "zzt_zj_%d.png";
std::string clawFormat(char claw);
std::string silhouetteImage(std::string_view format, int shape);

/// Bottom to top; the toe's own picture lies between the paint and the stickers.
enum NailZ { kColorZ = -4, kTipZ, kBareNailZ, kPaintZ, kStickerZ = 4 };

/// A clear texture whose pixels lie at the same coordinates as the toe's own space.
RenderTexture* createToeTexture(Size size);

/// With the first nail shape and no paint. `slot` is the toe's number minus one.
ToeSprite* createToe(std::string_view format, int slot, Size paintSize);

Sprite* colorLayerOf(const ToeSprite* toe);
Sprite* bareNailOf(const ToeSprite* toe);
RenderTexture* paintOf(const ToeSprite* toe, int slot);

void showNailShape(ToeSprite* toe, std::string_view format, int shape);
/// Takes off all polish, patterns and stickers.
void wipeToe(ToeSprite* toe, int slot);
void removeStickers(ToeSprite* toe);
void setStickersTouchable(ToeSprite* toe, bool touchable);

}  // namespace ornament
