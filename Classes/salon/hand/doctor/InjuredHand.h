// Both sides of the boy's hand and everything that ails it, partly drawn by chance. The hand doctor's
// treatments work on these lists, and mostly keep their progress in the sprites' opacity.
#pragma once

#include "Classes/Prelude.h"

struct InjuredHand {
    using Sprites = std::vector<Ref<Sprite>>;
    static constexpr int kUntreated = 255;
    /// Looks the same as untreated, but tells a covered wound or a used vein from a fresh one.
    static constexpr int kTreated = 254;
    static constexpr int kFracturePlaces = 4;

    /// Puts the hand on the layer, palm in front.
    void createAllDirtyThings(Node* handLayer);
    /// Breaks exactly two fingers, and marks them on the X-ray picture.
    void breakFingers(Sprite* xrayPicture);
    void showBurns(bool visible);

    Ref<Sprite> palmSprite;
    Sprites burnBases, burnTops;  ///< the two layers of each burn
    Sprites blisters, wounds, calluses, splinters;

    Ref<Sprite> backSprite;
    Sprites blackSpots, scrapes;
    Ref<Sprite> biteSprite, swellingSprite;
    Ref<Sprite> ivArea, ivAreaTip;

    // For each finger from the little one to the index: where its cast goes, whether it is broken, and its
    // crack on the X-ray picture, if it has one.
    Sprites plasterSpots;
    std::array<bool, kFracturePlaces> fractureFlags{};
    std::array<Ref<Sprite>, kFracturePlaces> fractureMarks;

private:
    void tangshangFinger(int finger);
    void injurePalm();
    void injureBack();
};
