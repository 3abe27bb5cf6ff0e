/*
 * Keeps a tree of nodes in step: where each one lies, in what order it draws, and whether it is on
 * the stage. A parent holds references to its children, while a child has a plain pointer back,
 * which is reset when the parent dies. Stage calls run from parent to children over a copied list
 * and check the flags at each step, since overrides may change the tree in between.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

Node::~Node() {
    for (Node* child : children_) child->parent_ = nullptr;
}

Transform Node::transformToParent() const {
    Point across{scale_.x, 0};
    Point up{0, scale_.y};
    if (rotation_ != 0) {
        // Whole turns go first: an angle may be any size, and single precision would lose the rest.
        const float angle = glm::radians(std::fmod(rotation_, 360.0f));
        // At 90 degrees this gives (0, -1): the node's right points down, which is clockwise with
        // y up.
        across = Point{std::cos(angle), -std::sin(angle)} * scale_.x;
        up = Point{std::sin(angle), std::cos(angle)} * scale_.y;
    }
    const Point pivot = size_.at(anchor_.x, anchor_.y);
    // Puts the pivot on the parent's origin. For a 100 by 50 node at scale 2 with a centred anchor
    // this is (-100, -50); placing by corner adds (50, 25), so it still grows about its centre.
    Point origin = -(across * pivot.x + up * pivot.y);
    if (placedByCorner_) origin += pivot;
    origin += position_;
    return {across.x, across.y, 0, up.x, up.y, 0, origin.x, origin.y, 1};
}

Transform Node::transformToWindow() const {
    return parent_ ? parent_->transformToWindow() * transformToParent() : transformToParent();
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
}

void Node::setFade(int opacity) {
    setOpacity(opacity);
    if (drawsItself()) return;
    for (Node* child : children_) child->setFade(opacity);
}

Node* Node::childWithTag(int tag) const {
    const auto child = std::ranges::find(children_, tag, [](const Node* node) { return node->tag_; });
    return child == children_.end() ? nullptr : child->get();
}

void Node::adopt(Node* child, int z) {
    if (!child) return;
    if (child->parent_) child->parent_->removeChild(child);
    child->parent_ = this;
    child->z_ = z;
    insertByZ(child);
    if (!onStage_) return;
    child->enterStage();
    // Entering set the flag, but this node's own transition is already over, so the child must
    // hear of it now. Testing the child's flag avoids telling it twice.
    if (!awaitsTransition_ && child->awaitsTransition_) child->transitionFinished();
}

void Node::insertByZ(Node* child) {
    const auto zOf = [](const Node* node) { return node->z_; };
    // Lands behind its equals: a 0 added to 0, 0, 1 goes just before the 1.
    children_.emplace(std::ranges::upper_bound(children_, child->z_, {}, zOf), child);
}

void Node::removeChild(Node* child, CleanUp cleanUp) {
    if (!child || child->parent_ != this) return;
    // The child leaves while parent_ is still set, so its leaveStage can still reach the parent.
    if (child->onStage_) child->leaveStage();
    if (cleanUp == CleanUp::yes) child->cleanUp();
    if (child->parent_ != this) return;  // it moved away by itself as it left
    child->parent_ = nullptr;
    std::erase(children_, child);
}

void Node::removeAllChildren() {
    forEachChild([this](Node& child) { removeChild(&child); });
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->insertByZ(this);
}

/// Walks a copy, because the game's overrides add and remove children as they are called.
template <class Function>
void Node::forEachChild(Function function) {
    for (Node* child : std::vector<Node*>(children_.begin(), children_.end())) {
        if (child->parent_ == this) function(*child);
    }
}

void Node::cleanUp() {
    agenda_.clear();
    for (Node* child : children_) child->cleanUp();
}

void Node::enterStage() {
    onStage_ = true;
    awaitsTransition_ = true;
    registerForInput();
    forEachChild([this](Node& child) {
        // A child added by an override during this walk has already entered through adopt, because
        // onStage_ was set first.
        if (onStage_ && !child.onStage_) child.enterStage();
    });
}

void Node::transitionFinished() {
    awaitsTransition_ = false;
    forEachChild([](Node& child) {
        if (child.awaitsTransition_) child.transitionFinished();
    });
}

void Node::leaveStage() {
    onStage_ = false;
    awaitsTransition_ = false;
    forEachChild([](Node& child) {
        if (child.onStage_) child.leaveStage();
    });
}

void Node::render(Renderer& renderer, const Transform& parentToTarget) {
    if (!visible_) return;
    const Transform toTarget = parentToTarget * transformToParent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->render(renderer, toTarget);
    draw(renderer, toTarget);
    for (; child != children_.end(); ++child) (*child)->render(renderer, toTarget);
}

}  // namespace engine
