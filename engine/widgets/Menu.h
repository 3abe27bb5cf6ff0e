// A layer of menu items that follows one finger at a time and fires the item it lets go of.
#pragma once

#include <initializer_list>

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

class Menu : public Layer {
public:
    /// It swallows touches at this priority. Call `takeTouches` for another.
    static constexpr int kTouchPriority = -128;

    /// At (0, 0). More items can be added as children.
    static Menu* create(std::initializer_list<MenuItem*> items = {});
    Menu();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Stacks the items, first on top, around the menu's origin.
    void stackItems(float gap = 5);

    void setVisible(bool visible) override;
    void setOpacity(int opacity) override;
    void setColor(Color color) override;
    void leaveStage() override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    MenuItem* itemAt(Point location) const;
    void press(MenuItem* item);
    void letGo();

    bool enabled_ = true;
    bool tracking_ = false;
    Ref<MenuItem> pressed_;
};

}  // namespace engine
