/*
 * Shows a grid of equal pictures with an odd one among them and replaces it after each pick, right
 * or wrong, until the time is up. A tap goes through touchesBegan to pick, which scores it and
 * starts a countdown; update runs that countdown and then has the grid rebuilt. The number of
 * finds so far sets the difficulty of the next grid.
 */
#include "Classes/minigames/finddiff/MiniGameFindDiffScene.h"

#include "Classes/minigames/finddiff/OddGrid.h"

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kFramesBetweenGrids = 40;
constexpr int kPointsForAFind = 2;

std::string pictureFile(int number) {
    return MiniGameUtil::getFindDiffPath(fmt::format("a{}.png", number));
}

}  // namespace

Scene* MiniGameFindDiffScene::scene() {
    return create()->stageWith({.background = MiniGameUtil::getUICommonPath("gamebg.png"),
                                .seconds = 45,
                                .bestScoreKey = "GAME_ONE_HIGHSCORE"});
}

bool MiniGameFindDiffScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    MiniGameUtil::scaleLayerToMiddleBottom(this);  // or the top row would lie under the HUD on a wide screen
    marker = addSprite(this, MiniGameUtil::getFindDiffPath("select1.png"), {}, 2);
    marker->setVisible(false);
    InitPicMatrix();
    startUpdates();
    watchTouches();
    return true;
}

void MiniGameFindDiffScene::InitPicMatrix() {
    // The old value is the set to avoid, the new one the set to show. Set 2 with no finds yet
    // gives a grid of a8.png with one a9.png.
    lastSet = getPairId(lastSet);
    const OddGrid grid = confirmRuleDifId(lastSet, finds);
    const Point pitch = pictureSize(pictureFile(1)).at(1, 1) + dynamicValue(10);
    // The place of the bottom left cell. With three columns and two rows it is one pitch left of
    // the grid's middle and half a pitch below it.
    const Point first =
        kMiniGameSizeDevice.at(0.5f, 0.45f) - pitch * Point{grid.columns - 1, grid.rows - 1} / 2.0f;

    for (int column = 0; column < grid.columns; ++column) {
        for (int row = 0; row < grid.rows; ++row) {
            Picture* cell = cells.emplace_back(add(make<Picture>(), 2));
            cell->isOdd = row == grid.oddRow && column == grid.oddColumn;
            cell->showFile(pictureFile(cell->isOdd ? grid.oddPicture : grid.commonPicture));
            cell->setPosition(first + pitch * Point{column, row});
            cell->run(fadeIn(kFadeSeconds));
        }
    }
}

void MiniGameFindDiffScene::ChangMatrixStyle() {
    marker->setVisible(false);
    // The list is emptied as the old pictures go, because InitPicMatrix appends to it.
    for (Picture* cell : std::exchange(cells, {})) cell->removeFromParent();
    InitPicMatrix();
}

void MiniGameFindDiffScene::touchesBegan(Touches touches) {
    if (framesUntilNextGrid > 0) return;
    for (const Touch& touch : touches) {
        // Compared in window coordinates, since the layer itself is scaled. The first touch that
        // meets a picture ends the search.
        const auto hit = std::ranges::find_if(
            cells, [&](const Picture* cell) { return cell->boxInWindow().contains(touch.location); });
        if (hit != cells.end()) return pick(*hit);
    }
}

void MiniGameFindDiffScene::pick(const Picture* cell) {
    // The two files' names are the wrong way round: "touchWrong.mp3" is the happy sound.
    audio().playEffect(cell->isOdd ? "touchWrong.mp3" : "touchCorrect.mp3");
    // A wrong pick costs no points, only the wait, and leaves the difficulty as it is.
    if (cell->isOdd) {
        score += kPointsForAFind;
        ++finds;
    }
    marker->setTexture(MiniGameUtil::getFindDiffPath(cell->isOdd ? "select2.png" : "select1.png"));
    marker->setPosition(cell->position());
    marker->setVisible(true);
    marker->run(fadeOut(kFadeSeconds));
    for (Picture* each : cells) each->run(fadeOut(kFadeSeconds));
    framesUntilNextGrid = kFramesBetweenGrids;
}

void MiniGameFindDiffScene::update() {
    if (isPlaying()) GameTimeUpdate();
    // Asked again because GameTimeUpdate may just have ended the game, and then the last grid
    // stays.
    if (isPlaying() && framesUntilNextGrid > 0 && --framesUntilNextGrid == 0) ChangMatrixStyle();
}

void MiniGameFindDiffScene::GameTimeUpdate() {
    if (countFrame()) endGame();
}
