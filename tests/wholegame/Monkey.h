// A player without a plan. It mostly goes for live buttons and tools, and does all that a small child
// or a phone can do to a game: double taps, two fingers, cancelled touches, back, tilt, pause and
// lost GL contexts. The same seed gives the same run.
#pragma once

#include <random>

#include "tests/support/Play.h"

class Monkey {
public:
    Monkey(Player& child, std::uint32_t seed) : child(child), random(seed) {}

    /// Plays until it has made this many more input events. It throws when a screen has kept it
    /// for so long that there can be no way on.
    void play(long events);

    long eventsMade() const { return events; }

private:
    struct Finger {
        bool isDown = false;
        Point at;
        Point tipToFinger;  // when it holds a tool
    };

    int roll(int sides) { return static_cast<int>(random() % static_cast<unsigned>(sides)); }
    Point anywhere();
    Point somethingSeen();
    Node* somethingLive(bool tool);
    Point placeOn(const Node* touchable);

    void press(int id, Point at);
    void move(int id, Point to);
    void lift(int id, bool cancel = false);
    void pass(int frames);

    void tapButton();
    void useTool();
    void rubWithFinger();
    void tapSomething();
    void meddleWithOtherFinger();
    void handleDevice();
    void checkThereIsAWayOn();

    Player& child;
    std::mt19937 random;
    std::array<Finger, 2> fingers;
    long events = 0;

    Weak<Scene> screen;  // the one that it is trying to get past
    std::size_t screenDepth = 0;
    long eventsOnScreen = 0;
    long eventsAtLastCheck = 0;
};
