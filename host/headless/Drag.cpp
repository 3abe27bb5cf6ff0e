/*
 * Turns gestures into single touch moves, each followed by one frame of the game. Every path goes
 * through step, which stores the finger's new place before sending it, so the next gesture starts
 * where the last one ended. The touch goes down in the constructor and is ended once, by release,
 * cancel or the destructor, whichever comes first.
 */
#include "host/headless/Drag.h"

#include <cmath>

#include "host/headless/Player.h"

using namespace engine;

namespace host {

Drag::Drag(Player& player, Node* held, Point start, int finger)
    : player_(player), held_(held), finger_(start), id_(finger) {
    player_.down(finger_, id_);
}

Drag::~Drag() {
    release();
}

Drag& Drag::stride(float points) {
    stride_ = points;
    return *this;
}

void Drag::step(Point point) {
    finger_ = point;
    player_.move(finger_, id_).tick();
}

Point Drag::tipToFinger() const {
    // If the held node is gone, or there never was one, the offset is zero and the finger itself
    // is taken to the target.
    return held_.get() ? finger_ - positionInWindow(*held_.get()) : Point{};
}

Drag& Drag::to(const Spot& spot) {
    const Point from = finger_;
    const Point goal = spot.center();
    // With a stride of 12, a way of 30 points gives ceil(2.5) = 3 moves: to one third, to two
    // thirds, then exactly to the goal. A way of no length still makes one move.
    const float moves = std::ceil(glm::distance(from, goal) / stride_);
    for (float move = 1; move < moves; ++move) step(glm::mix(from, goal, move / moves));
    step(goal);
    return *this;
}

Drag& Drag::via(const std::vector<Point>& points) {
    for (const Point& point : points) to(point);
    return *this;
}

Drag& Drag::rub(int moves, float reach) {
    const Point middle = finger_;
    for (int left = moves - 1; left >= 0; --left) {
        // For four moves the sides are reach, -reach, reach and 0, so the last one comes back to
        // the middle.
        const float side = left == 0 ? 0 : left % 2 ? reach : -reach;
        step(middle + Point{side, 0});
    }
    return *this;
}

bool Drag::rubUntil(const Condition& condition, int mostMoves, float reach) {
    const Point middle = finger_;
    // The condition is tested before the first move and again after the last one. Unlike rub, this
    // does not bring the finger back to the middle.
    for (int move = 0; !condition(); ++move) {
        if (move == mostMoves) return false;
        step(middle + Point{move % 2 ? -reach : reach, 0});
    }
    return true;
}

Drag& Drag::sweep(Rect area, float rowGap) {
    // Measured once: a tool that is taken out of her hand half way must not drag the finger off course.
    const Point offset = tipToFinger();
    float from = area.x;
    float end = area.right();
    // An area 30 high with a gap of 12 gets rows at 0, 12 and 24 below its top, and none on the
    // bottom edge. The gap must be above zero for the loop to end.
    for (float y = area.top(); y >= area.y; y -= rowGap) {
        via({Point{from, y} + offset, Point{end, y} + offset});
        std::swap(from, end);
    }
    return *this;
}

Drag& Drag::wait(Seconds time) {
    player_.wait(time);
    return *this;
}

Player& Drag::release() {
    // The flag is cleared as it is read, so the destructor sends nothing after an earlier release
    // or cancel.
    return std::exchange(down_, false) ? player_.up(finger_, id_) : player_;
}

Player& Drag::cancel() {
    return std::exchange(down_, false) ? player_.cancel(finger_, id_) : player_;
}

}  // namespace host
