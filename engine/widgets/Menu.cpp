/*
 * Follows one finger across the child items and keeps the item under it pressed. The finger may
 * slide from item to item, and the one pressed at the end is activated. All changes of the pressed
 * item pass through press, and letGo also ends the tracking.
 */
#include "engine/widgets/Menu.h"

namespace engine {

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    auto* menu = make<Menu>();
    for (MenuItem* item : items) menu->add(item);
    return menu;
}

Menu::Menu() {
    takeTouches(kTouchPriority, Swallow::yes);
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Tracking goes on until the finger lifts, but itemAt finds nothing while the menu is
    // disabled.
    if (!enabled) press(nullptr);
}

void Menu::setVisible(bool visible) {
    Layer::setVisible(visible);
    if (!visible) press(nullptr);
}

void Menu::stackItems(float gap) {
    // Starts at -gap because n items have n - 1 gaps. Heights 20 and 30 with gap 5 total 55, so
    // top starts at 27.5 and the centres land at 17.5 and -12.5.
    float total = -gap;
    for (const Node* item : children()) total += item->box().height + gap;
    float top = total / 2;
    for (Node* item : children()) {
        item->setPosition({0, top - item->box().height / 2});
        top -= item->box().height + gap;
    }
}

void Menu::setOpacity(int opacity) {
    Layer::setOpacity(opacity);
    for (Node* item : children()) item->setOpacity(opacity);
}

void Menu::setColor(Color color) {
    Layer::setColor(color);
    for (Node* item : children()) item->setColor(color);
}

void Menu::leaveStage() {
    // A tracking_ left on would make touchBegan refuse every later finger.
    letGo();
    Layer::leaveStage();
}

bool Menu::touchBegan(const Touch& touch) {
    MenuItem* item = tracking_ ? nullptr : itemAt(touch.location);
    if (!item) return false;
    tracking_ = true;
    press(item);
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    if (tracking_) press(itemAt(touch.location));
}

void Menu::touchEnded(const Touch&) {
    // No fresh hit test: a grid that scrolled has dropped its item, and must not pick another.
    MenuItem* item = pressed_;
    // Must be read before letGo clears the pressed flag. An item disabled or hidden under the
    // finger has already lost that flag, though pressed_ still refers to it.
    const bool fires = item && item->isPressed() && item->wouldTakeTouch();
    letGo();
    if (fires) item->activate();
}

void Menu::touchCancelled(const Touch&) {
    letGo();
}

// The first match in child order wins; children that are no menu items are passed over.
MenuItem* Menu::itemAt(Point location) const {
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->wouldTakeTouch() && item->hitRect().contains(item->fromWindow(location)))
            return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (pressed_) pressed_->setPressed(false);
    pressed_ = item;
    if (pressed_) pressed_->setPressed(true);
}

void Menu::letGo() {
    tracking_ = false;
    press(nullptr);
}

}  // namespace engine
