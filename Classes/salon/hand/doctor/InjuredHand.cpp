// Where each injury lies on the hand, and which ones are left to chance.
#include "Classes/salon/hand/doctor/InjuredHand.h"

#include <span>

#include "Classes/salon/hand/doctor/Clinic.h"

namespace {

enum class Occurs { always, byChance };

// The picture is a bare pointer, so the text must outlive the call that draws the injury.
struct Injury {
    const char* picture;
    Point place;  // in art pixels from the top left corner of its side of the hand
    float rotation = 0;
    Occurs occurs = Occurs::always;
};

// Indexed by finger number less one, so it needs an entry for each number anyFinger() can give.
constexpr Point kBurnPlaces[] = {{401, 310}, {307, 277}, {233, 307}, {151, 377}};
// Measured upwards from the bottom, unlike the other places, so injurePalm() passes it straight to
// addSprite() and not through inflict().
constexpr Point kBlisterFromBottomLeft{493, 479};
// The middle two always occur, so there are two to four calluses.
constexpr Injury kCalluses[] = {{"laojian.png", {371, 458}, 60, Occurs::byChance},
                                {"laojian.png", {304, 447}, 30},
                                {"laojian.png", {245, 462}, -10},
                                {"laojian.png", {190, 490}, -30, Occurs::byChance}};
constexpr Injury kSplinters[] = {{"ci.png", {460, 520}, 60, Occurs::byChance},
                                 {"ci.png", {338, 536}, 30},
                                 {"ci.png", {140, 389}, 25, Occurs::byChance}};
// All of these must always occur. Their index in plasterSpots is the finger's place in
// fractureFlags and fractureMarks, and one left out by chance would shift the rest.
constexpr Injury kPlasterSpots[] = {{"shigao.png", {140, 340}, -25},
                                    {"shigao.png", {233, 290}, -10},
                                    {"shigao.png", {310, 270}, 2},
                                    {"shigao.png", {401, 300}, 10}};

constexpr Injury kBlackSpots[] = {{"heiban1.png", {291, 562}, -30, Occurs::byChance},
                                  {"heiban2.png", {330, 531}, 30},
                                  {"heiban3.png", {391, 368}, 10}};
constexpr Point kBitePlace{412, 531};
constexpr Injury kScrapes[] = {{"cashang.png", {276, 641}}, {"cashang2.png", {288, 469}}};
constexpr Injury kVein{"zhezhao.png", {306, 504}};

constexpr int kInjuryZ = 3;

// Succeeds 49 times in 100.
bool byChance() {
    return chance::next48() % 100 > 50;
}

int anyFinger() {
    return static_cast<int>(chance::next48() % 4) + 1;
}

// Turns the place from top-down into the bottom-up coordinates of the side. With an art scale of 1
// and a side 1000 high, {371, 458} ends up at {371, 542}.
Sprite* inflict(Sprite* side, const Injury& injury, int z = kInjuryZ) {
    const Point offset = injury.place * clinic::artScale();
    Sprite* sprite = addSprite(side, injury.picture, {offset.x, side->height() - offset.y}, z);
    sprite->setRotation(injury.rotation);
    return sprite;
}

// Keeps the order of the table but leaves no gap for an injury that chance has dropped, so an
// index matches the table only if every entry always occurs.
InjuredHand::Sprites inflictAll(Sprite* side, std::span<const Injury> injuries, int z = kInjuryZ) {
    InjuredHand::Sprites sprites;
    for (const Injury& injury : injuries) {
        if (injury.occurs == Occurs::always || byChance()) sprites.push_back(inflict(side, injury, z));
    }
    return sprites;
}

}  // namespace

