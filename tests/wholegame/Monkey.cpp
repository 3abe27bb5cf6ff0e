/*
 * Plays the game with random input until a given number of events has been made. Each turn draws a
 * habit by weight, lets some frames pass and checks that the current screen can still be left.
 * Habits choose a target among the nodes on the stage and act through press, move and lift, which
 * keep the state of two fingers and count the events. All chance comes from roll, so an added or
 * dropped call changes the rest of the run.
 */
#include "tests/wholegame/Monkey.h"

#include "Classes/toolkit/sprites/KWTouchableSprite.h"

namespace {

/// Several times what the slowest screen, the hand spa with its five steps in order, ever takes.
constexpr long kPatience = 150'000;

bool isInWindow(Point point) {
    return Rect::of(windowSize()).contains(point);
}

}  // namespace

void Monkey::play(long more) {
    // The shares must add up to 100, the range of the draw. A draw of 60 becomes 25, then 10, then
    // -10, and so lands on tapSomething.
    constexpr std::pair<int, void (Monkey::*)()> kHabits[] = {{35, &Monkey::useTool},
                                                              {15, &Monkey::tapButton},
                                                              {20, &Monkey::tapSomething},
                                                              {10, &Monkey::rubWithFinger},
                                                              {12, &Monkey::meddleWithOtherFinger},
                                                              {8, &Monkey::handleDevice}};

    // Every habit makes at least one event, so the loop ends. It may overshoot, since a habit is
    // not cut short.
    for (const long end = events + more; events < end;) {
        int draw = roll(100);
        for (const auto& [share, habit] : kHabits) {
            if ((draw -= share) >= 0) continue;
            (this->*habit)();
            break;
        }
        pass(roll(4) == 0 ? roll(90) : roll(3));
        checkThereIsAWayOn();
        child.takeEvents();
    }
}

// A scene that is only covered for a while has not been left: the gift button is no way on.
void Monkey::checkThereIsAWayOn() {
    const long made = events - std::exchange(eventsAtLastCheck, events);
    if (!screen) eventsOnScreen = 0;
    // A scene first met at the bottom of the stack stays the one watched while others cover it,
    // and events made meanwhile are not counted: 40 before and 30 under cover leave 40. A scene
    // met higher up is replaced as soon as another one shows.
    if (!screen || (screenDepth > 1 && child.scene() != screen)) {
        screen = child.scene();
        screenDepth = stage().depth();
        eventsOnScreen = 0;
    }
    if (child.scene() == screen || screenDepth > 1) eventsOnScreen += made;
    if (eventsOnScreen > kPatience) throw std::runtime_error("no way on from " + host::sceneSummary());
}

Point Monkey::anywhere() {
    // Dividing by 999 lets both ends, 0 and 1, occur, so the very edges are touched too.
    return windowSize().at(roll(1000) / 999.0f, roll(1000) / 999.0f);
}

Point Monkey::somethingSeen() {
    std::vector<Point> places;
    stage().forEachNode([&](const Node& node) {
        if (node.imageName().empty() || !node.isInSight()) return;
        const Point middle = node.boxInWindow().center();
        if (isInWindow(middle)) places.push_back(middle);
    });
    // The check for an empty list also keeps roll from dividing by zero.
    return places.empty() ? anywhere() : places[roll(std::ssize(places))];
}

// With tool set it picks among drag tools, otherwise among all other nodes that take touches.
// Returns null when there is none.
Node* Monkey::somethingLive(bool tool) {
    std::vector<Node*> live;
    stage().forEachNode([&](Node& node) {
        const bool isTool = dynamic_cast<KWTouchableSprite*>(&node);
        if (isTool == tool && host::takesTouch(&node) && node.boxInWindow().meets(Rect::of(windowSize()))) {
            live.push_back(&node);
        }
    });
    return live.empty() ? nullptr : live[roll(std::ssize(live))];
}

