// Fishing: the cast, and what each catch is worth.
#include "Classes/minigames/fishing/SeaLife.h"
#include "Classes/minigames/shell/MiniGameCommomBgLayer.h"
#include "Classes/minigames/shell/MiniGameGameOver.h"
#include "tests/minigames/Arcade.h"

namespace {

// Plays the fishing game through a simulated child and measures what each bite brings. hookA
// leaves a chosen picture on the hook, and the tests go on from there, stepping time and reading
// the HUD score, the clock, the sounds and the places of pictures. The last two tests cast for
// themselves, since one needs a bite at a set second and the other no bite. Tests that use hookA
// wrap it in ASSERT_NO_FATAL_FAILURE, because a failed ASSERT inside a helper ends only the
// helper.
constexpr int kFishing = 7;

/// Waits for a picture to turn up in the sea, casts, and holds it in the way of the hook until it bites.
void hookA(Player& child, const char* pattern) {
    const FishingRod* rod = child.find<FishingRod>();
    Prey* prey = nullptr;
    // Both conditions must hold in the same frame: a matching picture is present and the hook's
    // rotation lies strictly between -30 and 30. If not, prey is cleared, so that a pointer found
    // in one frame is not carried into a later one.
    ASSERT_TRUE(child.waitUntil(
        [&] {
            for (Prey* other : child.all<Prey>())
                if (testing::Value(std::string{other->imageName()}, testing::ContainsRegex(pattern)))
                    prey = other;
            return prey && std::abs(rod->hook()->rotation()) < 30 ? true : (prey = nullptr, false);
        },
        35s));
    // The rest of the sea is moved far below, so that the hook cannot catch something else on its
    // way.
    for (Prey* other : child.all<Prey>())
        if (other != prey) other->setY(-1000);
    // The cast needs a few ticks to get going before the prey is laid on the hook.
    child.tap(windowSize().center()).tick(10);
    prey->setPosition(rod->hook()->position());
    child.tick();
    ASSERT_TRUE(rod->hasCatch());
}

TEST(Fishing, EachCatchComesUpAndPaysInTheBoat) {
    // The escaped dot ends the number: it keeps y1 from matching y10, and leaves out names that go
    // on with an underscore, such as those the glittering fish test looks for.
    const struct {
        const char* picture;
        int points;
        bool heavy;
    } cases[] = {{"/y[1-5]\\.", 2, false}, {"/y([6-9]|1[0-6])\\.", 5, true}, {"/beike2", 10, false}};
    for (const auto& [picture, points, heavy] : cases) {
        SCOPED_TRACE(picture);
        // A new player for each case, so the score and the count of sounds start afresh.
        Player child{playing(kFishing)};
        ASSERT_NO_FATAL_FAILURE(hookA(child, picture));
        const FishingRod* rod = child.find<FishingRod>();
        child.tick(18);
        // Eighteen ticks after the bite a heavy catch is still being reeled in, while a light one
        // is not.
        EXPECT_EQ(rod->isReeling(), heavy);
        ASSERT_TRUE(child.waitUntil([&] { return !rod->hasCatch(); }, 1s));
        // The points come well after the catch has left the hook: 1.5 seconds later the HUD still
        // shows 0, and one second after that it shows the full points.
        EXPECT_EQ(hudScore(child.wait(1.5s)), 0);
        EXPECT_EQ(hudScore(child.wait(1s)), points);
        EXPECT_EQ(child.timesHeard("lagan.mp3"), 1);
        EXPECT_EQ(child.all<FishTag>().size(), 5u);
    }
}

ON_EVERY_SCREEN(FishingScreen);

TEST_P(FishingScreen, TheCatchAndItsPointsStayBelowTheTopBar) {
    Player child{playing(kFishing).on(GetParam())};
    ASSERT_NO_FATAL_FAILURE(hookA(child, "/y[1-5]\\."));
    const float bar = MiniGameCommomBgLayer::bottomEdge();
    float highest = 0;
    // Measures before each tick, so the frame of the bite counts too, and goes on for 300 frames
    // to cover the landing and the points label.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        for (const Prey* prey : child.all<Prey>()) highest = std::max(highest, child.box(prey).top());
        for (const Node* label : child.all("MiniGames/Fishing/j2.png"))
            highest = std::max(highest, child.box(label).top());
        child.tick();
    }
    // Without a landed catch the height check would prove little, so the score has to show that
    // the whole way was seen.
    EXPECT_EQ(hudScore(child), 2) << "the catch was not landed";
    EXPECT_LE(highest, bar);
}

