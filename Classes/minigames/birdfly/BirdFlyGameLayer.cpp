/*
 * Runs the flight frame by frame: groups of elements are set out ahead of the bird, the finger's
 * state is turned into lift, and whatever the bird meets is taken or stuns it. The bird really
 * moves through a long layer, and a follow action shifts the layer and, more slowly, the scenery.
 * Elements leave in two steps: they are first taken off their parent, then dropped from the list.
 */
#include "Classes/minigames/birdfly/BirdFlyGameLayer.h"

#include "Classes/minigames/shell/MiniGameUtil.h"

namespace {

constexpr Size kField = kMiniGameSizeDevice;

/// Keeps the bird a quarter of the way across, and never scrolls up or down.
class BirdFollow : public Follow {
public:
    BirdFollow(Node* bird, Rect world, Node* scenery) : Follow(bird, world), scenery(scenery) {
        focus = windowSize().at(0.25f, 0.5f);
    }

private:
    void step(Node& layer) override {
        // Only x is taken from the view. With the layer at -400 the scenery stands at -100.
        layer.setPosition({view().x, 0});
        scenery->setPosition({0.25f * layer.x(), 0});
    }

    Ref<Node> scenery;
};

}  // namespace

BirdFlyGameLayer* BirdFlyGameLayer::createLevel(Node* scenery) {
    auto* layer = make<BirdFlyGameLayer>();
    layer->loadLevel(scenery);
    layer->watchTouches();
    layer->startUpdates();
    return layer;
}

// The layer is not fitted to the window: scaled, it would scroll at another speed than the bird flies.
void BirdFlyGameLayer::loadLevel(Node* scenery) {
    const float length = dynamicValue(10000) * kField.width;
    Sprite* ground = addSprite(this, MiniGameUtil::getBirdFlyPath("qianjing.png"), {}, -1, kBottomLeft);
    // The ground is one sprite far wider than its picture, so the texture has to repeat across.
    if (ground->texture()) ground->texture()->setRepeat(true, false);
    ground->setTextureRect({0, 0, length, ground->height()});

    bird = add(Bird::create(), 2);
    bird->setPosition(kField.at(0.4f, 0.5f));
    run(std::make_unique<BirdFollow>(bird, Rect{0, 0, length, kField.height}, scenery));
}

void BirdFlyGameLayer::start() {
    bird->takeOff();
    // The layer's x falls below 0 as it scrolls, so its absolute value is how far the view has
    // come.
    startX = std::abs(x());
    nextSpawnX = startX + dynamicValue(400);
}

void BirdFlyGameLayer::update() {
    if (bird->flight() == Bird::Flight::flying) {
        if (bird->x() > nextSpawnX) CreatWhiteBalloon_BlackBalloon();
        // Before the bird's step, so that gravity still takes its share: a lift of 3 less 0.5
        // makes a steady climb of 2.5 a frame, before scaling.
        if (holding) bird->flap();
    }
    bird->YSpeedUpdate();
    // A finger that stays down does not set this again; only a new touch does.
    if (bird->isAtCeiling()) holding = false;  // the player must touch again
    bird->comfirmGameOver();
    meetElements();
}

void BirdFlyGameLayer::CreatWhiteBalloon_BlackBalloon() {
    const auto kind = BirdFlyElement::kindAt(distanceFlown());
    const int count =
        createRandomInt(BirdFlyElement::traitsOf(kind).fewest, BirdFlyElement::traitsOf(kind).most);
    for (int i = 0; i < count; ++i) {
        const float gap = dynamicValue(createRandomInt(30, 50));
        BirdFlyElement* element = elements.emplace_back(add(BirdFlyElement::create(kind), 1));
        // The first stands 256 ahead of the bird. With elements 40 wide and gaps drawn as 50 and
        // 30, the next two stand 90 and 140 beyond it.
        element->setX(bird->x() + 0.8f * kField.width + i * (gap + element->width()));
    }
    // The new group has at least one element, so the last in the list is its farthest.
    nextSpawnX = elements.back()->x() + dynamicValue(createRandomInt(150, 300));
}

void BirdFlyGameLayer::meetElements() {
    for (BirdFlyElement* element : elements) {
        // Tested for each element, because a dark cloud may stun the bird halfway through the
        // list. The rest then stay where they are.
        if (!bird->isMovingOn()) break;
        element->MoveProcess();
        if (element->isLeftBehindBy(bird)) {
            element->removeFromParent();
        } else if (element->isHitBy(bird)) {
            hit(element);
        }
    }
    // Only now, as erasing inside the loop would upset the iteration.
    std::erase_if(elements, [](const BirdFlyElement* element) { return !element->parent(); });
}

void BirdFlyGameLayer::hit(BirdFlyElement* element) {
    audio().playEffect(element->traits().sound);
    if (element->kind() != BirdFlyElement::Kind::darkCloud) {
        if (element->traits().string) bird->bounce();
        // Called while the element is still in the layer, since the receiver reads its position
        // there.
        onPickUp(element);
        return element->removeFromParent();
    }
    // Ends the hold as well, so no flap can slow the fall.
    forbidTouch();
    bird->stun();
    const std::string first = MiniGameUtil::getBirdFlyPath("dian1.png");
    const std::string second = MiniGameUtil::getBirdFlyPath("dian2.png");
    addSprite(this, first, bird->position(), 2)
        ->run(sequence(animate(0.1f, {first, second, first, second}), fadeOut(0.2f)));
}
