/*
 * Draws the town map with its levels, mini-game spots and car, and turns taps into changes of
 * scene. init builds the parts, and enterStage then reads the saved progress, renews the pictures
 * and sets the car going, so a map that comes up again shows what was won meanwhile. Levels, spots
 * and car are children of the town node, placed in pixels of the map picture times mapScale. The
 * progress itself lives in the settings: levels passed, keys won and the place of the car.
 */
#include "Classes/salon/flow/MRB_SelectLevelScene.h"

#include "Classes/frame/GameSharedService.h"
#include "Classes/frame/RXAD.h"
#include "Classes/frame/RXSpread.h"
#include "Classes/salon/flow/MRB_MiniGameTipLayer.h"
#include "Classes/salon/flow/MRB_SelectLevelTipLayer.h"
#include "Classes/salon/flow/MRB_StartScene.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

namespace {

constexpr const char* kCarPlaceKey = "LevelIndexCarIn";
constexpr const char* kTownPicture = "ui_bgt_1.jpg";

}  // namespace

Scene* MRB_SelectLevelScene::scene() {
    Scene* scene = Scene::create();
    MRB_SelectLevelScene* map = scene->add(create());
    // Both layers are made by init, so the map has to be created before they can be added.
    scene->add(map->leftTopLayer);
    scene->add(map->rightBottomLayer);
    return scene;
}

// Counts down from the top, so the highest flag decides even if a lower one is not set: levels 1
// and 4 alone give 4.
int MRB_SelectLevelScene::getMaxLevelPassed() {
    int level = kLevelCount;
    while (level > 0 && !settings().getBool(fmt::format("LEVEL_{}_PASSED", level))) --level;
    return level;
}

// Keys 0 and 6 do not exist and count as not won. moveCar asks for them when no level or the last
// level has been passed.
bool MRB_SelectLevelScene::bMiniGameLevelUnlocked(int key) {
    return key >= 1 && key < kLevelCount && settings().getBool(fmt::format("LEVEL_{}_MINI", key));
}

// Callers get a place that fits the progress, whatever is stored. A stored 9 with level 2 passed
// becomes 12, the spot after level 2.
int MRB_SelectLevelScene::carPlace() {
    return soundCarPlace(settings().getInt(kCarPlaceKey), getMaxLevelPassed());
}

void MRB_SelectLevelScene::storeCarPlace(int place) {
    settings().setInt(kCarPlaceKey, place);
    settings().flush();
}

// The pictures come in pairs, open before locked: level 3 has ui_gk_5.png when open and
// ui_gk_6.png when locked.
std::string MRB_SelectLevelScene::levelImage(int level, bool locked) {
    return fmt::format("ui_gk_{}.png", locked ? 2 * level : 2 * level - 1);
}

bool MRB_SelectLevelScene::init() {
    if (!QBBaseScene::init()) return false;
    RXAD::showAD(false);
    RXAD::logFlurryEvent("MRB_SelectLevelScene");
    watchTouches();
    mapScale = QBUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    leftTopLayer = fittedLayer(QBUtilities::scaleLayerToLeftTop);
    rightBottomLayer = fittedLayer(QBUtilities::scaleLayerToRightbottom);

    // The town keeps its shape: it is scaled as the layers are, and a window of another shape shows more sky
    // above it or more meadow beside it. Its roads and places lie in the part that a 2:3 window shows.
    background = addSprite(this, kTownPicture, {}, 0);
    const Point side = QBBgLayer::kFloor;
    QBBgLayer::cover(background, kDesignSize, side);
    town = background->add(Node::create());
    town->setPosition(QBBgLayer::middleOf(background, kDesignSize, side));
    addSprite(town, "ui_fz.png", Point{0, 556} * mapScale, 3, kTopLeft);

    initLevels();
    initButton();
    carSprite = addSprite(town, "ui_car_1.png", roadInto(1).front() * mapScale, 2, {0.718f, 0.78f});
    return true;
}

