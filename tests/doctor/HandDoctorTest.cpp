// Level 3 as a whole: everything can be healed, and nothing a child does brings it to a halt.
#include <random>
#include <set>

#include "Classes/salon/hand/doctor/MRB_HandOperateScene.h"
#include "tests/doctor/Treatments.h"

using testing::IsEmpty;

namespace {

// The tools of the two pages. A tool belongs to one list only, and the tests expect it to be seen
// and grabbed on that page alone.
constexpr std::array kPalmTools{"bingkuai.png", "diguan1.png", "chuangketie.png",
                                "cuozi.png",    "niezi1.png",  "shigao.png"};
constexpr std::array kBackTools{"jiguang1.png", "pengyaohu1.png", "shabu.png", "diaopin2.png", "yaomian.png"};
// What healing must leave none of. This is not the list in chanceInjuries, which also gathers
// shangkou and Xguang1_ pictures.
constexpr std::array kVanishingInjuries{"hongzhong", "hongpao", "laojian", "ci.png",
                                        "heiban",    "yayin",   "cashang"};

void expectHealed(Player& child) {
    for (const char* injury : kVanishingInjuries) EXPECT_THAT(injuries(child, injury), IsEmpty()) << injury;
}

// Tells the page by shouxin.png, then wants one set of tools free and the other not. Call it only
// when the page has settled, since tools cannot be grabbed while the tray slides.
void expectOnlyThisPagesToolsFree(Player& child) {
    const bool palmShown = child.sees("shouxin.png");
    for (const char* tool : kPalmTools) EXPECT_EQ(child.canGrab(tool), palmShown) << tool;
    for (const char* tool : kBackTools) EXPECT_EQ(child.canGrab(tool), !palmShown) << tool;
    EXPECT_TRUE(child.canGrab("Xguangyi.png"));
    EXPECT_TRUE(child.canGrab(kNext));
    EXPECT_TRUE(child.canGrab("ui_gift.png"));
    EXPECT_EQ(child.canGrab(kPrev), !palmShown);
}

// What chance has put on this hand, as picture and place.
std::set<std::string> chanceInjuries(Player& child) {
    std::set<std::string> found;
    for (const Sprite* sprite : child.all<Sprite>()) {
        for (const char* name : {"hongzhong", "shangkou", "laojian", "ci.png", "heiban", "Xguang1_"}) {
            if (sprite->imageName().starts_with(name))
                found.insert(fmt::format("{} {}", sprite->imageName(), sprite->x()));
        }
    }
    return found;
}

}  // namespace

// GetParam in the tests below is the screen to play on.
ON_EVERY_SCREEN(HandDoctor);

// Opens new patients until each injury has turned up once: 4 x 2 + 3 + 4 + 3 + 3 + 4 = 25. A
// hundred patients is the limit, so that a picture that never appears ends in a failure and not in
// an endless loop.
TEST_P(HandDoctor, EveryInjuryThatChanceCanPlaceCanBeHealed) {
    // Four burns of two layers, three wounds, four calluses, three splinters, three spots and four cracks.
    constexpr std::size_t kPossibleInjuries = 25;
    Player child{atDoctor().on(GetParam())};
    std::set<std::string> healed;
    for (int patient = 0; patient < 100 && healed.size() < kPossibleInjuries; ++patient) {
        child.open(MRB_HandOperateScene::scene());
        const std::size_t before = healed.size();
        healed.merge(chanceInjuries(child));
        // merge adds only what is new, so an unchanged size means that this patient has nothing
        // untried and need not be healed.
        if (healed.size() == before) continue;

        healPalm(child);
        turnPage(child, kNext);
        healBack(child);
        expectHealed(child);
        // Going back shows that turning the page does not bring the palm's injuries back.
        turnPage(child, kPrev);
        expectHealed(child);
        // kVanishingInjuries names no Xguang1_ picture, so the X-ray is asked separately.
        EXPECT_THAT(takeXray(child), IsEmpty());
    }
    EXPECT_EQ(healed.size(), kPossibleInjuries);
}

TEST_P(HandDoctor, FromTheCardToADisplayOfTheHandHealedOnBothSides) {
    Player child{atLevel(3).on(GetParam())};
    healPalm(child);
    turnPage(child, kNext);
    healBack(child);
    // Healing alone does not pass the level; the tap on Next below does.
    EXPECT_FALSE(child.storedBool("LEVEL_3_PASSED"));

    child.tap(kNext).waitForClass("MRB_HandDisplayScene");
    EXPECT_TRUE(child.sees("boy1.png"));
    EXPECT_TRUE(child.sees("shouxin.png"));
    EXPECT_EQ(child.countSeen("chuangketie.png"), 2);
    expectHealed(child);

    child.tap("bt_shoubei.png").wait(0.3s);
    EXPECT_TRUE(child.sees("shoubei.png"));
    EXPECT_FALSE(child.sees("shouxin.png"));
    expectHealed(child);
    // Props of the treatments must not follow the hand to the display.
    for (const char* leftover : {"clock.png", "clock1.png", "shabu_2.png", "diaopin2.png", "tip.png"}) {
        EXPECT_FALSE(child.sees(leftover)) << leftover;
    }
    // Read again after a restart, so the flag has to outlast the run that set it.
    child.restart();
    EXPECT_TRUE(child.storedBool("LEVEL_3_PASSED"));
}

