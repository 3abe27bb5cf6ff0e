/*
 * Moves a ball and turns it at walls, paddle and bricks. In each frame meetPaddle must come first,
 * as it clears the turns that the later calls check.
 */
#include "Classes/minigames/breakout/BreakOutPieces.h"

#include "Classes/minigames/shell/MiniGameUtil.h"

void Ball::launch() {
    const int degrees = createRandomInt(0, 99) < 50 ? createRandomInt(25, 75) : createRandomInt(115, 165);
    const float angle = degrees * 3.1415926f / 180;
    speed = dynamicValue(4) * Point{std::cos(angle), std::sin(angle)};
}

void Ball::SetBallPostion(const Rect& field) {
    const Point free = position() + speed;
    // No lower bound on y: a ball may leave through the bottom.
    const Point held{std::clamp(free.x, field.x + width() / 2, field.right() - width() / 2),
                     std::min(free.y, field.top() - height() / 2)};
    for (int axis : {0, 1})
        if (held[axis] != free[axis]) turn(axis);
    setPosition(held);
    if (y() < field.y) setVisible(false);
}

void Ball::meetPaddle(const Plate* paddle) {
    turned = {};
    if (!box().meets(paddle->box())) return;
    if (y() <= paddle->box().top()) return setVisible(false);
    turn(1);
    // Lifts the ball a little off the paddle, to help it clear the paddle by the next frame.
    setY(y() + 0.1f * height());
}

void Ball::bounceOff(const Brick* brick) {
    // A centre farther off than half the brick's height means a hit from above or below.
    turn(std::abs(y() - brick->y()) > brick->height() / 2 ? 1 : 0);
}

void Ball::turn(int axis) {
    if (std::exchange(turned[axis], true)) return;
    speed[axis] = -speed[axis];
}
