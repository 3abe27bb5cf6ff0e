// From an empty data folder to the end of the game, by touch, tilt and shake alone.
#include "tests/doctor/Treatments.h"
#include "tests/draw/Doodling.h"
#include "tests/handspa/CareSteps.h"
#include "tests/microscope/Examining.h"
#include "tests/ornament/Decorating.h"
#include "tests/petspa/Grooming.h"
#include "tests/support/System.h"
#include "tests/support/bots/Bots.h"

namespace {

constexpr const char* kPlay = "ui_start_1.png";
constexpr const char* kStartLevel = "ui_tsjm_button_3.png";
constexpr const char* kPlayForKey = "ui_mini_an_1.png";
constexpr const char* kKeySpot = "map_gkt_1.png";
constexpr const char* kFinish = "ui_next1.png";

void careForHand(Player& child) {
    using namespace handspa;
    for (auto step : {scrub, rinse, dry, applyCream, removePolish}) step(child);
    // Written in full because kNext is also a name outside handspa, the one that healHand uses.
    child.tap(handspa::kNext);
}

// Serves both the toenail and the claw. What differs between them comes from nail.
void decorate(Player& child, const NailUnderTest& nail) {
    openNail(child, nail.toeNumber);
    brushAllOver(child, child.all(kWideBottle)[1]);
    child.tap(nail.done).wait(0.1s).tap(kFinish);
}

void healHand(Player& child) {
    healPalm(child);
    turnPage(child, kNext);
    healBack(child);
    child.tap(kNext);
}

void cleanFingertip(Player& child) {
    using namespace microscope;
    examine(child, 0);
    for (const auto& [kind, tool] : kCures) {
        // The list is taken once for each kind, and each item is first brought within reach and
        // then treated with the tool for that kind.
        for (Node* item : dirtLeft(child, kind)) {
            steerTo(child, item);
            useOn(child, tool, item);
        }
    }
    goBack(child);
    child.tap(microscope::kNext);
}

void groomPaw(Player& child) {
    using namespace petspa;
    while (child.sees(kBurr)) child.drag(kClipper).onto(kBurr).release().wait(0.7s);
    child.tap(petspa::kNext).wait(0.4s);
    // Soap comes before the shower, and both sweep the whole box of the paw.
    for (const char* tool : {kSoap, kShower})
        child.drag(tool).sweep(child.box(kPaw), 40).release().wait(0.4s);
    child.tap(petspa::kNext).wait(0.4s);
    child.drag(kBrush).sweep(clawRoot(1)).release().wait(0.4s);
    child.tap(petspa::kNext).wait(0.8s);
    // The tap on the toe opens the close-up in which clip works. It has to be left again before
    // the finish button is tapped.
    clip(child.tap(petspa::toe(1)));
    child.tap(kLeaveCloseUp).wait(0.5s).tap(petspa::kFinish);
}

/// From the prompt on the map. Two boxes in three are empty, so she goes through the games until one is not.
void winKey(Player& child, int& gamesPlayed) {
    child.waitFor(kPlayForKey).wait(0.5s).tap(kPlayForKey);
    for (bool won = false; !won;) {
        // The count runs on over all five keys, so 60 is the limit for the whole playthrough and
        // not for one key.
        if (gamesPlayed == 60) throw std::runtime_error("the keys cannot be won");
        // Goes round games 1 to 8 and carries on where the last key left off: after 10 games comes
        // 1 + 10 % 8 = 3.
        playGame(child, 1 + gamesPlayed++ % 8);
        child.tap(shellPicture("done1.png")).wait(0.5s);
        if (!child.sees(shellPicture("xz1.png"))) continue;  // short of the target
        // An empty box leaves won false, and the loop moves on to the next game. The result is
        // closed either way.
        won = child.tap(shellPicture("xz1.png")).wait(3.1s).sees(shellPicture("congrat.png"));
        child.tap(shellPicture("done1.png"));
    }
}

void doodleAndSave(Player& child) {
    const Point middle = windowSize().center();
    // The stroke runs straight through the middle of the window, so that pixel must have the
    // pencil's colour in the saved picture.
    stopDoodling(stroke(startDoodling(child), middle - Point{0, 80}, middle + Point{0, 80}));
    child.wait(1s).tap("ui_save_1.png").wait(1s);

    // Takes the first entry of the album, which works because nothing else is saved during the
    // playthrough.
    const auto saved = Image::decode(contentOf(*std::filesystem::directory_iterator{child.albumDir()}));
    // A failure returns from this function only, before the missing image is used. The test itself
    // goes on.
    ASSERT_TRUE(saved);
    EXPECT_THAT(Player::pixelOf(*saved, middle), IsColor(kFirstPencil));
}

/// Closes the game, opens it again and presses play.
void comeBackTomorrow(Player& child) {
    child.restart();
    child.wait(0.5s).tap(kPlay).waitForClass("MRB_SelectLevelScene");
}

TEST(Playthrough, SixLevelsFiveKeysAndADoodleWithRestartsOnTheWay) {
    const std::function<void(Player&)> levels[] = {
        careForHand, [](Player& child) { decorate(child, kToenail); },      healHand, cleanFingertip,
        groomPaw,    [](Player& child) { decorate(child, kMirroredClaw); },
    };
    Player child;
    child.wait(0.5s).tap(kPlay);
    int gamesPlayed = 0;
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        child.waitFor(kStartLevel).tap(kStartLevel).wait(1s);
        // Levels count from 1, the array from 0.
        levels[level - 1](child);
        child.waitFor("ui_draw_button1.png").wait(2s);
        if (level == 6) doodleAndSave(child);
        child.tap("ui_done_1.png").waitForClass("MRB_SelectLevelScene");

        // Restarting before the count means that after levels 2, 4 and 6 the map is drawn from
        // stored progress.
        if (level % 2 == 0) comeBackTomorrow(child);
        // One spot goes with each level passed: five are left after the first and none after the
        // sixth.
        EXPECT_EQ(child.countSeen(kKeySpot), 6 - level);
        // The last level opens nothing further, hence five keys for six levels.
        if (level < 6) winKey(child, gamesPlayed);
    }
    for (int level = 1; level <= 6; ++level) {
        EXPECT_TRUE(child.storedBool(fmt::format("LEVEL_{}_PASSED", level))) << level;
        // Picture numbers are odd, from 1 for level 1 to 11 for level 6.
        EXPECT_TRUE(child.sees(fmt::format("ui_gk_{}.png", 2 * level - 1))) << level << " is still locked";
    }
}

}  // namespace
