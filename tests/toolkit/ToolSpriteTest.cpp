/*
 * Drives the drag tool and the shake tool with touches and sensor readings. The fixture is the
 * delegate of both: drag callbacks are appended to one string, so their order and number can be
 * compared at once, and shakes are counted. Tools sit in a layer at half size, which makes a
 * window distance count double in the tool's own position.
 */
#include "Classes/toolkit/sprites/KWShakeAccelerateSprite.h"
#include "Classes/toolkit/sprites/KWTouchableSprite.h"
#include "tests/support/Play.h"

namespace {

class Tools : public testing::Test, public KWTouchableSpriteDelegate, public KWShakeAccelerateSpriteDelegate {
protected:
    void didStartMovingSprite(KWTouchableSprite*) override { heard += "start "; }
    void didMoveSprite(KWTouchableSprite*) override { heard += "move "; }
    void didEndMovingSprite(KWTouchableSprite*) override { heard += "end "; }
    void startOrResumeShakeOutFlour(KWShakeAccelerateSprite*) override { ++shakes; }

    /// 22 by 30 points, in a layer at half size.
    template <class Tool>
    Tool* tool(bool withDelegate = true) {
        Node* layer = child.scene()->add(Node::create());
        layer->setScale(0.5f);
        Tool* made = layer->add(Tool::spriteWithFileName("ul_lv-shuzi0.png"));
        // At half scale this is {100, 100} in the window, where the tests put their fingers.
        made->setPosition({200, 200});
        if (withDelegate) made->setDelegate(this);
        return made;
    }

    Player child{onEmptyStage()};
    std::string heard;
    int shakes = 0;
};

TEST_F(Tools, ADragToolIsEasyToHitAndFollowsOnlyTheFingerThatGrabbedIt) {
    auto* soap = tool<KWTouchableSprite>();
    // The picture is 11 points wide in the window and ends at 105.5, yet a touch at 112 still
    // grabs it. 113 is just too far.
    child.tap(Point{113, 100});
    EXPECT_EQ(heard, "");

    child.down(Point{112, 100}).down(Point{10, 10}, 1).down(Point{100, 100}, 2);
    child.move(Point{50, 50}, 2).up(Point{50, 50}, 2).up(Point{10, 10}, 1);
    child.move(Point{124, 95}).cancel(Point{124, 95});
    EXPECT_EQ(heard, "start move end ");
    // The finger went from {112, 100} to {124, 95}, which is {12, -5} in the window and {24, -10}
    // in the layer. The other fingers add nothing, and the cancel is heard as an end.
    EXPECT_THAT(soap->position(), IsNear({224, 190}, 0.01f));
}

TEST_F(Tools, ADragToolThatIsHiddenOrSwitchedOffSaysNothing) {
    auto* soap = tool<KWTouchableSprite>();
    soap->parent()->setVisible(false);
    child.tap(Point{100, 100});
    soap->parent()->setVisible(true);
    child.down(Point{100, 100});
    // Switching off drops the touch in progress. Switching on again does not bring it back, so the
    // finger must be put down anew.
    soap->setTouchEnabled(false);
    soap->setTouchEnabled(true);
    child.move(Point{150, 150}).up(Point{150, 150});
    EXPECT_EQ(heard, "start ");
    EXPECT_THAT(soap->position(), IsNear({200, 200}));
}

TEST_F(Tools, AShakeToolFiresEveryFrameWhileTheLastReadingIsHardEnough) {
    auto* tweezers = tool<KWShakeAccelerateSprite>();
    child.tilt(0, -1.49f, 0);
    child.tap(tweezers).tick(5);
    EXPECT_EQ(shakes, 0);
    // 1.49 was too weak and 1.5 is enough, on another axis and with a negative sign. One reading
    // serves all three frames that follow.
    child.tilt(0, 0, -1.5f);
    child.tick(3);
    tweezers->setAccelerometerEnabled(false);
    child.tick(3);
    EXPECT_EQ(shakes, 3);

    tweezers->setTouchEnabled(true);
    tweezers->startAccelerateTipAction();
    child.wait(0.3s);
    EXPECT_EQ(child.get("tool_jt_1.png")->y(), 170);
    child.tap(tweezers);
    EXPECT_EQ(shakes, 4);
    EXPECT_FALSE(child.sees("tool_jt_1.png"));
}

TEST_F(Tools, NeitherNeedsADelegate) {
    const auto* soap = tool<KWTouchableSprite>(false);
    tool<KWShakeAccelerateSprite>(false)->setTouchEnabled(true);
    child.shake(0.2s).drag(Point{100, 100}).by({20, 0});
    EXPECT_THAT(soap->position(), IsNear({240, 200}));
}

}  // namespace
