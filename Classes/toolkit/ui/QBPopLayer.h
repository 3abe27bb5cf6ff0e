// The modal layer under every hint, question and chooser. It takes each touch before the screen
// behind it does; its own menus, which enter after it, still come first.
#pragma once

#include "Classes/Prelude.h"

class PopLayerCloseDelegate {
public:
    virtual void closeView(Node* node) = 0;

protected:
    ~PopLayerCloseDelegate() = default;
};

namespace QBUI {

/// The pictures of a ready-made dialog with a title bar. Any of them may be left empty.
struct PopDialog {
    std::string_view background;
    Node* scene = nullptr;  ///< if given, the background goes there and fills the window
    std::string_view title;
    std::string_view leftNormal, leftPressed;
    std::string_view rightNormal, rightPressed;
    std::string_view icon;
};

/// Fully transparent until it is given an opacity.
class QBPopLayer : public ColorLayer, public PopLayerCloseDelegate {
public:
    static QBPopLayer* create(std::initializer_list<Node*> children = {});
    static QBPopLayer* create(const PopDialog& dialog);
    bool initWithChildren(std::initializer_list<Node*> children);

    /// On at first: any touch closes it.
    bool getIsSelfDismiss() const { return isSelfDismiss; }
    void setIsSelfDismiss(bool dismisses) { isSelfDismiss = dismisses; }
    /// It is removed together with the layer, wherever it is.
    Sprite* getBackgroundSprite() const { return backgroundSprite; }
    void setBackgroundSprite(Sprite* sprite) { backgroundSprite = sprite; }
    /// Kept for the owner; the layer takes touches everywhere.
    Rect getTouchFrame() const { return touchFrame; }
    void setTouchFrame(Rect frame) { touchFrame = frame; }
    Rect getUnTouchFrame() const { return unTouchFrame; }
    void setUnTouchFrame(Rect frame) { unTouchFrame = frame; }
    /// Called with the layer as it enters and leaves the stage. Each carries its own target.
    const Callback<Node*>& getOnEnterSelector() const { return onEnterSelector; }
    void setOnEnterSelector(Callback<Node*> selector) { onEnterSelector = std::move(selector); }
    const Callback<Node*>& getOnExitSelector() const { return onExitSelector; }
    void setOnExitSelector(Callback<Node*> selector) { onExitSelector = std::move(selector); }

    Sprite* setTitleBackground(std::string_view imageFile);
    /// On the title bar; does nothing without one.
    void setIcon(std::string_view imageFile);

    void removeFromParent() override;
    void closeView(Node*) override { removeFromParent(); }
    void goBackCallBack() { removeFromParent(); }

    bool touchBegan(const Touch& touch) override;
    void enterStage() override;
    void leaveStage() override;

protected:
    void dressAs(const PopDialog& dialog);
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    void addTitleButton(std::string_view normal, std::string_view pressed, bool onTheLeft);

    bool isSelfDismiss = true;
    Weak<Sprite> backgroundSprite;
    Ref<Sprite> titleBackgroundSprite;
    Ref<Sprite> iconSprite;
    Rect touchFrame;
    Rect unTouchFrame;
    Callback<Node*> onEnterSelector;
    Callback<Node*> onExitSelector;
};

}  // namespace QBUI
