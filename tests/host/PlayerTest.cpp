// The player's own eyes and hands, on which every other test relies.
#include "tests/support/Play.h"

namespace {

constexpr const char* kPicture = "ui_gift.png";

/// Follows a finger as the salon's tools do, with its tip at its top left corner.
struct Tool : Sprite, Touchable {
    Tool() {
        showFile(kPicture);
        setAnchor({0, 1});
        takeTouches(1, Swallow::yes);
    }
    bool wouldTakeTouch() const override { return isInSight(); }
    Rect hitRect() const override { return contentRect(); }
    bool touchBegan(const Touch& touch) override {
        // The assignment is meant: the answer given to the caller is also kept in held until the
        // touch ends.
        return held = hitRect().contains(fromWindow(touch.location));
    }
    void touchMoved(const Touch& touch) override {
        // Both points go through the parent's space before they are subtracted, so under the
        // layer's scale of 0.8 a finger that moves 8 across moves the tool by 10 and its tip keeps
        // up.
        setPosition(position() + parent()->fromWindow(touch.location) - parent()->fromWindow(touch.previous));
        ++moves;
    }
    void touchEnded(const Touch&) override { held = false; }

    bool held = false;
    int moves = 0;
};

ON_EVERY_SCREEN(ThePlayer);

TEST_P(ThePlayer, BringsAToolsTipOntoItsTargetAndLetsGo) {
    Player child{onEmptyStage().on(GetParam())};
    Layer* layer = child.scene()->add(Layer::create());
    layer->setScale(0.8f);
    // A hidden tool with the same picture comes first, so the count of one and the drag below hold
    // only if the player passes over what cannot be seen.
    layer->add(make<Tool>())->setVisible(false);
    Tool* tool = layer->add(make<Tool>());
    tool->setPosition({40, 100});
    auto* target = child.scene()->add(ColorLayer::create({255, 0, 0}, 255, {20, 20}));
    target->setPosition({250, 380});

    EXPECT_TRUE(child.canGrab(kPicture));
    EXPECT_EQ(child.countSeen(kPicture), 1);
    child.drag(kPicture).stride(1000).onto(target).rub(5);

    EXPECT_THAT(child.at(tool), IsNear({260, 390}, 0.01f));
    // A stride of 1000 is longer than the whole way, so one move reaches the target and the rub of
    // 5 makes the other five.
    EXPECT_EQ(tool->moves, 6);
    EXPECT_FALSE(tool->held);
    EXPECT_THAT(child.pixel({252, 398}), IsColor({255, 0, 0}));
    EXPECT_THAT(child.pixel({252, 402}), IsColor(kBlack));
    EXPECT_THROW(child.tap("not_there.png"), std::runtime_error);
}

}  // namespace