TEST_P(FishingScreen, ThePointsOfACatchRiseClearOfTheBoysFace) {
    Player child{playing(kFishing).on(GetParam())};
    ASSERT_NO_FATAL_FAILURE(hookA(child, "/y[1-5]\\."));
    // Measured once, at the bite; the face below is a fixed part of this box. A boat 100 wide and
    // 60 high gives a face from 48 to 76 across and from 27 to 48 up.
    const Rect boat = child.box("MiniGames/Fishing/chuan.png");
    // In shares of the boat's picture: his eyes and mouth, below the hair.
    const Rect face{boat.x + 0.48f * boat.width, boat.y + 0.45f * boat.height, 0.28f * boat.width,
                    0.35f * boat.height};
    int shown = 0;
    int onTheFace = 0;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        for (const Node* label : child.all("MiniGames/Fishing/j2.png")) {
            ++shown;
            if (child.box(label).meets(face)) ++onTheFace;
        }
        child.tick();
    }
    // The label must really have been on show, or finding it clear of the face would mean nothing.
    EXPECT_GT(shown, 30);
    EXPECT_EQ(onTheFace, 0) << "frames of " << shown;
}

TEST_P(FishingScreen, TheBoyInHisBoatIsClearOfTheBar) {
    Player child{playing(kFishing).on(GetParam())};
    EXPECT_EQ(
        shareHiddenBy(child.find<MiniGameCommomBgLayer>(), child.find("MiniGames/Fishing/chuan.png"), child),
        0);
}

TEST(Fishing, AGlitteringFishGivesFiveSecondsAsItBites) {
    Player child{playing(kFishing)};
    ASSERT_NO_FATAL_FAILURE(hookA(child, "/y1[12]_"));
    const int seconds = hudSeconds(child);
    child.tick();
    // The clock may pass a full second in the same tick as the bonus, and then 5 - 1 = 4 is all
    // that shows.
    EXPECT_THAT(hudSeconds(child) - seconds, testing::AnyOf(4, 5));
    // The seconds are given at the bite, but the points wait for the landing.
    EXPECT_EQ(hudScore(child), 0);
}

TEST(Fishing, ACatchStillOnItsWayToTheBoatWhenTimeIsUpShowsOnTheResultAsOnTheHud) {
    Player child{playing(kFishing)};
    ASSERT_TRUE(child.waitUntil([&] { return hudSeconds(child) == 1; }, 50s));
    const FishingRod* rod = child.find<FishingRod>();
    // hookA may wait up to 35 seconds for its picture, too long with one second left, so here the
    // first fish found is put on the hook.
    child.tap(windowSize().center());
    // A weak reference, because the test outlives the fish: it turns empty once the fish is gone,
    // which is how the landing is noticed below.
    const Weak<Prey> fish = child.find<FishTag>();
    for (Prey* other : child.all<Prey>())
        if (other != fish.get()) other->setY(-1000);
    fish->setPosition(rod->hook()->position());
    child.tick();
    ASSERT_TRUE(rod->hasCatch());
    // Hooked with less than two seconds left, it is still flying when the game is over.
    ASSERT_TRUE(child.waitUntil([&] { return child.find<MiniGameGameOver>() != nullptr; }, 3s));
    // The fish still exists but has left the hook, so its points are not yet settled.
    ASSERT_TRUE(fish && !rod->hasCatch());

    ASSERT_TRUE(child.waitUntil([&] { return !fish; }, 3s));
    const int shown = hudScore(child.wait(1s));
    EXPECT_EQ(goOnToResult(child), shown);
}

TEST(Fishing, AMissComesBackSilentlyWhateverIsTappedMeanwhile) {
    Player child{playing(kFishing)};
    // With the sea emptied the cast can only miss.
    for (Prey* fish : child.all<Prey>()) fish->setY(-1000);
    const FishingRod* rod = child.find<FishingRod>();
    child.tap(windowSize().center());
    // The tap stops the swing, so this angle must hold until the hook is back, and the next change
    // of angle shows that it swings again.
    const float angle = rod->hook()->rotation();
    ASSERT_TRUE(child.waitUntil([&] { return rod->isReeling(); }, 2s));
    // A second tap during the return must neither cast again nor turn the hook.
    child.tap(windowSize().center());
    EXPECT_TRUE(rod->isReeling());
    EXPECT_EQ(rod->hook()->rotation(), angle);
    EXPECT_TRUE(child.waitUntil([&] { return rod->hook()->rotation() != angle; }, 2s));
    EXPECT_EQ(child.timesHeard("lagan.mp3"), 0);
}

}  // namespace
