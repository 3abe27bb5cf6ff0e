// A finger that the player keeps on the screen. It makes one move a frame, as on the other hosts, and lifts
// when it is released or goes out of scope. To hold it across statements: `auto soap =
// child.drag("soap.png");`.
#pragma once

#include <chrono>
#include <functional>

#include "host/headless/SceneSearch.h"

namespace host {

class Player;

using Seconds = std::chrono::duration<double>;
using Condition = std::function<bool()>;

class Drag {
public:
    Drag(Player& player, engine::Node* held, engine::Point start, int finger);
    Drag(const Drag&) = delete;
    Drag& operator=(const Drag&) = delete;
    ~Drag();

    /// The longest move, in points; 12 at first. A large one jumps over whatever lies on the way.
    Drag& stride(float points);

    /// Takes the finger itself to a place, through several places, or by an offset.
    Drag& to(const Spot& spot);
    Drag& via(const std::vector<engine::Point>& points);
    Drag& by(engine::Point offset) { return to(finger_ + offset); }

    /// Takes the held node's position, which is a tool's working tip, to the middle of the target.
    Drag& onto(const Spot& target) { return to(target.center() + tipToFinger()); }

    /// This many moves from side to side about where it is, which is also where the last one ends.
    Drag& rub(int moves, float reach = 2);
    /// Rubs until the condition holds. False if that takes more than `mostMoves`.
    [[nodiscard]] bool rubUntil(const Condition& condition, int mostMoves = 1000, float reach = 2);
    /// Takes the tip to and fro over a rectangle of the window, in rows from the top.
    Drag& sweep(engine::Rect area, float rowGap = 12);

    /// Holds still.
    Drag& wait(Seconds time);
    engine::Point finger() const { return finger_; }

    /// Both end the drag without letting time pass.
    Player& release();
    Player& cancel();

private:
    engine::Point tipToFinger() const;
    void step(engine::Point point);

    Player& player_;
    engine::Weak<engine::Node> held_;
    engine::Point finger_;
    int id_;
    float stride_ = 12;
    bool down_ = true;
};

}  // namespace host
