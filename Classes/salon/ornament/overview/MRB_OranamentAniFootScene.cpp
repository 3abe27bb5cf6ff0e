/*
 * Builds the paw's overview from the shared steps of OrnamentOverview and supplies the tables that
 * make it this level. Creating the scene runs init, which fills the layers, and sceneWith then
 * stacks them with the backdrop behind the body. The order in init matters: layers come first,
 * toes before their prompts, and the anklet and Undo button before the decorations are restored.
 * Choices, taps and leaving are handled by the base class, except that a new shape also clears the
 * toe records.
 */
#include "Classes/salon/ornament/overview/MRB_OranamentAniFootScene.h"

#include "Classes/salon/ornament/closeup/MRB_OranmentAniNailScene.h"
#include "Classes/salon/pet/PawToes.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

using namespace ornament;

namespace {

using enum OrnamentOverview::Ornament;

constexpr OrnamentOverview::Category kCategories[] = {
    {nailShape, "ui_zjj_1.png", "ui_zjj_2.png", 8, "szj_sl_zj_zj_%d.png", 10000},
    {sticker, "ui_tt_1.png", "ui_tt_2.png", 20, "hz_sl_jtt_jtt_%d.png", 30000},
    {anklet, "ui_jl_1.png", "ui_jl_2.png", 20, "hz_sl_jl_jl_%d.png", 40000},
};
constexpr float kCategoryScale = 0.7f;

// The claws go in at 7, above all three pieces, followed by stickers at 9 and the anklet at 18.
constexpr std::pair<const char*, int> kBodyPiecesWithZ[] = {
    {"spa_body_cat_3.png", 3}, {"spa_body_cat_2.png", 4}, {"spa_body_cat_1.png", 6}};

// The base class keeps a reference to this style, and the style a span over kCategories, so both
// must outlive the scene, as these constants do.
constexpr OrnamentOverview::Style kStyle{
    .level = 6,
    .passedKey = "LEVEL_6_PASSED",
    .background = "ui_bgt_9.jpg",
    .backgroundSide = QBBgLayer::kCeiling,  // the curtains go with the buttons along the top
    .closeUp = &MRB_OranmentAniNailScene::scene,
    .categories = kCategories,
    .referenceNail = kReferenceClaw,
    .toeScale = kPawToeScale,
    .toeZ = 7,
    .promptImage = "ui_tap_2.png",
    .stickerFormat = "hz_xzt_jtt_jtt_%d.png",
    .stickerZ = 9,
    .ankletFormat = "hz_xzt_jl_jl_%d.png",
    .ankletCorner = {144, 176},
    .ankletZ = 18,
};

}  // namespace

MRB_OranamentAniFootScene::MRB_OranamentAniFootScene() : OrnamentOverview(kStyle) {}

Scene* MRB_OranamentAniFootScene::scene() {
    MRB_OranamentAniFootScene* layer = create();
    return layer ? layer->sceneWith(layer->backdropLayer) : nullptr;
}

bool MRB_OranamentAniFootScene::init() {
    if (!initLayers()) return false;
    backdropLayer = fittedLayer(QBUtilities::scaleLayerToMiddleBottom);
    addSprite(backdropLayer, "ui_bgt_7.png", kDesignSize.at(0.5f, 0.36f));
    addCategoryRow();

    for (const auto& [image, z] : kBodyPiecesWithZ)
        addSprite(bodyLayer, image, {0, 540 * sizeScale}, z, kTopLeft);
    for (int number = 1; const PawToe& toe : pawToes(game().petKind)) {
        // The fifth claw is painted at the size of the reference picture and the other claws at
        // the design size. The size counts only when a toe is first made; later visits reuse the
        // stored one.
        addToe(toe.pose, clawFormat(toe.claw), number++ == 5 ? pictureSize(kReferenceClaw) : kDesignSize);
    }
    showAnklet();

    addNextButton(rightBottomLayer)->setPosition(kDesignSize.at(0.86f, 0.1f));
    addUndoButton(rightBottomLayer, "ui_cx_1.png", "ui_cx_2.png")->setPosition(kDesignSize.at(0.14f, 0.1f));
    restoreDecorations();
    addPrompts();
    addGiftButton(0.5f);
    return true;
}

void MRB_OranamentAniFootScene::addCategoryRow() {
    Menu* menu = leftTopLayer->add(Menu::create(), 1);
    const std::vector<MenuItem*> toolItems = addToolItems(menu);
    const Size button = toolItems.front()->size();
    menu->setPosition(kDesignSize.at(0.5f, 1) - Point{0, 120 * sizeScale + button.height / 2});

    const float pitch = button.width * kCategoryScale + 5 * sizeScale;
    // Centres the row on the menu. With three buttons x starts at -pitch * 2 / 2, which places
    // them at -pitch, 0 and pitch.
    float x = -pitch * static_cast<float>(toolItems.size() - 1) / 2;
    for (MenuItem* item : toolItems) {
        item->setScale(kCategoryScale);
        item->setPosition({std::exchange(x, x + pitch), 0});
    }
}

// The base class wipes the claws but not these records. Left set, they would make a rebuilt
// overview treat bare claws as painted.
void MRB_OranamentAniFootScene::changeNailShape(int shape) {
    OrnamentOverview::changeNailShape(shape);
    game().toeDecorated = {};
    game().toeHasRing = {};
}
