// A window onto a larger container that a finger drags, with inertia and a bounce at the ends.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView : public Layer {
public:
    enum class Direction { horizontal, vertical, both };

    /// It takes touches at priority 0 without swallowing them. Call `takeTouches` for another.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    /// As large as the window, with an empty container; `setSize` sets the size of the view.
    ScrollView();

    /// What scrolls. Its size is the size of the content; null gives a new empty one.
    Node* container() const { return container_; }
    void setContainer(Node* container);
    void setDirection(Direction direction) { direction_ = direction; }

    /// Where the container's lower left corner is in the view. Content shorter than the view
    /// rests at the top left.
    Point contentOffset() const { return container_->position(); }
    void setContentOffset(Point offset);
    bool isDragging() const { return dragging_; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void enterStage() override;
    void leaveStage() override;
    void update() override;
    void render(Renderer& renderer, const Transform& parentToTarget) override;

protected:
    /// Called after each change of the offset.
    virtual void didScroll() {}

private:
    Point nearestRest(Point offset) const;
    Point alongDirection(Point vector) const;

    Ref<Node> container_;
    Direction direction_ = Direction::both;
    bool dragging_ = false;
    bool coasting_ = false;
    Point velocity_{};  // points a frame
    Point draggedThisFrame_{};
};

template <class Kind>
Kind* makeScrollView(Size viewSize, Node* container) {
    auto* view = make<Kind>();
    view->setSize(viewSize);
    view->setContainer(container);
    return view;
}

}  // namespace engine
