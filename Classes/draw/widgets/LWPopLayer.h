// The modal layers that hold a picker: they dim the screen and swallow every touch.
#pragma once

#include "Classes/Prelude.h"

namespace PalvokDraw {

class LWPopLayer : public Layer {
public:
    bool initWithWidthAndHeight(float width, float height);

    Node* getSubNode() const { return subNode; }
    /// The content, in the middle.
    virtual void setSubNode(Node* node);
    ColorLayer* getMaskLayer() const { return maskLayer; }

    virtual void show(bool animated);
    /// With `remove` it leaves its parent once it is hidden.
    virtual void hide(bool animated, bool remove);

    /// A mark for the owner's use.
    bool getBAnimating() const { return bAnimating; }
    void setBAnimating(bool animating) { bAnimating = animating; }

    bool touchBegan(const Touch&) override { return true; }

protected:
    ~LWPopLayer() override { pictures().purgeUnused(); }

    static constexpr float kSeconds = 0.4f;
    Point restingPlace() const { return size().center() - subNode->size().center(); }

private:
    void dimTo(int opacity, bool animated);
    void hiddenAnimationDone() { removeFromParent(); }

    Ref<Node> subNode;
    Ref<ColorLayer> maskLayer;
    bool bAnimating = false;
};

/// Its content drops in from above with a bounce, and slides back up.
class LWDropDownPopLayer : public LWPopLayer {
public:
    static LWDropDownPopLayer* create(float width, float height);

    void setSubNode(Node* node) override;
    void show(bool animated) override;
    void hide(bool animated, bool remove) override;
    /// Called as it starts to hide.
    void setWillHideTarget(Callback<LWPopLayer*> callback) { willHide = std::move(callback); }

private:
    Callback<LWPopLayer*> willHide;
};

}  // namespace PalvokDraw
