/*
 * Holds up to three pictures as children and shows the one that fits the enabled and pressed
 * flags. The menu sets the pressed flag as the finger moves and calls activate when it lifts.
 * Every change of a picture or flag runs through showState, so exactly one picture is visible once
 * a normal one is set.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/widgets/Menu.h"

namespace engine {

MenuItem* MenuItem::create(std::string_view normal, std::string_view pressed, Handler handler) {
    return create(Sprite::create(normal), Sprite::create(pressed), std::move(handler));
}

MenuItem* MenuItem::create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                           Handler handler) {
    MenuItem* item = create(normal, pressed, std::move(handler));
    item->setDisabledImage(disabled);
    return item;
}

MenuItem* MenuItem::create(Sprite* normal, Sprite* pressed, Handler handler) {
    auto* item = make<MenuItem>();
    item->setNormalImage(normal);
    item->setPressedImage(pressed);
    item->setHandler(std::move(handler));
    return item;
}

MenuItem::MenuItem() {
    setAnchor({0.5f, 0.5f});
}

void MenuItem::setNormalImage(Sprite* image) {
    replaceImage(normal_, image);
    // Without a picture the item keeps its last size, and so its hit area.
    if (image) setSize(image->size());
}

void MenuItem::setPressedImage(Sprite* image) {
    replaceImage(pressedImage_, image);
}

void MenuItem::setDisabledImage(Sprite* image) {
    replaceImage(disabled_, image);
}

// Takes the old picture out of the children before its slot is reused. The anchor at the corner
// makes the picture cover the item from its origin, and showState then hides it if another is due.
void MenuItem::replaceImage(Ref<Sprite>& slot, Sprite* image) {
    removeChild(slot);
    slot = add(image);
    if (image) image->setAnchor({0, 0});
    showState();
}

void MenuItem::showState() {
    // Disabled comes before pressed. A disabled item without a picture for it gives null here, and
    // the loop then shows the normal one.
    Sprite* wanted = !enabled_ ? disabled_ : pressed_ ? pressedImage_ : normal_;
    for (Sprite* image : {normal_.get(), pressedImage_.get(), disabled_.get()}) {
        if (image) image->setVisible(image == (wanted ? wanted : normal_.get()));
    }
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Called even if the item was not pressed, because setPressed also refreshes the picture.
    setPressed(pressed_ && enabled);
}

void MenuItem::setVisible(bool visible) {
    Node::setVisible(visible);
    setPressed(pressed_ && visible);
}

void MenuItem::setPressed(bool pressed) {
    pressed_ = pressed;
    showState();
}

void MenuItem::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (Sprite* image : {normal_.get(), pressedImage_.get(), disabled_.get()}) {
        if (image) image->setOpacity(opacity);
    }
}

void MenuItem::setColor(Color color) {
    Node::setColor(color);
    for (Sprite* image : {normal_.get(), pressedImage_.get(), disabled_.get()}) {
        if (image) image->setColor(color);
    }
}

// The menu must be the direct parent: an item inside another node within a menu takes no touch.
bool MenuItem::wouldTakeTouch() const {
    const auto* menu = dynamic_cast<const Menu*>(parent());
    return enabled_ && isInSight() && menu && menu->isEnabled();
}

}  // namespace engine