TEST_P(HandDoctor, NoOrderOfToolsTapsAndPageTurnsLeavesItStuck) {
    Player child{atDoctor().on(GetParam())};
    // A fixed seed, so that a failing round comes again on the next run.
    std::minstd_rand luck{7};
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution{low, high}(luck);
    };
    // Braces evaluate from left to right, so x is drawn before y whatever the compiler, which a
    // repeatable sequence needs.
    const auto onHand = [&] { return Point{between(60, 270), between(130, 340)}; };
    const auto onTray = [&] {
        // One grab in eight starts at a fixed point away from the strip of the tray, the rest
        // anywhere along it.
        return luck() % 8 == 0 ? Point{25, 270} : Point{between(10, 320), between(20, 70)};
    };

    for (int round = 0; round < 60; ++round) {
        // A new hand at rounds 0, 20 and 40. In between, whatever state is left piles up over 20 x
        // 6 = 120 moves.
        if (round % 20 == 0) child.open(MRB_HandOperateScene::scene());
        for (int move = 0; move < 6; ++move) {
            auto first = child.drag(onTray());
            first.to(onHand());
            // A second finger joins in.
            if (luck() % 3 == 0) child.drag(onTray(), {}, 1).to(onHand());
            // The first finger moves on after the second has had its turn, and one time in four
            // its touch is cancelled instead of released.
            first.to(onHand());
            luck() % 4 == 0 ? first.cancel() : first.release();
            child.wait(host::Seconds{between(0, 0.6f)});
            // Next on the second page would end the level.
            const char* pageButton = child.canGrab(kPrev) ? kPrev : kNext;
            child.tap(luck() % 4 == 0 ? child.center(pageButton)
                                      : Point{between(100, 270), between(180, 280)});
        }

        // Only a treatment that asks for a tap or a shake may still be waiting.
        for (int nudge = 0; nudge < 20 && !child.canGrab("Xguangyi.png"); ++nudge) {
            // One jiantou.png belongs to Xguangyi.png, so a second in sight means that a treatment
            // waits for a tap on its tool.
            if (child.countSeen("jiantou.png") > 1)
                child.tap(child.sees("shouxin.png") ? "diguan1.png" : "shabu.png");
            // Twenty nudges of 0.1 and 0.5 seconds allow about 12 seconds for a treatment to
            // finish.
            child.shake(0.1s).wait(0.5s);
        }
        expectOnlyThisPagesToolsFree(child);
        // The checks above only record a failure. This stops at the first bad round, before later
        // moves blur its cause.
        ASSERT_FALSE(HasFailure()) << "round " << round;
    }
}

TEST_P(HandDoctor, EachPageShowsOnlyItsOwnToolsOnATrayFromEdgeToEdge) {
    Player child{atDoctor().on(GetParam())};
    // Null stands for the palm page, which is open from the start. The cast gives both entries one
    // type, as a braced list in a loop requires.
    for (const char* button : {static_cast<const char*>(nullptr), kNext}) {
        if (button) turnPage(child, button);
        const bool palmShown = child.sees("shouxin.png");
        for (const char* tool : kPalmTools) EXPECT_EQ(child.sees(tool), palmShown) << tool;
        for (const char* tool : kBackTools) EXPECT_EQ(child.sees(tool), !palmShown) << tool;
        // Starts with the edges swapped, so that a page with no tray in sight fails both checks.
        float left = windowSize().width, right = 0;
        for (const Node* tray : child.all("panzi.png")) {
            if (!host::isSeen(tray)) continue;
            left = std::min(left, tray->boxInWindow().x);
            right = std::max(right, tray->boxInWindow().right());
        }
        EXPECT_LE(left, 0) << (palmShown ? "palm" : "back");
        EXPECT_GE(right, windowSize().width) << (palmShown ? "palm" : "back");
    }
}

TEST_P(HandDoctor, ThePreviousPageButtonHidesNoneOfTheXrayArrowAsItSwings) {
    Player child{atDoctor().on(GetParam())};
    turnPage(child, kNext);
    Node* arrow = nullptr;
    for (Node* candidate : child.all("jiantou.png")) {
        // Other arrows may share this picture; the one meant hangs on Xguangyi.png.
        if (candidate->parent() == child.find("Xguangyi.png")) arrow = candidate;
    }
    ASSERT_TRUE(arrow);
    // Six looks, 0.17 seconds apart, catch the arrow at different points of its swing.
    for (int moment = 0; moment < 6; ++moment) {
        EXPECT_EQ(shareHiddenBy(child.find(kPrev), arrow, child), 0) << "at " << arrow->x();
        child.wait(0.17s);
    }
}

