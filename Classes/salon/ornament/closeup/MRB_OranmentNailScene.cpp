/*
 * Configures the shared close-up for a toenail: constant tables give the palette, pictures, layout
 * and picker contents, and the class hands them to NailCloseUp, which does the work. scene()
 * creates the layer, whose init() builds the common parts and then puts a backdrop for the current
 * pet behind the toe; wholeScene() assembles the result. The tables are only read, so the state
 * that changes lives in the base class and in game().
 */
#include "Classes/salon/ornament/closeup/MRB_OranmentNailScene.h"

#include "Classes/salon/ornament/overview/MRB_OranmentFootScene.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

using namespace ornament;

namespace {

// The first eight are the wide bottles and the next eight the thin ones. Only the picker has the rest.
constexpr Color kPolishColors[] = {
    {255, 11, 11},   {255, 192, 0},   {180, 255, 0},   {0, 234, 255},   {0, 108, 255},  {126, 0, 255},
    {204, 0, 255},   {255, 0, 180},   {85, 250, 53},   {5, 115, 239},   {249, 96, 255}, {255, 96, 133},
    {255, 246, 96},  {175, 255, 96},  {96, 255, 160},  {96, 255, 253},  {0, 85, 255},   {0, 43, 255},
    {51, 51, 255},   {29, 0, 179},    {123, 128, 128}, {255, 28, 191},  {55, 189, 98},  {202, 106, 173},
    {217, 130, 187}, {197, 117, 190}, {177, 122, 255}, {77, 181, 55},   {52, 157, 155}, {160, 102, 15},
    {85, 128, 38},   {115, 98, 191},  {85, 0, 255},    {128, 0, 255},   {77, 0, 153},   {213, 0, 255},
    {255, 51, 187},  {255, 26, 102},  {153, 0, 25},    {26, 26, 26},    {77, 77, 77},   {153, 153, 153},
    {255, 128, 128}, {255, 128, 191}, {255, 189, 128}, {242, 206, 73},  {167, 230, 69}, {87, 217, 155},
    {77, 222, 255},  {77, 181, 255},  {102, 117, 255}, {160, 102, 255}, {25, 189, 188}, {182, 26, 73},
    {197, 30, 169},  {37, 157, 255},  {227, 22, 95},   {177, 81, 213},  {192, 17, 185}, {137, 192, 185},
    {130, 223, 123}, {95, 164, 26},   {35, 235, 50},   {155, 89, 0},
};

// Entries are found by position. cellCounts follows the picker's categories from wide colours to
// French patterns, and designs follows the last five of them, so its first pair belongs to the
// tips, which have 20 cells. Moving an entry would show one kind's pictures under another.
constexpr CloseUpStyle::Picker kPicker{
    .cellCounts = {32, 32, 20, 14, 20, 20, 16},
    .bottles = {{{"tool_zjy_5.png", "tool_zjy_1.png", "tool_zjy_3.png", 0.25f},
                 {"tool_zjy_14.png", "tool_zjy_10.png", "tool_zjy_15.png", 0.19f}}},
    .thinColorOffset = 8,
    .designs = {{{"sl_jft_jft_%d.png", "xzt_jft_jft_%d.png"},
                 {"sl_tat_tat_%d.png", "xzt_tat_tat_%d.png"},
                 {"sl_zst_zst_%d.png", "xzt_zst_zst_%d.png"},
                 {"sl_kat_kat_%d.png", "xzt_kat_kat_%d.png"},
                 {"sl_bta_bta_%d.png", "xzt_bta_bta_%d.png"}}},
    .iconsInSheet = true,
    .usesEditPanel = false,
};

constexpr CloseUpStyle kStyle{
    .background = "ui_bgt_3.jpg",
    .backgroundSide = QBBgLayer::kFloor,
    .overview = &MRB_OranmentFootScene::scene,
    .referenceToe = "tool_zjd_7.png",
    .toeTop = 794,
    .undoPressed = "ui_cx_1.png",
    .done = "ui_rws_1.png",
    .donePressed = "ui_rws_2.png",
    .doneZ = 0,
    .showsLeftArrowEarly = true,
    .polishColors = kPolishColors,
    .patterns = {"sl_tt_tt_%d.png", "szj_zj_tp_%d.png"},
    .frenchPatterns = {"sl_btp_btp_%d.png", "xzt_btp_btp_%d.png"},
    .gems = {"sl_zs_zs_%d.png", "szj_zj_zs_%d.png"},
    .cartoons = {"sl_ka_ka_%d.png", "szj_zj_ka_%d.png"},
    .tipMaskFormat = "xzt_fjt_fjt_%d.png",
    .picker = kPicker,
};

const char* backdropImage(int petKind) {
    if (petKind == 0) return "szj_sb_cd_1.png";
    return petKind == 1 ? "zzt_zzt_2.png" : "zzt_zzt_3.png";
}

}  // namespace

// The base class keeps a reference to the style and not a copy, so kStyle has to outlive every
// scene, as a namespace constant does.
MRB_OranmentNailScene::MRB_OranmentNailScene() : NailCloseUp(kStyle) {}

// Gives null when the layer could not be built, for instance because the selected slot holds no
// toe.
Scene* MRB_OranmentNailScene::scene() {
    MRB_OranmentNailScene* layer = create();
    return layer ? layer->wholeScene() : nullptr;
}

// The base call comes first because it makes nailLayer, which the backdrop is added to.
bool MRB_OranmentNailScene::init() {
    if (!initCloseUp(kToenailFormat, false)) return false;
    const Sprite* backdrop =
        addSprite(nailLayer, backdropImage(game().petKind), {0, 960 * sizeScale}, kBackdropZ, kTopLeft);
    // A missing picture is only logged, and the close-up still opens.
    if (!backdrop->texture()) {
        logLine("Assert error: {} function:{} line:{}", "jni/../../Classes/MRB_OranmentNailScene", "init",
                162);
    }
    return true;
}