void InjuredHand::createAllDirtyThings(Node* handLayer) {
    const Point wrist = kDesignSize.at(0.5f, 0);
    palmSprite = addSprite(handLayer, "shouxin.png", wrist, 2, {0.5f, 0});
    backSprite = addSprite(handLayer, "shoubei.png", wrist - Point{20 * sizeScale, 0}, 1, {0.5f, 0});
    // Starts mirrored because turnPage() swings the back from -1 to 1 as it comes to the front.
    backSprite->setScaleX(-1);

    injurePalm();
    injureBack();
    plasterSpots = inflictAll(palmSprite, kPlasterSpots, 6);
    // These are only templates: applyPlaster() reads their box, rotation, width scale and
    // position, and the cast the player sees is a separate sprite.
    for (Sprite* spot : plasterSpots) {
        spot->setScaleX(1.1f);
        spot->setVisible(false);
    }
}

void InjuredHand::injurePalm() {
    tangshangFinger(anyFinger());
    // The two draws are independent, so the second burn can fall on the same finger as the first.
    if (byChance()) tangshangFinger(anyFinger());

    blisters = {addSprite(palmSprite, "hongpao.png", kBlisterFromBottomLeft * clinic::artScale(), kInjuryZ)};
    wounds = {inflict(palmSprite, {"shangkou1.png", {215, 601}, -45}),
              inflict(palmSprite, {byChance() ? "shangkou3.png" : "shangkou2.png", {352, 634}, 60})};
    calluses = inflictAll(palmSprite, kCalluses);
    splinters = inflictAll(palmSprite, kSplinters);
    // Moving the anchor after placing keeps the position, so now the foot of the splinter lies at
    // its place and it tilts about that point.
    for (Sprite* splinter : splinters) splinter->setAnchor({0.5f, 0});
}

// Takes 1 to 4. Each call adds one sprite to both lists, so a burn has the same index in each;
// coolBurn() relies on that to find the base below a healed top.
void InjuredHand::tangshangFinger(int finger) {
    const Point place = kBurnPlaces[finger - 1];
    // The formatted name is a temporary that lives to the end of the statement, which is long
    // enough for inflict() to load the picture.
    burnBases.push_back(inflict(palmSprite, {fmt::format("hongzhong{}_1.png", finger).c_str(), place}, 1));
    burnTops.push_back(inflict(palmSprite, {fmt::format("hongzhong{}.png", finger).c_str(), place}, 2));
}

void InjuredHand::injureBack() {
    blackSpots = inflictAll(backSprite, kBlackSpots);
    biteSprite = inflict(backSprite, {"yayin1.png", kBitePlace});
    swellingSprite = inflict(backSprite, {"yayin.png", kBitePlace});
    scrapes = inflictAll(backSprite, kScrapes);
    ivArea = inflict(backSprite, kVein, 2);
    ivAreaTip = clinic::addMarker(backSprite, ivArea->position(), 5);
    ivAreaTip->setVisible(false);
}

void InjuredHand::breakFingers(Sprite* xrayPicture) {
    // Chance decides about the first two fingers; the others make up the number.
    int broken = 0;
    for (int place = 0; place < kFracturePlaces; ++place) {
        // If chance breaks neither of the first two, places 2 and 3 both break; if it breaks one,
        // place 2 does and place 3 stays whole; if it breaks both, the others stay whole.
        fractureFlags[place] = place < 2 ? byChance() : broken < 2;
        if (!fractureFlags[place]) continue;
        ++broken;
        // The pictures are numbered the other way round: place 0 takes Xguang1_4.png and place 3
        // takes Xguang1_1.png.
        fractureMarks[place] = addSprite(xrayPicture, fmt::format("Xguang1_{}.png", kFracturePlaces - place),
                                         xrayPicture->size().center());
        fractureMarks[place]->setOpacity(0);
    }
}

// Visibility is separate from opacity, so a burn that has been cooled down to opacity 0 stays
// unseen when the burns are shown again.
void InjuredHand::showBurns(bool visible) {
    for (Sprite* base : burnBases) base->setVisible(visible);
    for (Sprite* top : burnTops) top->setVisible(visible);
}
