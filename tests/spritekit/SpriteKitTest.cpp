/*
 * Drives the toolkit's sprites on an empty stage by touch, tilt and time: an oven knob, a pouring
 * jug, a message bubble, a progress bar and a fading picture. The oven and the jug report to a
 * delegate, and the tests compare what it heard, in order, with the angles the sprites have
 * reached.
 */
#include "Classes/toolkit/sprites/Element.h"
#include "Classes/toolkit/sprites/KWMessageSprite.h"
#include "Classes/toolkit/sprites/KWPourOutAccelerateSprite.h"
#include "Classes/toolkit/sprites/MicroWaveSwitchSptrite.h"
#include "Classes/toolkit/sprites/ProgressBar.h"
#include "tests/support/Play.h"

using testing::ElementsAre;

namespace {

constexpr Point kMiddle{160, 240};

template <class T>
T* placed(Player& child, T* sprite) {
    child.scene()->add(sprite)->setPosition(kMiddle);
    return sprite;
}

// Stands in for both delegates and notes their calls in one list. The tests declare it before the
// Player, so it outlives the sprites that were given its address.
struct Cook : MicroWaveSwitchSptriteDelegate, KWPourOutAccelerateSpriteDelegate {
    void didStartMicroWave(MicroWaveSwitchSptrite*) override { heard.push_back("start"); }
    void didStopMicroWave(MicroWaveSwitchSptrite*) override { heard.push_back("stop"); }
    void didChangePourOutAngle(float rotation) override { angle = rotation; }
    void didStartPourOut(KWPourOutAccelerateSprite*) override { heard.push_back("pour"); }
    std::vector<std::string> heard;
    float angle = 0;
};

MicroWaveSwitchSptrite* ovenFor(Player& child) {
    return placed(child, MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(
                             "ui_tcbg.png", "ui_gift.png", "tool_jt_1.png", 60));
}

/// Where a finger is at this many degrees clockwise from three o'clock.
Point onDial(float degrees) {
    // The sine is negated because y grows upwards: 90 degrees is 50 points below the middle.
    return kMiddle + 50.0f * Point{std::cos(glm::radians(degrees)), -std::sin(glm::radians(degrees))};
}

TEST(MicroWave, StartsOnceTheKnobIsTurnedToTheArrowAndLetGo) {
    Cook cook;
    Player child{onEmptyStage()};
    MicroWaveSwitchSptrite* oven = ovenFor(child);
    oven->setDelegate(&cook);
    const Node* knob = child.find<KWRotateSprite>();

    // Turning back from 0 does nothing, but the finger's place is still followed. The next move
    // from -30 to 10 therefore adds 40 and not 10.
    child.down(onDial(0)).move(onDial(-30));
    EXPECT_EQ(knob->rotation(), 0);
    child.move(onDial(10)).up(onDial(10));
    EXPECT_NEAR(knob->rotation(), 40, 0.1);
    child.down(onDial(80)).move(onDial(100));
    EXPECT_NEAR(knob->rotation(), 40, 0.1) << "crossing the vertical turns nothing";
    EXPECT_THAT(cook.heard, ElementsAre());

    // From 100 to 130 would make 70, but the knob stops at 60. Once there it stays, even when the
    // finger goes back.
    child.move(onDial(130)).move(onDial(100));
    EXPECT_EQ(knob->rotation(), 60);
    EXPECT_FALSE(child.get("tool_jt_1.png")->isVisible());
    // The start comes on letting go, and the extra tap must not bring a second one.
    child.up(onDial(100)).tap(onDial(0));
    oven->stopMicroWave();
    EXPECT_THAT(cook.heard, ElementsAre("start", "stop"));
    EXPECT_TRUE(child.heard("oven_end.mp3"));
}

KWPourOutAccelerateSprite* jugFor(Player& child, Cook* cook, float startAngle = 0) {
    auto* jug = placed(child, KWPourOutAccelerateSprite::spriteWithFileName("ui_gift.png"));
    jug->setDelegate(cook);
    jug->setPourOutAngleRange(startAngle, -90, 0);
    return jug;
}

TEST(PourOut, TiltingTipsItStepByStepAndPoursFromAnyStartAngle) {
    // The jug tips 2 degrees at a time and pours on the last step before -90 would be reached or
    // passed: -88 from 0, and -89 from -1.
    for (const auto& [startAngle, poursAt] : {std::pair{0.f, -88.f}, {-1.f, -89.f}}) {
        Cook cook;
        Player child{onEmptyStage()};
        const Node* jug = jugFor(child, &cook, startAngle);
        // A tilt the other way, and one too small to count.
        for (const float slight : {0.5f, -0.06f}) {
            child.tilt(slight, -1, 0);
            child.tick(10);
            EXPECT_EQ(jug->rotation(), startAngle);
        }
        child.tilt(-0.5f, -1, 0);
        child.tick(10);
        EXPECT_EQ(cook.angle, startAngle - 20);
        child.wait(2s);
        EXPECT_EQ(jug->rotation(), poursAt);
        EXPECT_THAT(cook.heard, ElementsAre("pour"));
    }
}

TEST(PourOut, ATapOnItTipsItInOneGoWhileTheHintSwings) {
    Cook cook;
    Player child{onEmptyStage()};
    KWPourOutAccelerateSprite* jug = jugFor(child, &cook);
    jug->startAccelerateTipAction();
    // The tap misses the jug, so only the hint may move.
    child.tap(Point{10, 10}).tick(29);
    EXPECT_EQ(jug->rotation(), 0);
    EXPECT_EQ(child.get("tool_gj_zsjt.png")->rotation(), -30) << "up to 40 and 10 back";
    jug->stopAccelerateTipAction();
    EXPECT_FALSE(child.sees("tool_gj_zsjt.png"));

    child.tap(jug).wait(0.8s);
    EXPECT_THAT(cook.heard, ElementsAre());
    // The first tap needs more than 0.8 s to tip the jug over. The second must not start it
    // afresh, or 0.2 s would not be enough to reach -90.
    child.tap(jug).wait(0.2s);
    EXPECT_EQ(jug->rotation(), -90);
    EXPECT_THAT(cook.heard, ElementsAre("pour"));
}

TEST(SpriteKit, WorksWithoutDelegatesAndHearsNothingOffTheStage) {
    Player child{onEmptyStage()};
    ovenFor(child);
    // The Ref keeps the jug alive while it is off the stage, so that it can be added again below.
    const Ref removed = jugFor(child, nullptr);
    removed->removeFromParent();
    const Node* jug = jugFor(child, nullptr);
    // The tap falls in the middle, where the removed jug had stood as well. Only the one on the
    // stage may tip, and the other still has to be at 0 after its return.
    child.down(onDial(0)).move(onDial(70)).up(onDial(70)).tap(kMiddle).wait(1s);
    child.scene()->add(removed);
    child.wait(1s);
    EXPECT_EQ(child.find<KWRotateSprite>()->rotation(), 60);
    EXPECT_EQ(jug->rotation(), -90);
    EXPECT_EQ(removed->rotation(), 0);
}

TEST(MessageSprite, ShowsItsTextTranslatedAndFadesWithIt) {
    Player child{onEmptyStage().speaking("ja")};
    auto* bubble = placed(child, KWMessageSprite::spriteWithImageAndText("ui_tcbg.png", "Not in the table"));
    // A text without a translation is shown as it is.
    EXPECT_THAT(child.texts(), ElementsAre("Not in the table"));
    const Image english = child.screenshot();
    bubble->setText("Pencil");
    EXPECT_THAT(child.texts(), ElementsAre("えんぴつ"));
    EXPECT_FALSE(child.screenshot().pixels == english.pixels);

    bubble->fadeOut();
    child.wait(0.3s);
    EXPECT_THAT(child.texts(), ElementsAre());
    bubble->fadeIn();
    child.wait(0.3s);
    EXPECT_EQ(child.find<Label>()->opacity(), 255);
}

TEST(ProgressBar, ShowsTheLowerPartOfItsPicture) {
    Player child{onEmptyStage()};
    ProgressBar* bar = placed(child, ProgressBar::spriteWithFileName("ui_tcbg.png"));
    // With its foot at the bottom of the window, the bar's heights can be used directly as window
    // heights. The two points lie just below and just above a quarter.
    bar->setAnchor({0.5f, 0});
    bar->setY(0);
    const Point low{160, bar->height() * 0.2f};
    const Point high{160, bar->height() * 0.3f};
    // Read while the whole picture still shows, to compare with afterwards.
    const Rgba whole = child.pixel(low);
    bar->setProgressPercent(0.25f);
    EXPECT_THAT(child.pixel(low), IsRgba(whole));
    EXPECT_THAT(child.pixel(high), IsColor(kBlack));
}

TEST(Element, FadesAHundredStepsASecondCanPauseAndThenGoes) {
    Player child{onEmptyStage()};
    // A weak reference, so that it turns empty when the element is gone and does not keep it
    // alive.
    const Weak element = placed(child, Element::spriteWithFileName("ui_gift.png"));
    element->startFadeout();
    child.wait(1s);
    element->pauseFadeout();
    child.wait(1s);
    // 255 less 100 steps, with none added during the pause. The 155 left then take 1.55 s, just
    // within the 1.6 s below.
    EXPECT_EQ(element->opacity(), 155);
    element->startFadeout();
    child.wait(1.6s);
    EXPECT_FALSE(element);
}

}  // namespace
