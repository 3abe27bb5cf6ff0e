/*
 * Sends touches and back keys straight into the engine's input and checks who hears them, in what
 * order, and what the controls make of them. Listeners and callbacks write into the bench's list
 * of strings, which each test compares as a whole, so a call too many fails as surely as one that
 * is missing. Where a control changes its looks, a pixel read in the middle of the touch shows it.
 */
#include "tests/engine/EngineBench.h"

using testing::ElementsAre;
using enum TouchPhase;

namespace {

class Ear : public Node {
public:
    Ear(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}

    // Returning true claims the finger, so that its later moves and its end come to this node too.
    bool touchBegan(const Touch&) override { return note("began"), true; }
    void touchMoved(const Touch&) override { note("moved"); }
    void touchEnded(const Touch&) override { note("ended"); }
    void touchCancelled(const Touch&) override { note("cancelled"); }
    void touchesBegan(Touches) override { note("saw began"); }
    void touchesMoved(Touches) override { note("saw moved"); }
    void backKeyPressed() override { note("back"); }

    std::function<void()> reaction = [] {};

private:
    void note(const char* what) {
        heard.push_back(name + " " + what);
        // Runs after the line is written, so what a reaction sets off is heard later than its
        // cause.
        reaction();
    }
    std::string name;
    std::vector<std::string>& heard;
};

class Fingers : public EngineBench {
protected:
    Ear* ear(const char* name, Node* parent = nullptr) {
        return (parent ? parent : scene)->add(make<Ear>(name, heard));
    }

