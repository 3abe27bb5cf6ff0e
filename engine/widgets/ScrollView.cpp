/*
 * Scrolls by moving the container inside the view. Touches move it at once and add up their steps
 * in draggedThisFrame_, which update() blends into a speed once a frame. Lifting the finger hands
 * over to update(), which coasts on that speed and pulls the content back from beyond an end until
 * both have nearly died away. Both paths move the content through setContentOffset, which does not
 * clamp, so they can pass an end.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kGlide = 0.95f;          // share of its speed that the content keeps each frame
constexpr float kGlideBeyondEnd = 0.6f;  // the same past an end
constexpr float kDragBeyondEnd = 0.4f;   // how much it still follows the finger there
constexpr float kSpringBack = 0.2f;      // share of the overshoot that is taken back each frame
constexpr float kSpeedMemory = 0.5f;     // a finger that rests before it lifts throws nothing
constexpr float kStandstill = 0.1f;

}  // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    return makeScrollView<ScrollView>(viewSize, container);
}

ScrollView::ScrollView() {
    takeTouches(0, Swallow::no);
    setContainer(nullptr);
}

void ScrollView::setContainer(Node* container) {
    removeChild(container_);
    container_ = add(container ? container : Layer::create());
    container_->setAnchor({0, 0});
}

void ScrollView::setContentOffset(Point offset) {
    container_->setPosition(offset);
    didScroll();
}

// The slack is negative where the content is larger than the view. In a view 300 high, content of
// 1000 may rest from -700 to 0, while content of 100 rests only at 200, its top at the view's top.
Point ScrollView::nearestRest(Point offset) const {
    const Point slack = size().at(1, 1) - container_->box().size().at(1, 1);
    return glm::clamp(offset, Point{glm::min(slack.x, 0.0f), slack.y}, Point{0, glm::max(slack.y, 0.0f)});
}

Point ScrollView::alongDirection(Point vector) const {
    return {direction_ == Direction::vertical ? 0 : vector.x,
            direction_ == Direction::horizontal ? 0 : vector.y};
}

bool ScrollView::touchBegan(const Touch& touch) {
    // A second finger is refused while one drags.
    if (dragging_ || !isInSight() || !contentRect().contains(fromWindow(touch.location))) return false;
    dragging_ = true;
    coasting_ = false;
    velocity_ = draggedThisFrame_ = {};
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (!dragging_) return;
    Point step = alongDirection(fromWindow(touch.location) - fromWindow(touch.previous));
    if (alongDirection(nearestRest(contentOffset()) - contentOffset()) != Point{}) step *= kDragBeyondEnd;
    draggedThisFrame_ += step;
    setContentOffset(contentOffset() + step);
}

void ScrollView::touchEnded(const Touch&) {
    coasting_ = std::exchange(dragging_, false);
}

void ScrollView::touchCancelled(const Touch& touch) {
    // Only the speed is dropped. A drag still turns into coasting, so content let go beyond an end
    // springs back.
    velocity_ = {};
    ScrollView::touchEnded(touch);
}

void ScrollView::enterStage() {
    Layer::enterStage();
    startUpdates();
}

void ScrollView::leaveStage() {
    // A touch whose end does not arrive here would otherwise make touchBegan refuse later ones.
    dragging_ = false;
    Layer::leaveStage();
}

void ScrollView::update() {
    // A resting finger adds nothing, so a speed of 8 falls to 4, 2 and 1 in the next frames.
    if (dragging_) velocity_ = glm::mix(std::exchange(draggedThisFrame_, {}), velocity_, kSpeedMemory);
    if (!coasting_) return;

    const Point offset = contentOffset() + velocity_;
    const Point overshoot = alongDirection(offset - nearestRest(offset));
    velocity_ *= overshoot == Point{} ? kGlide : kGlideBeyondEnd;
    coasting_ = glm::length(velocity_) > kStandstill || glm::length(overshoot) > kStandstill;
    // The last step takes back the whole overshoot, so the content stops exactly at its end.
    setContentOffset(offset - overshoot * (coasting_ ? kSpringBack : 1.0f));
}

void ScrollView::render(Renderer& renderer, const Transform& parentToTarget) {
    if (!isVisible()) return;
    const auto outer = renderer.clipTo(transformed(parentToTarget * transformToParent(), contentRect()));
    Layer::render(renderer, parentToTarget);
    renderer.restoreClip(outer);
}

}  // namespace engine
