/*
 * Checks what happens in which frame, by ticking the engine in sixtieths of a second and reading
 * nodes or the list of words heard. Actions, updates and timers write to that one list, so it
 * shows order and count together. Tick counts follow from durations: 0.3 seconds is 18 ticks.
 */
#include "tests/engine/EngineBench.h"

using testing::ElementsAre;

namespace {

class Time : public EngineBench {
protected:
    ActionPtr say(const char* word) {
        return call(node, [this, word] { heard.push_back(word); });
    }

    struct Updater : Node {
        void update() override { onUpdate(); }
        // Must be set before updates start, since calling an empty std::function throws.
        std::function<void()> onUpdate;
    };
    Updater* updater(const char* word) {
        auto* made = scene->add(make<Updater>());
        made->onUpdate = [this, word] { heard.push_back(word); };
        return made;
    }

    Sprite* node = scene->add(patch(kRed, {0, 0}));
};

TEST_F(Time, AFrameIsActionsThenUpdatesInTheOrderAskedForThenTimers) {
    // Made first but started second: the order of the startUpdates calls decides, not the order of
    // the nodes.
    Updater* second = updater("second");
    updater("first")->startUpdates();
    second->startUpdates();
    scene->after(1.0f / 60, "timer", [this] { heard.push_back("timer"); });
    node->run(say("action"));
    tick();
    EXPECT_THAT(heard, ElementsAre("action", "first", "second", "timer"));
}

TEST_F(Time, TimersKeepTheirRateAndAreKnownByName) {
    int fast = 0, eachFrame = 0, slow = 0;
    node->every(0.01f, "fast", [&] { ++fast; });
    node->every(1.0f / 60, "each", [&] { ++eachFrame; });
    node->every(100, "slow", [&] { ++slow; });
    // A known name keeps its callback and takes the new interval: 1000 seconds at 2 give 500
    // calls, and this FAIL never runs.
    node->every(2, "slow", [] { FAIL(); });
    for (int frame = 1; frame <= 60'000; ++frame) {
        tick();
        ASSERT_EQ(eachFrame, frame);
    }
    EXPECT_EQ(fast, 100'000);
    EXPECT_EQ(slow, 500);
}

TEST_F(Time, AMoveEndsExactlyAndOnTimeAndTheLaterOfTwoWins) {
    // Floats near a million lie 0.0625 apart, so start plus difference would end at 0.3125 instead
    // of 0.3. The last step has to land on the target itself.
    node->setPosition({1e6f, 0.1f});
    const Point target{0.3f, 7.7f};
    node->run(sequence(moveTo(0.5f, {500, 500}), say("earlier")));
    node->run(sequence(moveTo(0.3f, target), say("later")));
    tick(17);
    EXPECT_THAT(heard, ElementsAre());
    tick();
    EXPECT_EQ(node->position(), target);
    tick(12);
    EXPECT_THAT(heard, ElementsAre("later", "earlier"));
}

TEST_F(Time, EachTweenIsWhereItShouldBeHalfWay) {
    const auto x = [](Node* n) { return n->x(); };
    const auto y = [](Node* n) { return n->y(); };
    const auto opacity = [](Node* n) { return static_cast<float>(n->opacity()); };
    // Read after half a second. rotateTo takes the short way from 350, and 360 reads as 0;
    // rotateBy does not wrap: 350 + 180 = 530. easeOut gives 0.5 to the power 1 / 0.5, a quarter.
    // easeInOut is a quarter through, giving half of 0.5 squared, 0.125. The last moves 2 in every
    // 0.05 seconds, ten times, which needs time left over in a frame to carry into the next step.
    std::tuple<ActionPtr, std::function<float(Node*)>, float> cases[] = {
        {fadeIn(1), opacity, 127},
        {fadeOut(1), opacity, 127},
        {fadeTo(1, 200), opacity, 150},
        {rotateTo(1, 10), &Node::rotation, 0},
        {rotateBy(1, 360), &Node::rotation, 530},
        {scaleBy(1, 2), &Node::scale, 3},
        {jumpTo(1, {10, 0}, 15, 1), y, 15},
        {easeIn(2, moveBy(1, {100, 0})), x, 25},
        {easeOut(0.5f, moveBy(1, {100, 0})), x, 25},
        {easeInOut(2, moveBy(2, {100, 0})), x, 12.5f},
        {repeat(3, moveBy(0.2f, {10, 0})), x, 25},
        {forever(sequence(moveBy(0.01f, {1, 0}), together(wait(0.04f), moveBy(0.02f, {1, 0})))), x, 20},
    };
    int row = 0;
    for (auto& [action, read, expected] : cases) {
        Node* subject = scene->add(patch(kRed, {0, 0}));
        subject->setOpacity(100);
        subject->setRotation(350);
        subject->setScale(2);
        subject->run(std::move(action));
        tick(30);
        EXPECT_NEAR(read(subject), expected, 1e-3) << "row " << row++;
    }
}

TEST_F(Time, AFlipbookShowsEachPictureAndKeepsTheLast) {
    node->run(animate(0.1f, {picture("a.png", {2, 2}, kRed), picture("b.png", {4, 4}, kRed)}));
    tick(5);
    EXPECT_EQ(node->imageName(), "a.png");
    tick(20);
    EXPECT_EQ(node->imageName(), "b.png");
    EXPECT_EQ(node->size(), (Size{4, 4}));
}

TEST_F(Time, ACallbackMayStopOrRemoveItsOwnNode) {
    node->run(sequence(call(node, &Node::stopActions), say("too late")));
    tick();
    node->run(sequence(wait(1), say("stopped by tag")), 7);
    // This and the next two fall due in one frame. Once removeSelf has run, the rest of its
    // sequence, the later action and the timer are dropped.
    node->run(sequence(wait(1), say("last words"), removeSelf(), say("too late")));
    node->run(sequence(wait(1), say("too late")));
    node->after(1, "timer", [] { FAIL(); });
    node->stopAction(7);
    tick(90);
    EXPECT_THAT(heard, ElementsAre("last words"));
}

TEST_F(Time, AFadePassesThroughNodesThatDrawNothing) {
    Node* group = scene->add(Node::create());
    group->add(node);
    Node* onTheSprite = node->add(patch(kBlue, {0, 0}));
    group->run(fadeOut(0.1f));
    tick(6);
    EXPECT_EQ(node->opacity(), 0);
    // The fade stops at the first node that draws, so that node's child keeps its own opacity.
    EXPECT_EQ(onTheSprite->opacity(), 255);
}

TEST_F(Time, FollowStaysInsideTheWorldAndCentresAShortAxis) {
    Layer* world = scene->add(Layer::create());
    world->add(node);
    world->run(std::make_unique<Follow>(node, Rect{0, 0, 1000, 60}));
    // The layer's x is 50 minus the leader's, held between 100 - 1000 = -900 and 0. The world is
    // only 60 high, so y is (100 - 60) / 2 = 20 wherever the leader is.
    for (const auto& [leader, layer] : {std::pair{10.f, 0.f}, {300.f, -250.f}, {990.f, -900.f}}) {
        node->setPosition({leader, 500});
        tick();
        EXPECT_THAT(world->position(), IsAt(Point{layer, 20}));
    }
}

TEST_F(Time, ABurstOfParticlesShowsAndThenRemovesItself) {
    picture("dot.png", {4, 4}, kGreen);
    file("burst.plist", R"(<plist><dict><key>image</key><string>dot.png</string>
        <key>capacity</key><integer>5</integer><key>rate</key><real>600</real>
        <key>duration</key><real>0.1</real><key>life</key><real>1</real><key>startSize</key><real>6</real>
        <key>angle</key><real>90</real><key>speed</key><real>60</real></dict></plist>)");
    const Weak burst = scene->add(Particles::create("burst.plist"));
    burst->setRemovesWhenFinished(true);
    burst->setPosition({50, 20});
    // At 600 a second all five are out in the first frame; in half a second at speed 60 they climb
    // 30, from y 20 to 50.
    tick(30);
    burst->setX(80);
    EXPECT_EQ(burst->count(), 5u);
    EXPECT_EQ(pixel({50, 50}), kGreen) << "they do not move with the emitter";
    tick(40);
    EXPECT_FALSE(burst);
}

}  // namespace
