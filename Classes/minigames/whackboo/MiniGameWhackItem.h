// What lives in one hole: it is given a kind, pops out, waits to be tapped and sinks back.
#pragma once

#include "Classes/Prelude.h"
#include "Classes/minigames/whackboo/WhackOrder.h"

class MiniGameWhackItem : public MenuItem {
public:
    struct Traits {
        const char* picName;
        int points;
        int bonusSeconds;
        const char* sound;
    };

    /// It starts out of sight.
    static MiniGameWhackItem* createCardItem(Point home, Handler handler);

    /// From being given a kind until it is back in its hole.
    bool isBusy() const { return state != State::inHole; }
    bool isUp() const { return state == State::up; }
    const Traits& traits() const;

    void goOut(whackType newKind, int secondsPlayed);
    /// Whether it had armour, which this tap has knocked off.
    bool breakArmour();
    /// It has been hit: it goes with a flourish, showing what it was worth.
    void bSelectedAndFadeOut();

private:
    enum class State { up, inHole, moving };

    static float dynamicValue(float artPixels);
    void showPicture(std::string_view name);
    void goIn();
    void displayScore();
    void initSprite();

    Point home;
    State state = State::inHole;
    whackType kind = kCoin;
    bool hasArmour = false;
};