void MRB_SelectLevelScene::initLevels() {
    for (int i = 0; i < kLevelCount; ++i) {
        // The holder is only the area for taps; the icon in it is what blinks.
        const std::string image = levelImage(i + 1, false);
        Sprite* holder =
            levelHolders.emplace_back(addSprite(town, image, levelPointDisplayArray[i] * mapScale, 2));
        // The tag carries the place back to the tap handlers: 102 is index 2 and so level 3. The
        // menu items below use the same numbers for the spots.
        holder->setTag(kFirstPlaceTag + i);
        holder->setOpacity(0);
        addSprite(holder, image, holder->size().center())->setTag(kLevelIconTag);
    }
    spotMenu = town->add(Menu::create(), 2);
    for (int i = 0; i < kLevelCount - 1; ++i) {
        MenuItem* item = MenuItem::create("map_gkt_1.png", "map_gkt_1.png", "map_gkt_2.png",
                                          {this, &MRB_SelectLevelScene::miniItemSelected});
        item->setPosition(miniGamePointDisplayArray[i] * mapScale);
        miniGameItems.emplace_back(spotMenu->add(item, 1, kFirstPlaceTag + i));
    }
}

void MRB_SelectLevelScene::initButton() {
    homeItem = addButton(leftTopLayer, "anniu8.png", "anniu9.png", {this, &MRB_SelectLevelScene::clickHome});
    // Waits out of sight, one width beyond the left edge but at its final height, so that
    // enterStage slides it in sideways.
    homeItem->setPosition({-homeItem->width(), inCorner(kTopLeft, homeItem).y});

    MenuItem* more = addButton(rightBottomLayer, "ui_btnn_1.png", "ui_btnn_2.png",
                               {this, &MRB_SelectLevelScene::clickMore});
    more->setPosition(inCorner(kBottomRight, more));
    more->run(pulseForever());
}

void MRB_SelectLevelScene::enterStage() {
    QBBaseScene::enterStage();
    homeItem->run(sequence(wait(0.9f), moveTo(0.3f, inCorner(kTopLeft, homeItem))));
    // The icons get their resting pictures first, because moveCar may then set one of them
    // blinking.
    refreshlevels();
    moveCar();
}

void MRB_SelectLevelScene::refreshlevels() {
    for (int level = 1; level <= kLevelCount; ++level)
        levelIcon(level)->setTexture(levelImage(level, isLocked(level)));
    const int maxLevelPassed = getMaxLevelPassed();
    // A spot shows until its key is won and is enabled once the level before it is passed. With
    // levels 1 and 2 passed and key 1 won, spots 2 to 5 show, and of these spot 2 alone is
    // enabled.
    for (int spot = 1; spot < kLevelCount; ++spot) {
        miniGameItems[spot - 1]->setVisible(!bMiniGameLevelUnlocked(spot));
        miniGameItems[spot - 1]->setEnabled(maxLevelPassed >= spot);
    }
}

void MRB_SelectLevelScene::touchesBegan(Touches touches) {
    // A drive keeps its target in currentLevelIndex, which a tap on a level would overwrite before
    // the car arrives.
    if (isCarMoving) return;
    const Point point = QBUtilities::getLocationByTouchesInNode(touches, town);
    // The search ends at the first locked level, so a level beyond it stays closed even if its own
    // key is set.
    for (int i = 0; i < kLevelCount && !isLocked(i + 1); ++i) {
        // levelrect is in pixels of the map, hence the division: at a scale of 0.5 the point {60,
        // 100} is tested as {120, 200}, which lies in the first house.
        if (levelHolders[i]->box().contains(point) || levelrect[i].contains(point / mapScale)) {
            return selectedLevel(levelHolders[i]);
        }
    }
}

void MRB_SelectLevelScene::selectedLevel(Node* holder) {
    currentLevelIndex = holder->tag() - kFirstPlaceTag;
    // With the car at level 3, indices 0 to 2 may be entered. At a spot the place is above 10, so
    // the check for locked levels in touchesBegan is the one that counts.
    if (currentLevelIndex < carPlace()) goToLevelScene();
}

void MRB_SelectLevelScene::goToLevelScene() {
    stage().replace(MRB_SelectLevelTipLayer::scene(currentLevelIndex + 1),
                    Transition::moveIn(Transition::Edge::bottom, 0.2f));
}

void MRB_SelectLevelScene::miniItemSelected(MenuItem* item) {
    if (!isCarMoving) MRB_MiniGameTipLayer::open(item->tag() - kFirstPlaceTag + 1);
}

void MRB_SelectLevelScene::clickHome() {
    audio().playEffect("sub_button.wav");
    GameSharedService::getGameInstance()->resetAll();
    stage().replace(MRB_StartScene::scene());
}

void MRB_SelectLevelScene::clickMore() {
    audio().playEffect("sub_button.wav");
    RXSpread::showMoreApp();
}
