// Where the dirt lies on the skin, and how the germs and insects move.
#include "Classes/salon/hand/microscope/FingertipDirt.h"

#include "Classes/salon/hand/doctor/Clinic.h"

namespace {

// Places are in art pixels from the skin's lower left corner.
struct Speck {
    DirtKind kind;
    const char* picture;
    int z;
    Point place;
    float rotation = 0;
    // Null means that the thing lies still: `scatterDirt` animates just those with a second frame.
    const char* secondFrame = nullptr;
    const char* beatenPicture = nullptr;
    // Read for insects alone; the others leave it at its default.
    Point walksTo{};
};

using enum DirtKind;

// The order of the rows becomes that of the items, and so decides which of two overlapping things
// of a kind is found first.
constexpr Speck kSpecks[] = {
    {germ, "zhenjun1.png", 2, {70, 605}, 0, "zhenjun2.png", "zhenjun3.png"},
    {germ, "zhenjun4.png", 2, {556, 480}, 0, "zhenjun5.png", "zhenjun6.png"},
    {germ, "zhenjun7.png", 2, {284, 342}, 0, "zhenjun8.png", "zhenjun9.png"},
    {dirt, "zangdongxi1.png", 1, {466, 410}},
    {dirt, "zangdongxi2.png", 1, {290, 578}},
    {fungus, "huizhijia1.png", 0, {440, 658}},
    {fungus, "huizhijia2.png", 0, {80, 380}},
    {crack, "liefeng1.png", 0, {316, 800}},
    {crack, "liefeng2.png", 0, {574, 630}, 45},
    {crack, "liefeng3.png", 0, {160, 480}, -45},
    {insect, "chongzi1.png", 4, {56, 432}, 45, "chongzi2.png", "chongzi1.png", {356, 732}},
    {insect, "chongzi3.png", 4, {600, 630}, -135, "chongzi4.png", "chongzi3.png", {200, 230}},
};

constexpr float kGermFrameSeconds = 0.2f;
constexpr float kInsectFrameSeconds = 0.1f;
constexpr float kWalkSeconds = 10;

// Needs a speck with a second frame and a sprite already placed and turned, because the walk takes
// its starting point from the sprite.
void bringToLife(Sprite* sprite, const Speck& speck) {
    const bool walks = speck.kind == insect;
    sprite->run(forever(
        animate(walks ? kInsectFrameSeconds : kGermFrameSeconds, {speck.picture, speck.secondFrame})));
    if (!walks) return;
    // This runs alongside the frame animation. An insect at 45 walks out for 10 s, flips at once
    // to 225, walks back for 10 s and flips to 45 again, so a round takes 20 s and ends where it
    // began.
    sprite->run(
        forever(sequence(moveTo(kWalkSeconds, speck.walksTo * sizeScale), rotateTo(0, speck.rotation + 180),
                         moveTo(kWalkSeconds, sprite->position()), rotateTo(0, speck.rotation))));
}

}  // namespace

std::vector<DirtItem> scatterDirt(Sprite* skin) {
    std::vector<DirtItem> items;
    for (const Speck& speck : kSpecks) {
        Sprite* sprite = addSprite(skin, speck.picture, speck.place * sizeScale, speck.z);
        sprite->setRotation(speck.rotation);
        if (speck.secondFrame) bringToLife(sprite, speck);
        items.push_back({speck.kind, sprite, speck.beatenPicture});
    }
    return items;
}
