// A bot plays one mini-game as a quick child would. It is shown only the pictures on the screen, a quarter of
// a second late, and answers with touch or tilt. It must not ask the player about the scene.
#pragma once

#include <deque>

#include "tests/support/Play.h"

inline constexpr int kReactionFrames = 15;

/// A picture on the screen, in points of the window.
struct Sight {
    std::string picture;  ///< without its folder
    Rect box;
    int opacity;

    Point center() const { return box.origin() + box.size().center(); }
};

/// All that is on the screen in one frame, in the order of the scene's tree.
struct View {
    std::vector<Sight> sights;

    static View ofScreen();
    /// The pictures whose names match a pattern in which `*` stands for anything and `[0-9]` for a digit.
    std::vector<Sight> all(const char* pattern) const;
    std::optional<Sight> first(const char* pattern) const;
    /// How far a picture of the next frame has moved since this one. Nothing if it has only just appeared.
    std::optional<Point> stepTo(const Sight& later) const;
};

/// The delay between seeing and acting.
class Reaction {
public:
    /// Called once a frame. Gives the screen as it was `kReactionFrames` ago, and an empty one until then.
    View look();

private:
    std::deque<View> views;
};

class Bot {
public:
    virtual ~Bot() = default;
    /// Called before every frame. It uses `down`, `move`, `up` and `tilt`, which let no time pass.
    virtual void act(const View& view, Player& hands) = 0;
};

/// A player who only watches.
class IdleBot : public Bot {
    void act(const View&, Player&) override {}
};