    MenuItem* item(const char* name, Point at) {
        auto* made = MenuItem::create(patch(kRed, {}), patch(kBlue, {}),
                                      {scene, [this, name] { heard.push_back(name); }});
        made->setPosition(at);
        return made;
    }
};

TEST_F(Fingers, GoByPriorityThenLatestFirstAndLastToStandardHandlers) {
    ear("standard")->watchTouches();
    Ear* parent = ear("parent");
    ear("child", parent)->takeTouches(0, Swallow::no);
    parent->takeTouches(0, Swallow::no);
    ear("urgent")->takeTouches(-1, Swallow::no);
    scene->add(parent);  // entering again, it registers before its child
    // Asking again with the same priority must not make the parent the latest, or it would hear
    // the touch before its child.
    parent->takeTouches(0, Swallow::no);
    touch(began, {1, 1});
    EXPECT_THAT(heard, ElementsAre("urgent began", "child began", "parent began", "standard saw began"));
}

TEST_F(Fingers, StaySwallowedWhenTheirHandlerStopsListening) {
    ear("standard")->watchTouches();
    Ear* tool = ear("tool");
    tool->takeTouches(1, Swallow::yes);
    touch(began, {1, 1});
    tool->ignoreTouches();
    touch(moved, {2, 2});
    // Finger 0 was swallowed as it came down and stays so, though nobody listens for it now.
    // Finger 1 comes down after the tool has stopped, so the standard handler sees both its
    // beginning and its move.
    touch(began, {1, 1}, 1);
    touch(moved, {2, 2}, 1);
    EXPECT_THAT(heard, ElementsAre("tool began", "standard saw began", "standard saw moved"));
}

TEST_F(Fingers, AreCancelledByAPauseAndBeforeTheirSceneLeaves) {
    ear("tool")->takeTouches(1, Swallow::yes);
    touch(began, {1, 1});
    stage().pause();
    stage().resume();
    // The pause has already cancelled this finger, so its end must reach nobody.
    touch(ended, {1, 1});
    touch(began, {1, 1});
    stage().push(Scene::create());
    // Pushing a scene cancels the finger at once, before any tick, and the move and the end that
    // follow go unheard.
    touch(moved, {2, 2});
    touch(ended, {2, 2});
    tick();
    EXPECT_THAT(heard, ElementsAre("tool began", "tool cancelled", "tool began", "tool cancelled"));
}

TEST_F(Fingers, TheBackKeyGoesRoundInOrderOfEntryUntilTheStackChanges) {
    Ear* first = ear("first");
    Ear* second = ear("second");
    second->watchKeys();
    first->watchKeys();
    // Neither the order of asking, second before first, nor a new z changes the round: first
    // entered the scene first and hears the key first.
    first->setZ(5);
    input().key(Key::back);
    first->reaction = [] { stage().push(Scene::create()); };
    input().key(Key::back);
    // The scene pushed by the last key waits for a tick that does not come here, and until then
    // keys reach nobody.
    input().key(Key::back);
    EXPECT_THAT(heard, ElementsAre("first back", "second back", "first back"));
}

TEST_F(Fingers, AMenuFollowsOneFingerAndFiresTheItemItEndsOn) {
    scene->add(Menu::create({item("left", {20, 20}), item("right", {80, 20})}));
    touch(began, {20, 20});
    EXPECT_EQ(pixel({20, 20}), kBlue);
    // The menu is held by finger 0, so a whole tap of another finger on the right item fires
    // nothing.
    tap({80, 20}, 1);
    EXPECT_THAT(heard, ElementsAre());
    touch(moved, {80, 20});
    touch(ended, {50, 90});  // no fresh hit test
    EXPECT_THAT(heard, ElementsAre("right"));
    EXPECT_EQ(pixel({20, 20}), kRed);
}

TEST_F(Fingers, AMenuDropsAnItemThatWasDisabledOrHiddenEvenForAMoment) {
    MenuItem* button = item("fired", {20, 20});
    Menu* menu = scene->add(Menu::create({button}));
    const std::function<void(bool)> switches[] = {
        [&](bool on) { button->setEnabled(on); }, [&](bool on) { button->setVisible(on); },
        [&](bool on) { menu->setEnabled(on); }, [&](bool on) { menu->setVisible(on); }};
    for (const auto& set : switches) {
        // Each switch goes off and on again under a held finger, which must lose the item for
        // good, and is then tapped while off. The plain tap at the end shows that the item still
        // works.
        touch(began, {20, 20});
        set(false);
        set(true);
        touch(ended, {20, 20});
        set(false);
        tap({20, 20});
        set(true);
    }
    EXPECT_THAT(heard, ElementsAre());
    tap({20, 20});
    EXPECT_THAT(heard, ElementsAre("fired"));
}

TEST_F(Fingers, AButtonShowsItsStateAndTellsWhereTheFingerLifted) {
    Button* button = scene->add(Button::create(NineSlice::create(picture("up.png", {9, 9}, kRed))));
    button->setBackground(Control::State::highlighted, NineSlice::create(picture("down.png", {9, 9}, kBlue)));
    button->setPreferredSize({60, 20});
    button->setPosition({50, 50});
    button->on(Control::Event::touchUpInside, {scene, [this] { heard.push_back("inside"); }});
    button->on(Control::Event::touchUpOutside, {scene, [this] { heard.push_back("outside"); }});
    // The button is 60 wide around 50, so it reaches from 20 to 80: 75 is inside and 95 outside.
    // The colour is read near the other end, at 25, which shows that the whole background changes.
    touch(began, {75, 50});
    EXPECT_EQ(pixel({25, 50}), kBlue);
    touch(moved, {95, 50});
    EXPECT_EQ(pixel({25, 50}), kRed);
    touch(ended, {95, 50});
    tap({25, 50});
    button->setEnabled(false);
    tap({25, 50});
    EXPECT_THAT(heard, ElementsAre("outside", "inside"));
}

TEST_F(Fingers, ASliderFollowsTheFingerWithinItsRange) {
    Slider* slider =
        scene->add(Slider::create(patch(kRed, {}, {80, 10}), patch(kGreen, {}, {80, 10}), patch(kBlue, {})));
    slider->setPosition({50, 50});
    slider->setRange(2, 4);
    touch(began, {30, 50});
    // The track runs from 10 to 90, so a finger at 30 is a quarter along: 2 + 0.25 * (4 - 2) =
    // 2.5. Green fills the track up to the thumb, which covers 25 to 35, and red shows beyond it.
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_THAT((std::array{pixel({15, 50}), pixel({30, 50}), pixel({60, 50})}),
                ElementsAre(kGreen, kBlue, kRed));
    // Past the end of the track and well below it, the finger still holds the slider, and the
    // value stops at the top of the range.
    touch(moved, {99, 0});
    EXPECT_FLOAT_EQ(slider->value(), 4);
}

TEST_F(Fingers, AScrollViewClipsGlidesOnAndBouncesBack) {
    ScrollView* view =
        scene->add(ScrollView::create({100, 50}, ColorLayer::create({255, 0, 0}, 255, {100, 400})));
    view->setDirection(ScrollView::Direction::vertical);
    EXPECT_EQ(pixel({50, 45}), kRed);
    EXPECT_EQ(pixel({50, 55}), kBackdrop);

    const auto flick = [this](float from, float step) {
        touch(began, {50, from});
        // The finger also strays 8 points sideways, which a vertical view must ignore, and a tick
        // after each move lets time pass between them.
        for (int i = 1; i <= 8; ++i) touch(moved, {50 + i, from + step * i}), tick();
        touch(ended, {58, from + step * 8});
    };
    flick(45, -5);
    // Eight steps of -5 move the content by just -40; the way it glides on comes only with the
    // ticks after the finger has lifted.
    EXPECT_THAT(view->contentOffset(), IsAt(Point{0, -40}));
    tick(200);
    EXPECT_LT(view->contentOffset().y, -100);

    flick(5, 30);
    // Pulled past its end, the content may stand off the edge until the ticks bring it back to 0.
    EXPECT_GT(view->contentOffset().y, 0);
    tick(200);
    EXPECT_THAT(view->contentOffset(), IsAt(Point{0, 0}));
}

}  // namespace
