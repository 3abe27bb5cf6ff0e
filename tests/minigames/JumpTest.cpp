// The jumper: its patterns, its leap, steering and the fall.
#include "Classes/minigames/jump/Chunks.h"
#include "Classes/minigames/jump/MiniGameJumpScene.h"
#include "tests/minigames/Arcade.h"

namespace {

// Checks the jumper on two levels: the pattern functions are called directly on an empty stage,
// and the leap, the steering and the fall are watched in a running game. leaping waits for the
// first jump, so its callers start with a jumper already in the air.
constexpr int kJump = 5;

Jumper* leaping(Player& child) {
    Jumper* jumper = child.find<Jumper>();
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(child.waitUntil([&] { return jumper->isJumping(); }));
    return jumper;
}

TEST(Jump, EveryPatternHasItsItemsWithinReach) {
    // Indexed by pattern id. The count must be the same on each draw, even where the places
    // differ.
    constexpr int kItems[kChunkCount] = {57, 80, 30, 5, 26, 26, 25, 20, 20, 15, 15,
                                         8,  1,  2,  7, 10, 2,  13, 4,  24, 24};
    Player child{onEmptyStage()};
    const Size item = pictureSize(MiniGameUtil::getJumpPath("d10.png"));
    for (int id = 0; id < kChunkCount; ++id) {
        SCOPED_TRACE(id);
        for (int draw = 0; draw < 20; ++draw) {
            const auto places = chunkItems(id, 0, item);
            ASSERT_EQ(std::ssize(places), kItems[id]);
            // Within 160 of 160 means from 0 to 320, the width in which the jumper moves.
            for (const Point& place : places) ASSERT_NEAR(place.x, 160, 160);
        }
    }
    EXPECT_EQ(chunkItems(19, 0, item).back().y, 23 * item.height) << "empty rows keep their height";
}

TEST(Jump, PatternsThinOutWithHeight) {
    Player child{onEmptyStage()};
    // A height with the lowest and highest pattern it may give. One step, from 3839 to 3840,
    // raises the highest from 5 to 11, and at 8640 patterns 0 to 5 are out.
    for (const auto [height, first, last] : {std::array{3839, 0, 5}, {3840, 0, 11}, {8640, 6, 20}}) {
        // Enough draws for both ends of the range to turn up, as the checks ask for the exact
        // ends.
        std::vector<int> ids(2000);
        std::ranges::generate(ids, [from = height] { return pickChunk(from); });
        EXPECT_EQ(std::ranges::min(ids), first) << height;
        EXPECT_EQ(std::ranges::max(ids), last) << height;
    }
}

TEST(Jump, TiltSteersUpToALimitAndRoundTheEdges) {
    Player child{atGame(kJump)};
    const Jumper* jumper = child.find<Jumper>();
    for (const float side : {1.f, -1.f}) {
        child.tilt(side, 0, 0);
        // Leaving on the right brings it in at 0, leaving on the left at 320.
        const float otherEdge = side > 0 ? 0 : 320;
        ASSERT_TRUE(child.waitUntil([&] { return jumper->x() == otherEdge; }, 1s));
        ASSERT_TRUE(child.waitUntil([&] { return jumper->x() != otherEdge; }));
        // The first move after the edge shows the limit of speed: full tilt gives 7.5 a tick, so x
        // is 7.5 or 312.5.
        EXPECT_FLOAT_EQ(jumper->x(), otherEdge + side * 7.5f);
    }
}

TEST(Jump, ItLeapsFromTheGroundAndAnItemNeverSlowsIt) {
    Player child{playing(kJump)};
    Jumper* jumper = leaping(child);
    EXPECT_NEAR(jumper->y(), 38.4f, 1);

    // A fast rise of 18 loses just 0.25 in the tick and is not cut down to 9, while a fall of -5
    // is turned into a rise of 9.
    for (const auto [before, after] : {std::array{18.f, 17.75f}, {-5.f, 9.f}}) {
        // Holds the item beyond its removal, so that its parent can still be asked for after the
        // tick.
        const Ref<GameElement> item = child.all<GameElement>().back();
        item->setPosition(jumper->position());
        jumper->speed.y = before;
        child.tick();
        EXPECT_EQ(jumper->speed.y, after);
        EXPECT_FALSE(item->parent());
    }
}

TEST(Jump, AFallOfOneScreenEndsItAtTwiceThePeak) {
    Player child{playing(kJump)};
    const Jumper* jumper = leaping(child);
    float peak = 0;
    ASSERT_TRUE(child.waitUntil([&] {
        // Repeated in each frame, so that items added meanwhile are put out of reach too.
        for (GameElement* element : child.all<GameElement>()) element->setX(-500);
        peak = std::max(peak, jumper->y());
        return child.find<MiniGameGameOver>() != nullptr;
    }));
    EXPECT_NEAR(peak - jumper->y(), 488, 8);
    // The product is cut down, not rounded: a peak of 100.3 gives 200.
    EXPECT_EQ(goOnToResult(child), static_cast<int>(2 * peak));
}

}  // namespace
