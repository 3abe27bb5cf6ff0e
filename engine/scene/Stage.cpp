/*
 * Changes of the scene stack only set a flag; the next unpaused frame brings the running scene in
 * line with the top of the stack. Popped and replaced scenes wait in dropped_ until the old scene
 * has left, and are then cleaned up. A transition lasts as long as oldPicture_ is set: the new
 * scene is already live on the stage while a still stands for the old one. Objects are swept at
 * the end of the frame, after any painting.
 */
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mailbox.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Walks the child lists in place, so the function must not add or remove nodes.
void walk(Node& node, const std::function<void(Node&)>& function) {
    function(node);
    for (Node* child : node.children()) walk(*child, function);
}

/// The outgoing scene shows as a still, so none of its timers can disturb the scene that follows.
Node* stillOf(Scene& scene, Size window) {
    auto* still = RenderTexture::create({std::ceil(window.width), std::ceil(window.height)});
    still->setPosition(still->sprite()->size().center());
    still->clear({0, 0, 0, 255});
    still->paint({&scene});
    return still;
}

}  // namespace

void Stage::setSurfaceSize(Size pixels) {
    surface_ = pixels;
    if (window_ == Size{}) window_ = pixels;
}

Point Stage::pixelToWindow(Point pixel) const {
    // With a 960 by 640 surface and a 480 by 320 window, pixel (240, 160) becomes (120, 240), as
    // pixel rows count down and points count up.
    return {pixel.x * window_.width / surface_.width,
            (surface_.height - pixel.y) * window_.height / surface_.height};
}

Point Stage::windowToPixel(Point point) const {
    return {point.x * surface_.width / window_.width,
            surface_.height - point.y * surface_.height / window_.height};
}

void Stage::push(Scene* scene, Transition transition) {
    if (!scene) return;
    stack_.emplace_back(scene);
    stackChanged_ = true;
    // Of several changes before the next frame, the last one's transition counts.
    pendingTransition_ = transition;
}

void Stage::pop() {
    if (stack_.size() < 2) return;
    dropped_.push_back(std::move(stack_.back()));
    stack_.pop_back();
    stackChanged_ = true;
    pendingTransition_ = {};
}

void Stage::replace(Scene* scene, Transition transition) {
    if (scene && !stack_.empty()) {
        dropped_.push_back(std::move(stack_.back()));
        stack_.pop_back();
    }
    push(scene, transition);
}

void Stage::runFrame() {
    deliverMail();
    if (!paused_) {
        if (stackChanged_) followStack();
        Agenda::advanceAll();
        if (oldPicture_) advanceTransition();
    }
    if (paintsFrames_) paint();
    Object::sweep();
}

void Stage::followStack() {
    // Finishes the running transition first, so that its scene hears transitionFinished before it
    // leaves.
    if (oldPicture_) endTransition();
    input().cancelTouches();
    stackChanged_ = false;

    Scene* next = stack_.back();
    Scene* previous = running_;
    if (previous && previous != next) {
        if (pendingTransition_.kind != Transition::Kind::cut) {
            // Painted before leaveStage, whose overrides may alter what the scene shows.
            oldPicture_ = stillOf(*previous, window_);
            transition_ = pendingTransition_;
            transitionTime_ = 0;
        }
        previous->leaveStage();
    }
    for (Scene* scene : std::exchange(dropped_, {})) scene->cleanUp();
    // A scene pushed and popped again before the next frame ends here: it is cleaned up without
    // having entered.
    if (previous == next) return;

    running_ = next;
    next->enterStage();
    if (!oldPicture_) next->transitionFinished();
}

void Stage::advanceTransition() {
    transitionTime_ += kFrameSeconds;
    if (hasElapsed(transitionTime_, transition_.seconds)) endTransition();
}

void Stage::endTransition() {
    // Cleared first, so that the callback already finds the transition over.
    oldPicture_ = nullptr;
    running_->transitionFinished();
}

void Stage::paint() {
    renderer().beginFrame(surface_, window_);
    if (oldPicture_) {
        const auto progress = static_cast<float>(transitionTime_ / transition_.seconds);
        transition_.draw(renderer(), *oldPicture_, *running_, progress);
    } else if (running_) {
        running_->render(renderer(), translation({}));
    }
    renderer().endFrame();
}

void Stage::pause() {
    if (std::exchange(paused_, true)) return;
    input().cancelTouches();
    renderer().preserveTargets();
}

void Stage::resume() {
    if (std::exchange(paused_, false)) renderer().forgetPreservedTargets();
}

void Stage::forEachNode(const std::function<void(Node&)>& function) const {
    if (running_) walk(*running_, function);
}

void Stage::clear() {
    input().cancelTouches();
    if (running_) running_->leaveStage();
    running_ = nullptr;
    oldPicture_ = nullptr;
    stack_.clear();
    dropped_.clear();
    stackChanged_ = false;
}

}  // namespace engine
