// The stack of scenes and the frame loop that plays the top one.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"

namespace engine {

class Stage {
public:
    /// The surface in pixels. The window is that large too, until it is given a size in points.
    void setSurfaceSize(Size pixels);
    Size surfaceSize() const { return surface_; }
    /// The design resolution: these points fill the whole surface.
    void setWindowSize(Size points) { window_ = points; }
    Size windowSize() const { return window_; }
    Point pixelToWindow(Point pixel) const;
    Point windowToPixel(Point point) const;

    /// These change the stack at once and the stage at the next frame, so several work from one
    /// callback. A covered scene waits; a popped or replaced one is cleaned up. The last scene
    /// cannot be popped, and a null scene is passed over.
    void push(Scene* scene, Transition transition = {});
    void pop();
    void replace(Scene* scene, Transition transition = {});
    /// The scene on the stage; during a transition, the incoming one.
    Scene* runningScene() const { return running_; }
    std::size_t depth() const { return stack_.size(); }

    /// One frame: pending scene change, actions, updates, timers, drawing. While paused it only draws.
    void runFrame();
    /// A host that steps by hand can leave out the drawing, and ask for it when it wants to look.
    void setPaintsFrames(bool paints) { paintsFrames_ = paints; }
    void paint();

    /// Cancels touches, stops time and copies the render textures to safety, because a host may
    /// lose its GL context while paused. The context must still be current.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    /// False from a change of the stack until the stage has followed it and any transition is over.
    bool acceptsInput() const { return running_ && !paused_ && !stackChanged_ && !oldPicture_; }

    void forEachNode(const std::function<void(Node&)>& function) const;
    /// Takes every scene off the stage and the stack.
    void clear();

private:
    void followStack();
    void advanceTransition();
    void endTransition();

    Size surface_;
    Size window_;
    bool paused_ = false;
    bool paintsFrames_ = true;

    std::vector<Ref<Scene>> stack_;
    std::vector<Ref<Scene>> dropped_;
    Ref<Scene> running_;
    bool stackChanged_ = false;
    Transition pendingTransition_;

    Transition transition_;
    Ref<Node> oldPicture_;  // set for as long as a transition runs
    double transitionTime_ = 0;
};

inline Stage& stage() {
    return service<Stage>();
}

inline Size windowSize() {
    return stage().windowSize();
}

}  // namespace engine