/// Long tools hang off the edge, so it tries a few times for a place in the window.
Point Monkey::placeOn(const Node* touchable) {
    for (int tries = 0; tries < 20; ++tries) {
        const Point place = host::Spot{touchable}.grip({roll(100) / 100.0f, roll(100) / 100.0f});
        if (isInWindow(place)) return place;
    }
    return anywhere();
}

void Monkey::press(int id, Point at) {
    // A finger that is still down is lifted first, so no id goes down twice. The new state also
    // clears tipToFinger.
    lift(id);
    fingers[id] = {true, at, {}};
    child.down(at, id);
    ++events;
}

void Monkey::move(int id, Point to) {
    if (!fingers[id].isDown) return;
    // Jitter and the tool's offset can carry the target out of the window.
    fingers[id].at = glm::clamp(to, Point{}, windowSize().at(1, 1));
    child.move(fingers[id].at, id);
    ++events;
}

void Monkey::lift(int id, bool cancel) {
    // Lifting a finger that is up does nothing and is not counted, so callers need not check.
    if (!std::exchange(fingers[id].isDown, false)) return;
    cancel ? child.cancel(fingers[id].at, id) : child.up(fingers[id].at, id);
    ++events;
}

void Monkey::pass(int frames) {
    child.tick(frames);
    if (roll(400) == 0) child.tickAndPaint();
}

void Monkey::tapButton() {
    const Node* button = somethingLive(false);
    // Chosen once, so that both touches of a double tap hit the same place.
    const Point at = button ? placeOn(button) : anywhere();
    for (int taps = roll(4) == 0 ? 2 : 1; taps > 0; --taps) {
        press(0, at);
        pass(roll(3));
        lift(0);
        pass(roll(2));
    }
}

void Monkey::tapSomething() {
    press(0, roll(4) == 0 ? anywhere() : somethingSeen());
    pass(roll(3));
    lift(0);
}

void Monkey::useTool() {
    const Node* tool = somethingLive(true);
    if (!tool) return tapButton();
    const Point tip = host::positionInWindow(*tool);
    press(0, placeOn(tool));
    // Set after press, which clears it. With the tool at {100, 100} and the finger at {130, 80} it
    // is {30, -20}. To bring the tool to {200, 200}, the finger then goes to {230, 180}.
    fingers[0].tipToFinger = fingers[0].at - tip;
    rubWithFinger();
}

void Monkey::rubWithFinger() {
    if (!fingers[0].isDown) press(0, somethingSeen());
    for (int places = 1 + roll(3); places > 0; --places) {
        const Point target = somethingSeen() + fingers[0].tipToFinger;
        // One stroke in three may take up to 32 moves, the others up to 4.
        for (int moves = 1 + roll(roll(3) == 0 ? 32 : 4); moves > 0; --moves) {
            move(0, target + Point{roll(9) - 4, roll(9) - 4});
            pass(1);
            if (roll(40) == 0) meddleWithOtherFinger();
            if (roll(300) == 0) handleDevice();
        }
    }
    lift(0, roll(10) == 0);
}

void Monkey::meddleWithOtherFinger() {
    if (fingers[1].isDown) return roll(2) == 0 ? move(1, somethingSeen()) : lift(1, roll(5) == 0);
    const Node* live = somethingLive(roll(2) == 0);
    press(1, live ? placeOn(live) : anywhere());
    // One time in three the finger stays down, through later habits too, until this one comes
    // round again.
    if (roll(3) > 0) lift(1);
}

void Monkey::handleDevice() {
    ++events;
    const int draw = roll(100);
    if (draw < 30) return child.tilt(roll(200) / 100.0f - 1, -1, 0);
    if (draw < 65) return static_cast<void>(child.shake(0.1s));
    if (draw < 85) return child.back();
    if (draw < 88) return child.loseContext();
    child.pause();
    pass(roll(3));
    child.resume();
}
