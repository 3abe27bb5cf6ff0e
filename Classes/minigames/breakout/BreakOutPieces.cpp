#include "Classes/minigames/breakout/BreakOutPieces.h"

#include "Classes/minigames/shell/MiniGameUtil.h"

void Ball::launch() {
    const int degrees = createRandomInt(0, 99) < 50 ? createRandomInt(25, 75) : createRandomInt(115, 165);
    const float angle = degrees * 3.1415926f / 180;
    speed = dynamicValue(4) * Point{std::cos(angle), std::sin(angle)};
}

void Ball::SetBallPostion(const Rect& field) {
    const Point free = position() + speed;
    const Point held{std::clamp(free.x, field.x + width() / 2, field.right() - width() / 2),
                     std::min(free.y, field.top() - height() / 2)};
    if (held.x != free.x) speed.x = -speed.x;
    if (held.y != free.y) speed.y = -speed.y;
    setPosition(held);
    if (y() < field.y) setVisible(false);
}

void Ball::meetPaddle(const Plate* paddle) {
    if (!box().meets(paddle->box())) return;
    if (y() <= paddle->box().top()) return setVisible(false);
    speed.y = -speed.y;
    setY(y() + 0.1f * height());
}

void Ball::bounceOff(const Brick* brick) {
    const int axis = std::abs(y() - brick->y()) > brick->height() / 2 ? 1 : 0;
    speed[axis] = -speed[axis];
}
