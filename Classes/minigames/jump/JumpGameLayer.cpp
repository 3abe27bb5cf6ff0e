/*
 * Runs the jump field frame by frame: tilt becomes sideways speed, another pattern of items is
 * added when the filled stretch runs short, the jumper moves, and only then are items and clouds
 * checked against its new place. nextItemY carries the filling from one pattern to the next, as
 * the height where the next one begins. Both it and the jumper must be set before the first
 * filling, which measures from the jumper's height.
 */
#include "Classes/minigames/jump/JumpGameLayer.h"

#include "Classes/minigames/jump/Chunks.h"
#include "Classes/minigames/shell/MiniGameUtil.h"

namespace {

constexpr Size kField = kMiniGameSizeDevice;
constexpr float kFullTilt = 0.6f;  // in g

/// Keeps the jumper a little below the middle, and never scrolls sideways.
class BRFollow : public Follow {
public:
    BRFollow(Node* jumper, Rect world, Node* backdrop) : Follow(jumper, world), backdrop(backdrop) {
        focus = windowSize().at(0.5f, 0.4f);
    }

private:
    void step(Node& layer) override {
        Follow::step(layer);
        // Comes after the base step so that it reads the layer's place in this frame: with the
        // layer at y -400, the backdrop stands at -100.
        backdrop->setPosition({layer.x(), 0.25f * layer.y()});
    }

    Ref<Node> backdrop;
};

float randomCloudX() {
    return (0.3f + 0.4f * chance::unit48()) * kField.width;
}

}  // namespace

JumpGameLayer* JumpGameLayer::createLevel(Node* backdrop) {
    auto* layer = make<JumpGameLayer>();
    layer->loadLevel(backdrop);
    layer->watchTilt();
    layer->startUpdates();
    return layer;
}

// The layer is not fitted to the window: scaled, it would scroll at another speed than the jumper climbs.
void JumpGameLayer::loadLevel(Node* backdrop) {
    jumper_ = add(Jumper::create(), 2);
    jumper_->setPosition(kField.at(0.5f, 0.08f));
    run(std::make_unique<BRFollow>(jumper_, Rect{0, 0, kField.width, kSkyHeight}, backdrop));

    nextItemY = kField.height / 2;
    InitMatrix();

    float y = kField.height / 2;
    for (int count = createRandomInt(2, 4); count > 0; --count) {
        GameElement* cloud = clouds.emplace_back(addElement("yun", createRandomInt(2, 4), 0));
        // y is carried along, so each cloud stands at least its own height above the one before.
        y += chance::unit48() * kField.height / 2 + cloud->height();
        cloud->setPosition({randomCloudX(), y});
    }
}

GameElement* JumpGameLayer::addElement(std::string_view image, int number, int z) {
    auto* element = add(make<GameElement>(), z);
    element->showFile(MiniGameUtil::getJumpPath(fmt::format("{}{}.png", image, number)));
    return element;
}

void JumpGameLayer::InitMatrix() {
    while (nextItemY - jumper_->y() < kField.height) InitOneMatrix(pickChunk(0));
}

void JumpGameLayer::InitOneMatrix(int id) {
    const Size item = pictureSize(MiniGameUtil::getJumpPath("d10.png"));
    for (const Point& place : chunkItems(id, nextItemY, item)) {
        items.emplace_back(addElement("d", createRandomInt(1, 16), 1))->setPosition(place);
        nextItemY = place.y;
    }
    // The loop leaves nextItemY at the middle of the topmost item, so the gap counts from there,
    // and the added item height keeps two patterns apart even where the gap is small.
    nextItemY += gapAbove(nextItemY) + item.height;
}

void JumpGameLayer::update() {
    didOperate();
    MatrixUpdate();
    jumper_->YSpeedUpdate();
    // Items count only from the great leap on, and once the jumper has fallen a whole screen none
    // may lift it again.
    if (!jumper_->isJumping() || jumper_->comfirmGameOver()) return;
    meetItems();
    moveClouds();
}

void JumpGameLayer::didOperate() {
    // A tilt of 0.3 g gives 7.5 times dynamicValue(0.5); from 0.6 g on it stays at 15 times.
    jumper_->speed.x = std::clamp(tilt.x, -kFullTilt, kFullTilt) * 25 * dynamicValue(0.5f);
}

void JumpGameLayer::MatrixUpdate() {
    if (nextItemY - jumper_->y() < kField.height) InitOneMatrix(pickChunk(nextItemY));
}

void JumpGameLayer::meetItems() {
    for (GameElement* item : items) {
        const Point apart = glm::abs(jumper_->position() - item->position());
        // Half of both sizes added up: an item 40 wide and a jumper 60 wide meet when their
        // middles are less than 50 apart, provided they overlap in height too.
        const Point reach = item->size().center() + jumper_->size().center();
        const bool taken = apart.x < reach.x && apart.y < reach.y;
        if (taken) jumper_->boost();
        if (taken || item->y() < jumper_->y() - 0.8f * kField.height) item->removeFromParent();
    }
    // The loop above only takes items off the layer; erasing them there would invalidate its
    // iterators. Having no parent is the mark for removal.
    std::erase_if(items, [](const GameElement* item) { return !item->parent(); });
}

// Clouds are far away: they go along at half the jumper's speed, and come round again from above.
void JumpGameLayer::moveClouds() {
    for (GameElement* cloud : clouds) {
        if (cloud->y() < jumper_->y() - 0.6f * kField.height) {
            cloud->setX(randomCloudX());
            // A cloud that has just dropped 0.6 field heights below the jumper lands about 0.6
            // above it, plus up to half a field width.
            cloud->setY(cloud->y() + chance::unit48() * kField.width / 2 + 1.2f * kField.height);
        } else if (jumper_->y() >= kField.height / 2) {
            cloud->setY(cloud->y() + jumper_->speed.y / 2);
        }
    }
}