TEST_P(HandDoctor, TheDripIsOneBagJoinedByItsTubeToTheNeedleAndNothingCoversIt) {
    Player child{atDoctor().on(GetParam())};
    turnPage(child, kNext);
    touchWith(child, "diaopin2.png", "zhezhao.png");
    child.waitFor("clock.png").wait(0.3s);
    Node* bag = child.find("diaopin1.png");
    // One node draws both the needle and its tube, so its box serves as the tube's below.
    Node* needle = child.find("diaopin2.png");
    for (const char* cover : {"Xguangyi.png", "ui_ad.png", "help_9.png"}) {
        EXPECT_EQ(shareHiddenBy(child.find(cover), bag, child), 0) << "the bag, under " << cover;
        EXPECT_EQ(shareHiddenBy(child.find(cover), needle, child), 0) << "the tube, under " << cover;
    }
    // The tube rises from the needle and ends in the bag's drip chamber, going no further.
    const engine::Rect tube = drawnBox(needle, child);
    const engine::Rect hanging = drawnBox(bag, child);
    // Boxes that overlap in one direction only are not joined, so both width and height must be
    // above zero.
    EXPECT_GT(overlap(tube, hanging).width, 0);
    EXPECT_GT(overlap(tube, hanging).height, 0);
    EXPECT_LT(tube.top(), hanging.top());
}

TEST(HandDoctorPages, TheTweezersAndTheNeedleKeepTheirSizeWhenTheyLeaveTheTray) {
    Player child{atDoctor()};
    const float onTray = drawnBox(child.find("niezi1.png"), child).height;
    touchWith(child, "niezi1.png", injuries(child, "ci.png").front());
    // The shake prompt stands over the middle of the screen.
    Node* prompt = child.wait(0.3s).find("tip1.png")->parent();
    // Hidden for the measurement only, and shown again before the shake that the treatment waits
    // for.
    prompt->setVisible(false);
    // Picking up swaps niezi1.png for niezi2.png, so a little leeway is allowed: a height of 100
    // may become 92 to 108.
    EXPECT_NEAR(drawnBox(child.find("niezi2.png"), child).height, onTray, 0.08f * onTray)
        << "with its splinter";
    prompt->setVisible(true);
    settle(child.shake(0.1s));

    // The needle hangs at a slant, so its size is judged by how it scales its picture.
    const auto scaleInWindow = [](const Node* node) {
        // Turning a node keeps lengths, so two points 100 apart that land 50 apart mean a scale of
        // 0.5 at any slant.
        return glm::length(node->toWindow({100, 0}) - node->toWindow({0, 0})) / 100;
    };
    turnPage(child, kNext);
    const float standScale = scaleInWindow(child.find("diaopin2.png"));
    touchWith(child, "diaopin2.png", "zhezhao.png");
    child.waitFor("clock.png");
    EXPECT_NEAR(scaleInWindow(child.find("diaopin2.png")), standScale, 0.01f);
}

TEST(HandDoctorPages, TheLaserAtTheEdgeOfAWideScreenStaysWhereItIs) {
    Player child{atDoctor().on(kTablet)};
    const Point home = child.at("jiguang1.png");
    const Point edge{windowSize().width - 2, home.y - 30};
    // Makes sure that the finger really lands on the tool; otherwise its staying put would prove
    // nothing.
    ASSERT_TRUE(child.box("jiguang1.png").contains(edge));

    auto finger = child.drag(edge);
    finger.by({-100, 100});
    // Checked while the finger is still down, so the tool must not follow it even for a moment.
    EXPECT_THAT(child.at("jiguang1.png"), IsNear(home));
    finger.release().wait(0.5s);
    expectOnlyThisPagesToolsFree(child);
}

TEST(HandDoctorPages, AnUntreatedHandPassesTooAndIsShownWithItsBurns) {
    Player child{atDoctor()};
    child.tap(kNext);
    EXPECT_FALSE(child.canGrab("jiguang1.png")) << "while the tray slides";
    settle(child);
    child.tap(kNext).waitForClass("MRB_HandDisplayScene");
    EXPECT_TRUE(child.storedBool("LEVEL_3_PASSED"));
    // The display has to show the hand as it was left, not a healed one.
    EXPECT_THAT(injuries(child, "hongzhong"), testing::Not(IsEmpty()));
}

TEST(HandDoctorPages, TheMiniGameOfferCoversTheToolsUntilItIsClosed) {
    Player child{atDoctor()};
    // Raises the offer directly instead of playing until it comes.
    child.find<MRB_HandOperateScene>()->nextPopAlertLayer();
    child.drag("bingkuai.png").wait(0.3s);
    EXPECT_FALSE(child.sees("help_0.png"));

    // The same drag now works, which shows that it was the offer that stopped it before and not a
    // miss.
    child.tap("guanbi2.png").drag("bingkuai.png").wait(0.3s);
    EXPECT_TRUE(child.sees("help_0.png"));
}
