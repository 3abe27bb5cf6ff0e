// A menu that lets its touches pass on to the handlers behind it. It holds the cells of a grid.
#pragma once

#include "Classes/Prelude.h"

class QBMenu : public Menu {
public:
    static QBMenu* createWithArray(const std::vector<MenuItem*>& items) {
        auto* menu = make<QBMenu>();
        menu->takeTouches(kTouchPriority, Swallow::no);
        for (MenuItem* item : items) menu->add(item);
        return menu;
    }
};
