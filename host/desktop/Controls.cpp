#include "host/desktop/Controls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/desktop/Letterbox.h"

namespace host {

namespace {

// The jumper is at full speed at 0.6 g. Getting there in a tenth of a second lets a short press make a small
// step.
constexpr float kFullLean = 0.6f;
constexpr float kLeanPerFrame = 0.1f;

// A shake counts from 1.5 g. It goes along z so that it does not steer, and even a quick press lasts long
// enough to be felt.
constexpr float kShake = 2.0f;
constexpr int kShortestShakeFrames = 10;

}  // namespace

void Controls::handle(const SDL_Event& event, SDL_Point window) {
    window_ = {static_cast<float>(window.x), static_cast<float>(window.y)};
    picture_ = fitInside(shape_, window);
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                handleButton(event.type == SDL_MOUSEBUTTONDOWN,
                             {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) {
                add(touchAt(NativeTouchPhase::move, kMouseFinger,
                            {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_WINDOWEVENT:
            // As the keyboard leaves the window, SDL lets go of every key that is down and then says so,
            // among the same events: the key is still held, for another window, and that Esc is no back
            // press.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) back_ = false;
            break;
        default: break;
    }
}

void Controls::handleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    const bool down = key.type == SDL_KEYDOWN;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE: back_ |= !down; break;
        case SDLK_LEFT: left_ = down; break;
        case SDLK_RIGHT: right_ = down; break;
        case SDLK_SPACE:
            shakeHeld_ = down;
            if (down) shakeFramesLeft_ = kShortestShakeFrames;
            break;
        default: break;
    }
}

// The bars around the game's picture are like the rim of a phone: a press there touches nothing.
void Controls::handleButton(bool down, SDL_FPoint at) {
    if (down == mouseDown_ || (down && !SDL_PointInFRect(&at, &picture_))) return;
    mouseDown_ = down;
    add(touchAt(down ? NativeTouchPhase::down : NativeTouchPhase::up, kMouseFinger, at));
}

void Controls::handleFinger(const SDL_TouchFingerEvent& event) {
    const SDL_FPoint at{event.x * window_.x, event.y * window_.y};
    if (event.type == SDL_FINGERDOWN && SDL_PointInFRect(&at, &picture_)) {
        fingers_[event.fingerId] = ++lastFinger_;
    }
    const auto finger = fingers_.find(event.fingerId);
    if (finger == fingers_.end()) return;

    const NativeTouchPhase phase = event.type == SDL_FINGERDOWN ? NativeTouchPhase::down
                                   : event.type == SDL_FINGERUP ? NativeTouchPhase::up
                                                                : NativeTouchPhase::move;
    add(touchAt(phase, finger->second, at));
    if (phase == NativeTouchPhase::up) fingers_.erase(finger);
}

// A finger cannot leave the glass, so neither does a touch that is dragged onto the bars or out of the
// window.
Controls::Touch Controls::touchAt(NativeTouchPhase phase, int finger, SDL_FPoint at) const {
    const auto fraction = [](float along, float start, float length) {
        return std::clamp((along - start) / std::max(length, 1.0f), 0.0f, 1.0f);
    };
    return {phase, finger, fraction(at.x, picture_.x, picture_.w), fraction(at.y, picture_.y, picture_.h)};
}

void Controls::add(const Touch& touch) {
    const auto previous = std::ranges::find(touches_.rbegin(), touches_.rend(), touch.finger, &Touch::finger);
    if (touch.phase == NativeTouchPhase::move && previous != touches_.rend() &&
        previous->phase == touch.phase) {
        *previous = touch;
    } else {
        touches_.push_back(touch);
    }
}

Controls::Tilt Controls::nextTilt() {
    const float wanted = kFullLean * static_cast<float>(right_ - left_);
    lean_ = std::clamp(wanted, lean_ - kLeanPerFrame, lean_ + kLeanPerFrame);

    const bool shaking = shakeHeld_ || shakeFramesLeft_ > 0;
    shakeFramesLeft_ = std::max(shakeFramesLeft_ - 1, 0);
    return {lean_, -std::sqrt(1 - lean_ * lean_), shaking ? kShake : 0};
}

Controls::Frame Controls::takeFrame() {
    return {std::exchange(touches_, {}), nextTilt(), std::exchange(back_, false)};
}

void Controls::letGo() {
    touches_.clear();
    fingers_.clear();
    mouseDown_ = left_ = right_ = back_ = shakeHeld_ = false;
}

}  // namespace host
