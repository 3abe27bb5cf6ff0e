/*
 * Plays the title screen: its buttons and the calls they make to the host, the shortcut dialog,
 * the music switch and the letters that pop up. Most tests wait before the first tap, and then
 * compare what is on the screen with what the host was asked.
 */
#include "tests/support/Play.h"

namespace {

constexpr auto kPlay = "ui_start_1.png";
constexpr auto kShortcutItem = "shortcut/add_2_screen.png";
constexpr auto kShortcutPanel = "shortcut/ui_tkt.png";

ON_EVERY_SCREEN(Title);

TEST_P(Title, EachButtonDoesItsJobAndPlayLeadsToTheMap) {
    Player child{{.size = GetParam()}};
    child.wait(1.5s).tap("ui_btnn_1.png").tap("ui_start.png").back();
    for (const char* call : {"showMoreApp()", "openvextuUrl()", "showExitConfirmDlg()"}) {
        EXPECT_TRUE(child.asked(call)) << call;
    }
    child.tap(kPlay).waitForClass("MRB_SelectLevelScene");
    EXPECT_TRUE(child.asked("logFlurryEvent(MRB_SelectLevelScene)"));
}

TEST_P(Title, TheShortcutDialogBlocksTheTitleUntilOneOfItsButtonsIsPressed) {
    Player child{{.size = GetParam()}};
    child.wait(1.5s)
        .tap(kShortcutItem)
        .wait(0.3s)
        .tap("pt_play4.png")
        .tap("ui_start.png")
        .tap("shortcut/ui_gb.png");
    EXPECT_FALSE(child.sees(kShortcutPanel));
    EXPECT_TRUE(child.sees(kPlay));
    EXPECT_FALSE(child.asked("openvextuUrl()") || child.asked("addToScreen()"));

    child.tap(kShortcutItem).wait(0.3s).tap("shortcut/ui_btn_1.png");
    EXPECT_FALSE(child.sees(kShortcutPanel));
    EXPECT_TRUE(child.asked("logFlurryEvent(ClickvextuOK)") && child.asked("addToScreen()"));
}

TEST(TitleVisits, EveryFifthLaunchOffersTheShortcutByItself) {
    Player child;
    for (int launch = 1; launch <= 10; ++launch) {
        // The look comes before the restart, so the number is that of the launch on the screen.
        // The dialog shows at 5 and 10, which gives the two events counted at the end.
        EXPECT_EQ(child.wait(0.3s).sees(kShortcutPanel), launch % 5 == 0) << launch;
        child.restart();
    }
    EXPECT_EQ(child.timesAsked("logFlurryEvent(AutoDisplayvextuInterstitial)"), 2);
}

TEST(TitleVisits, MusicThatWasSwitchedOffStaysOff) {
    Player child{{.stored = {{"LevelIndexCarIn", 1}}}};
    child.wait(0.5s).tap("ui_music_1.png").tap(kPlay).wait(1.6s).tap("anniu8.png");
    // Coming back from a pause is where music could start again by mistake, so the switch is
    // tested across it as well as across the change of scenes.
    child.pause();
    child.resume();
    EXPECT_FALSE(audio().isMusicPlaying());
    child.tap("ui_music_3.png");
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_TRUE(child.sees("ui_music_1.png"));
}

TEST(TitleVisits, TheBrandLettersPopOneAfterAnotherAlongTheTopOfTheButton) {
    Player child;
    child.wait(1.9s);
    EXPECT_GT(child.get("vextu/1.png")->scale(), 0);
    EXPECT_EQ(child.get("vextu/9.png")->scale(), 0);
    // By now the last letter has its place too: the first is left of the ninth, and the fifth is
    // higher than both, so they form an arch.
    child.wait(0.55s);
    EXPECT_LT(child.at("vextu/1.png").x, child.at("vextu/9.png").x);
    EXPECT_GT(child.at("vextu/5.png").y, std::max(child.at("vextu/1.png").y, child.at("vextu/9.png").y));
}

}  // namespace
