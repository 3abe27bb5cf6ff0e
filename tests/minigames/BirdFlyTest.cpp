// Bird flight: climbing, what the bird meets, and the ways a flight ends.
#include <set>

#include "Classes/minigames/birdfly/MiniGameBirdFlyScene.h"
#include "tests/minigames/Arcade.h"

using enum BirdFlyElement::Kind;

namespace {

constexpr int kBirdFly = 6;
constexpr Point kThumb{250, 60};

/// Holds the bird in mid-air, with everything else out of its way.
void keepAloft(Player& child) {
    child.find<Bird>()->setY(200);
    // Called anew before every frame, so neither falling nor climbing adds up.
    child.find<Bird>()->flap();
    for (BirdFlyElement* element : child.all<BirdFlyElement>()) element->setY(-500);
}

/// Hurries the bird on until something of this kind is ahead, and puts that in its path.
Ref<BirdFlyElement> bringUp(Player& child, BirdFlyElement::Kind kind) {
    Bird* bird = child.find<Bird>();
    for (int groups = 0; groups < 60; ++groups) {
        keepAloft(child);
        bird->setX(bird->x() + 1000);
        child.tick();
        // The newest element is taken to be the last one. If it is of another kind, the next
        // round's keepAloft moves it out of the way. The jumps also add distance, which some kinds
        // need before they appear.
        BirdFlyElement* element = child.all<BirdFlyElement>().back();
        if (element->kind() != kind) continue;
        // No frame passes after this, so the caller can still read the clock or the score before
        // the two meet.
        element->setPosition(bird->position());
        return element;
    }
    throw std::runtime_error("it never came");
}

TEST(BirdFly, AHeldFingerClimbsUntilTheCeilingLetsItGo) {
    Player child{playing(kBirdFly)};
    const Bird* bird = child.find<Bird>();
    child.down(kThumb).tick();
    const float start = bird->y();
    child.tick(10);
    // Ten frames at 2.5 each. The frame in which the finger came down is left out of the
    // measurement.
    EXPECT_FLOAT_EQ(bird->y(), start + 25);

    ASSERT_TRUE(child.waitUntil([&] { return bird->isAtCeiling(); }));
    // The finger is still down here, yet the bird falls: after the ceiling, holding on no longer
    // lifts it. Climbing takes a new press, as the next line shows.
    ASSERT_TRUE(child.waitUntil([&] { return bird->y() < 200; }));
    child.up(kThumb).down(kThumb).wait(0.5s);
    EXPECT_GT(bird->y(), 250);
}

TEST(BirdFly, DangersComeOnlyWithDistance) {
    Player child{onEmptyStage()};
    // Each limit still belongs to the nearer stretch: 5000 gives three kinds and 5001 the fourth.
    // Kinds are drawn at random, so 200 draws are gathered to make missing one unlikely.
    for (const auto [distance, kinds] : {std::array{2000, 1}, {3000, 2}, {5000, 3}, {5001, 4}}) {
        std::set<BirdFlyElement::Kind> met;
        for (int draw = 0; draw < 200; ++draw) met.insert(BirdFlyElement::kindAt(distance));
        EXPECT_EQ(std::ssize(met), kinds) << distance;
        EXPECT_EQ(met.contains(darkCloud), distance > 5000);
    }
}

TEST(BirdFly, PickUpsChangeTheClockAndBalloonsBounce) {
    for (const auto& [kind, seconds, label] : {std::tuple{heart, 3, "add3.png"},
                                               {whiteBalloon, 1, "add1.png"},
                                               {blackBalloon, -3, "reduce3.png"}}) {
        SCOPED_TRACE(label);
        Player child{playing(kBirdFly)};
        const auto element = bringUp(child, kind);
        const int before = hudSeconds(child);
        child.tick(5);
        EXPECT_EQ(hudSeconds(child), before + seconds);
        // The Ref keeps the element alive after the game has taken it off the stage, so its parent
        // can still be asked for.
        EXPECT_FALSE(element->parent());
        EXPECT_TRUE(child.sees(MiniGameUtil::getBirdFlyPath(label)));
        // The bird was held at 200. A balloon must have thrown it above 225 within these few
        // frames, and a heart must not.
        EXPECT_EQ(child.find<Bird>()->y() > 225, kind != heart);
    }
}

TEST(BirdFly, ADarkCloudDropsItStraightDownWhateverTheFingerDoes) {
    Player child{playing(kBirdFly)};
    const auto cloud = bringUp(child, darkCloud);
    child.tick();
    const float stunnedAt = child.find<Bird>()->x();
    child.down(kThumb).waitForClass("MiniGameGameOver", 1s);
    EXPECT_TRUE(child.sees(MiniGameUtil::getBirdFlyPath("n4.png")));
    EXPECT_EQ(child.find<Bird>()->x(), stunnedAt);
    EXPECT_EQ(child.timesHeard("WhackBoo_boom.mp3"), 1);
    // Unlike the pick-ups, the cloud stays on the stage after it is hit.
    EXPECT_TRUE(cloud->parent());
}

TEST(BirdFly, WhenTheTimeIsUpItSinksShortOfTheTarget) {
    Player child{playing(kBirdFly)};
    for (int frame = 0; frame < 20 * 60; ++frame) {
        keepAloft(child);
        child.tick();
    }
    // After 1,200 frames aloft the bird is let go, and a held finger no longer saves it. About 880
    // is below the target of 1300 in ContractTest.cpp.
    child.down(kThumb).waitForClass("MiniGameGameOver", 1s);
    EXPECT_NEAR(goOnToResult(child), 880, 10);
}

}  // namespace
