/*
 * Lays out the field and runs the brick breaker's frames. Everything is measured from the wall
 * picture's thickness and the brick picture's size, so the set-up has a fixed order: wall size,
 * paddle, first ball, colours, bricks with the field's bounds, then the walls around them. Each
 * frame moves the balls, drops the lost ones, breaks what was met and counts it as score, and
 * moves the gifts last.
 */
#include "Classes/minigames/breakout/MiniGameBreakOutScene.h"

#include "Classes/minigames/breakout/BrickWalls.h"

namespace {

constexpr Size kDesign = kMiniGameSizeDevice;
constexpr int kColorCount = 5;

std::string brickImage(int color) {
    return fmt::format("zhuankuai{}.png", color);
}

}  // namespace

Scene* MiniGameBreakOutScene::scene() {
    return create()->stageWith({.background = MiniGameUtil::getBreakOutPath("bj.png"),
                                .start = Start::atOnce,
                                .bestScoreKey = "GAME_HITBRICK_HIGHSCORE",
                                .storesTies = true});
}

bool MiniGameBreakOutScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    wallSize = pictureSize(MiniGameUtil::getBreakOutPath("tiao.png"));
    paddle = addPiece<Plate>("hengtiao.png", 2);
    paddle->setPosition({kDesign.width / 2, wallSize.height + paddle->height() / 2});
    // Starts from the paddle's place, so the paddle must be set by now.
    AddBallToScene();
    while (colors.size() < kColorCount) colors.push_back(confirmColorId());
    InitBrickMatrix();
    addWalls();
    addProps();
    startUpdates();
    watchTouches();
    return true;
}

void MiniGameBreakOutScene::AddBallToScene() {
    Ball* ball = balls.emplace_back(addPiece<Ball>("qiu.png", 2));
    ball->setPosition({paddle->x(), wallSize.height + paddle->height() + 0.7f * ball->height()});
    ball->launch();
}

// Draws until it finds a colour not yet in the list. It would never return once all five are
// taken, so the caller stops at that count.
int MiniGameBreakOutScene::confirmColorId() const {
    int color = 0;
    do {
        color = createRandomInt(0, kColorCount - 1) + 1;
    } while (std::ranges::count(colors, color) > 0);
    return color;
}

int MiniGameBreakOutScene::getColorMatrixId(int layout, int row, int column) const {
    // The digit '3' gives index 2, the third of the shuffled colours. A gap gives 0, which is no
    // picture's number.
    return isExistBrick(layout, row, column) ? colors[wallRows(layout)[row][column] - '1'] : 0;
}

void MiniGameBreakOutScene::InitBrickMatrix() {
    const int layout = createRandomInt(0, kWallCount - 1);
    const Size cell = pictureSize(MiniGameUtil::getBreakOutPath(brickImage(1)));
    // The ceiling, as thick as two walls, lies wholly below the top bar, and so does the top row.
    const float top = std::min(windowSize().height - dynamicValue(100),
                               MiniGameCommomBgLayer::bottomEdge() - wallSize.height);
    // As wide as twelve bricks and centred. Its bottom is the top of the floor wall, and its top
    // is the line where balls turn.
    field = {(kDesign.width - kWallColumns * cell.width) / 2, wallSize.height, kWallColumns * cell.width,
             top - wallSize.height};
    // Row 0 has its centre one brick height below the top, so the sixth row lies on this line and
    // only rows below it can drop gifts.
    propLine = top - 6 * cell.height;

    for (int row = 0; row < std::ssize(wallRows(layout)); ++row) {
        for (int column = 0; column < kWallColumns; ++column) {
            if (!isExistBrick(layout, row, column)) continue;
            Brick* brick =
                bricks.emplace_back(addPiece<Brick>(brickImage(getColorMatrixId(layout, row, column)), 1));
            brick->setPosition(Point{field.x, top} + cell.at(column + 0.5f, -(row + 1)));
        }
    }
}

void MiniGameBreakOutScene::addWalls() {
    const auto addWall = [this](Point at) {
        return addSprite(this, MiniGameUtil::getBreakOutPath("tiao.png"), at, 4);
    };
    // Doubled in thickness about its centre, it reaches one wall's thickness above and below the
    // field's top.
    addWall({kDesign.width / 2, field.top()})->setScaleY(2);
    addWall({kDesign.width / 2, wallSize.height / 2});

    const float bottom = 0.8f * paddle->height() + wallSize.height;
    const float length = field.top() - bottom + 2 * wallSize.height;
    // The sides are doubled too, so a centre one thickness outside puts their inner edge flush
    // with the field.
    for (const float x : {field.x - wallSize.height, field.right() + wallSize.height}) {
        Sprite* side = addWall({x, bottom + length / 2});
        side->setRotation(90);
        // Scaled before it is turned, so the first factor sets the upright length and the second
        // the thickness.
        side->setScale(length / wallSize.width + 3, 2);
    }
}

void MiniGameBreakOutScene::touchesBegan(Touches touches) {
    const auto isHigh = [](const Touch& touch) { return touch.location.y > 0.3f * kDesign.height; };
    if (isPlaying() && rocket && std::ranges::any_of(touches, isHigh)) rocket->active = true;
}

void MiniGameBreakOutScene::touchesMoved(Touches touches) {
    if (!isPlaying()) return;
    for (const Touch& touch : touches) {
        // Moves by as much as the finger did, so the paddle does not jump to a finger put down
        // elsewhere.
        const float wanted = paddle->x() + touch.location.x - touch.previous.x;
        paddle->setX(
            std::min(std::max(wanted, field.x + paddle->width() / 2), field.right() - paddle->width() / 2));
    }
}

void MiniGameBreakOutScene::update() {
    if (!isPlaying()) return;
    // Looked at a frame late, so the last brick's point has been counted and shown by now.
    if (balls.empty() || bricks.empty()) return endGame();

    for (Ball* ball : balls) {
        ball->meetPaddle(paddle);
        if (!ball->isLost()) ball->SetBallPostion(field);
    }
    // Before the bricks are tested, so that a lost ball breaks nothing.
    std::erase_if(balls, [](const Ball* ball) { return ball->isLost(); });
    for (Brick* brick : bricks) {
        if (isKnockedOut(brick)) brick->removeFromParent();
    }
    // Bricks taken off their parent above are dropped here, and each one dropped is a point.
    score += static_cast<int>(std::erase_if(bricks, [](const Brick* brick) { return !brick->parent(); }));
    // May add a ball, and so has to stay outside the loops over the balls.
    moveProps();
    showScore();
}

// The first ball that meets the brick takes it: only that ball turns, and only a ball's hit can
// drop a gift. The rocket breaks bricks without being stopped.
bool MiniGameBreakOutScene::isKnockedOut(const Brick* brick) {
    const Rect box = brick->box();
    for (Ball* ball : balls) {
        if (!ball->box().meets(box)) continue;
        ball->bounceOff(brick);
        CreateProp(brick->position());
        return true;
    }
    return HitRockrt(brick);
}
