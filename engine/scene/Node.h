// A place in the scene graph: a transform, children, and things that happen to it over time.
#pragma once

#include <string_view>
#include <vector>

#include "engine/actions/Agenda.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/input/Responder.h"

namespace engine {

class Renderer;

/// Whether taking a node out of the graph also ends the actions, timers and updates of its subtree.
enum class CleanUp { no, yes };

class Node : public Object, public Responder {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }

    // --- Place. Rotation is in degrees, clockwise; the anchor is a fraction of the size. ---
    Point position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Point position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    virtual void setSize(Size size) { size_ = size; }

    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    /// As for layers: the position is the lower left corner, and the anchor is only the pivot.
    bool isPlacedByCorner() const { return placedByCorner_; }
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }

    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    // --- Spaces. A node's own space has its origin at the lower left corner of its content. ---
    Transform transformToParent() const;
    Transform transformToWindow() const;
    Point toWindow(Point own) const { return transformed(transformToWindow(), own); }
    Point fromWindow(Point window) const { return transformed(inverted(transformToWindow()), window); }
    /// A point of this node's space, as `other` sees it.
    Point toNode(const Node* other, Point own) const { return other->fromWindow(toWindow(own)); }
    /// The content rectangle in its own space, and its upright bounds in the parent's and the window's.
    Rect contentRect() const { return Rect::of(size_); }
    Rect box() const { return transformed(transformToParent(), contentRect()); }
    Rect boxInWindow() const { return transformed(transformToWindow(), contentRect()); }

    // --- Look. Opacity (0 to 255) and colour stay on the node they are set on. ---
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// It and all its ancestors are visible.
    bool isInSight() const { return visible_ && (!parent_ || parent_->isInSight()); }
    int opacity() const { return opacity_; }
    virtual void setOpacity(int opacity);
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }
    /// What the fade actions set: a node that draws nothing itself passes it on to its children.
    void setFade(int opacity);
    /// The file or frame that it shows, as the game named it; empty if none.
    virtual std::string_view imageName() const { return {}; }

    // --- Family. Children are kept, drawn and entered by z, then by arrival. ---
    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* childWithTag(int tag) const;
    template <class T>
    T* childWithTag(int tag) const {
        return dynamic_cast<T*>(childWithTag(tag));
    }

    /// Returns the child. One that has a parent leaves it first, with clean-up; null is passed over.
    template <class T>
    T* add(T* child, int z = 0) {
        adopt(child, z);
        return child;
    }
    template <class T>
    T* add(const Ref<T>& child, int z = 0) {
        return add(child.get(), z);
    }
    template <class T>
    T* add(T* child, int z, int tag) {
        if (child) child->setTag(tag);
        return add(child, z);
    }
    void removeChild(Node* child, CleanUp cleanUp = CleanUp::yes);
    void removeAllChildren();
    /// With clean-up. Does nothing without a parent.
    virtual void removeFromParent();

    int z() const { return z_; }
    /// Counts as a new arrival among its equals. Negative z draws before the parent.
    void setZ(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- Time. All of it waits while the node is off the stage. ---
    void run(ActionPtr action, int tag = kNoTag) { agenda_.run(*this, std::move(action), tag); }
    void stopAction(int tag) { agenda_.stopAction(tag); }
    void stopActions() { agenda_.stopActions(); }
    bool hasActions() const { return agenda_.hasActions(); }

    /// Timers take a lambda or a member function of this node: `every(4.0, "shower", &Spa::splash)`.
    /// A timer is known by its name; starting it again only changes its interval.
    template <class Function>
    void every(double seconds, std::string_view name, Function function) {
        agenda_.startTimer(name, seconds, Agenda::Repeats::yes, bindToSelf(std::move(function)));
    }
    template <class Function>
    void after(double seconds, std::string_view name, Function function) {
        agenda_.startTimer(name, seconds, Agenda::Repeats::no, bindToSelf(std::move(function)));
    }
    void stopTimer(std::string_view name) { agenda_.stopTimer(name); }
    void stopTimers() { agenda_.stopTimers(); }

    /// `update` is then called once a frame, in the order in which nodes asked for it.
    void startUpdates() { agenda_.startUpdates(); }
    void stopUpdates() { agenda_.stopUpdates(); }
    virtual void update() {}

    /// Ends the actions, timers and updates of the whole subtree.
    void cleanUp();

    // --- Stage. An override calls its base, which passes the call on to the children. ---
    bool isOnStage() const { return onStage_; }
    virtual void enterStage();
    /// Comes after the transition, or right after entering when there was none.
    virtual void transitionFinished();
    virtual void leaveStage();

    /// Draws the node and its children into the renderer's present target.
    virtual void render(Renderer& renderer, const Transform& parentToTarget);

protected:
    ~Node() override;

    virtual bool drawsItself() const { return false; }
    virtual void draw(Renderer&, const Transform& /*toTarget*/) {}

private:
    friend class Agenda;

    void adopt(Node* child, int z);
    void insertByZ(Node* child);
    template <class Function>
    void forEachChild(Function function);

    template <class Owner, class Result>
    std::function<void()> bindToSelf(Result (Owner::*method)()) {
        return std::bind_front(method, static_cast<Owner*>(this));
    }
    std::function<void()> bindToSelf(std::function<void()> function) { return function; }

    Point position_{};
    Point anchor_{};
    Point scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    bool placedByCorner_ = false;

    bool visible_ = true;
    int opacity_ = 255;
    Color color_;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    int z_ = 0;
    int tag_ = kNoTag;

    bool onStage_ = false;
    bool awaitsTransition_ = false;
    Agenda agenda_;
};

}  // namespace engine
