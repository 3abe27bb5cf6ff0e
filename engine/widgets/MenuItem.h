// A picture button. It takes no touches itself: the menu that holds it does.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Sprite.h"

namespace engine {

class MenuItem : public Node, public Touchable {
public:
    /// Called with the item, or with nothing: `{this, &Title::clickPlay}`.
    using Handler = Callback<MenuItem*>;

    static MenuItem* create(std::string_view normal, std::string_view pressed, Handler handler);
    static MenuItem* create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                            Handler handler);
    /// From sprites, such as frames of a sheet. Without a pressed picture the normal one stays.
    static MenuItem* create(Sprite* normal, Sprite* pressed, Handler handler);
    MenuItem();

    /// The item has the size of its normal picture. The pictures are its children, at z 0.
    void setNormalImage(Sprite* image);
    void setPressedImage(Sprite* image);
    void setDisabledImage(Sprite* image);
    void setNormalImage(std::string_view file) { setNormalImage(Sprite::create(file)); }
    void setPressedImage(std::string_view file) { setPressedImage(Sprite::create(file)); }
    void setDisabledImage(std::string_view file) { setDisabledImage(Sprite::create(file)); }
    Sprite* normalImage() const { return normal_; }

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    void activate() { handler_(this); }

    bool isEnabled() const { return enabled_; }
    /// Disabling or hiding an item also takes it from under the finger.
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed);

    void setOpacity(int opacity) override;
    void setColor(Color color) override;
    std::string_view imageName() const override { return normal_ ? normal_->imageName() : ""; }
    bool wouldTakeTouch() const override;
    Rect hitRect() const override { return contentRect(); }

private:
    void replaceImage(Ref<Sprite>& slot, Sprite* image);
    void showState();

    Ref<Sprite> normal_;
    Ref<Sprite> pressedImage_;
    Ref<Sprite> disabled_;
    Handler handler_;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace engine
