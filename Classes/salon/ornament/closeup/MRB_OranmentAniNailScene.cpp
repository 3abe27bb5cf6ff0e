/*
 * Sets up the claw version of the nail close-up. Most of the file is constant data, gathered into
 * one style that the constructor passes to the shared base class. What remains is init, which
 * looks up the selected toe of the current pet's paw, starts the base with that toe's claw
 * pictures and mirroring, and adds the pet's body.
 */
#include "Classes/salon/ornament/closeup/MRB_OranmentAniNailScene.h"

#include "Classes/salon/ornament/overview/MRB_OranamentAniFootScene.h"
#include "Classes/salon/pet/PawToes.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

using namespace ornament;

namespace {

// The first eight are the wide bottles and the next eight the thin ones. Only the picker has the rest.
constexpr Color kPolishColors[] = {
    {14, 27, 68},   {173, 247, 14},  {247, 211, 14},  {247, 96, 14},   {247, 14, 90},   {247, 14, 222},
    {30, 14, 247},  {14, 178, 247},  {14, 247, 178},  {14, 247, 19},   {217, 247, 14},  {247, 173, 14},
    {247, 85, 14},  {247, 52, 14},   {247, 83, 202},  {91, 246, 83},   {58, 181, 231},  {129, 212, 248},
    {0, 162, 225},  {28, 203, 213},  {0, 169, 143},   {159, 213, 203}, {138, 221, 102}, {187, 188, 24},
    {161, 134, 41}, {123, 104, 85},  {220, 46, 139},  {36, 137, 176},  {181, 239, 238}, {208, 234, 125},
    {99, 199, 106}, {255, 241, 164}, {117, 255, 182}, {176, 117, 255}, {255, 84, 233},  {255, 104, 84},
    {62, 125, 202}, {172, 137, 170}, {236, 196, 254}, {206, 174, 165},
};

constexpr CloseUpStyle::Designs kTips{"szj_sl_jf_jf_%d.png", "szj_xzt_jf_jf_%d.png"};
constexpr CloseUpStyle::Designs kPatterns{"szj_sl_ta_ta_%d.png", "szj_xzt_ta_ta_%d.png"};
constexpr CloseUpStyle::Designs kFrenchPatterns{"szj_sl_fs_fs_%d.png", "szj_xzt_fs_fs_%d.png"};
constexpr CloseUpStyle::Designs kGems{"szj_sl_zs_zs_%d.png", "szj_xzt_zs_zs_%d.png"};
constexpr CloseUpStyle::Designs kCartoons{"szj_sl_ka_ka_%d.png", "szj_xzt_ka_ka_%d.png"};

// The cell counts follow the picker's categories, not DecorateStep: wide and thin polish, tips,
// patterns, gems, cartoons, French patterns. So the two 30s belong to gems and cartoons. Thin
// bottle 1 takes colour 1 + 20 = 21, and bottle 20 takes colour 40, the last in the table; more
// thin cells would need more colours.
constexpr CloseUpStyle::Picker kPicker{
    .cellCounts = {20, 20, 20, 20, 30, 30, 20},
    .bottles = {{{"szj_sl_zjy_zjy_2.png", "szj_sl_zjy_zjy_1.png", nullptr, 1},
                 {"szj_sl_zjy_zjy_4.png", "szj_sl_zjy_zjy_3.png", nullptr, 1}}},
    .thinColorOffset = 20,
    .designs = {kTips, kPatterns, kGems, kCartoons, kFrenchPatterns},
    .iconsInSheet = false,
    .usesEditPanel = true,
};

// The colours are held as a span, which does not copy them, so the table must live as long as the
// style does.
constexpr CloseUpStyle kStyle{
    .background = "ui_bgt_9.jpg",
    .backgroundSide = QBBgLayer::kCeiling,
    .overview = &MRB_OranamentAniFootScene::scene,
    .referenceToe = "szj_zj_a_a_2.png",
    .toeTop = 655,
    .undoPressed = "ui_cx_2.png",
    .done = "ui_dws_1.png",
    .donePressed = "ui_dws_2.png",
    .doneZ = 1,
    .showsLeftArrowEarly = false,
    .polishColors = kPolishColors,
    .patterns = kPatterns,
    .frenchPatterns = kFrenchPatterns,
    .gems = kGems,
    .cartoons = kCartoons,
    .tipMaskFormat = "szj_xzt_fsz_fsz_%d.png",
    .picker = kPicker,
};

// Kinds other than 0, 1 and 2 all get the dog.
const char* bodyImage(int petKind) {
    switch (petKind) {
        case 0: return "szj_body_cat_2.png";
        case 1: return "szj_body_lion_2.png";
        case 2: return "szj_body_bear_2.png";
        default: return "szj_body_dog_2.png";
    }
}

}  // namespace

MRB_OranmentAniNailScene::MRB_OranmentAniNailScene() : NailCloseUp(kStyle) {}

Scene* MRB_OranmentAniNailScene::scene() {
    MRB_OranmentAniNailScene* layer = create();
    return layer ? layer->wholeScene() : nullptr;
}

bool MRB_OranmentAniNailScene::init() {
    const auto paw = pawToes(game().petKind);
    // Must come before the toe is looked up. On a paw with four toes, slots 0 to 3 pass and slot 4
    // makes init fail, so that scene returns null.
    if (selectedSlot() >= std::ssize(paw)) return false;
    const PawToe& pawToe = paw[selectedSlot()];
    // Comes before the sprites, which go into the base's nail layer.
    if (!initCloseUp(clawFormat(pawToe.claw), pawToe.pose.mirrored)) return false;
    addSprite(nailLayer, "ui_bgt_7.png", kDesignSize.at(0.5f, 0.36f));
    addSprite(nailLayer, bodyImage(game().petKind), Point{130, 254} * sizeScale, kBackdropZ, kTopLeft);
    return true;
}
