// Level 2's overview: five nails to shape, with tattoos, rings and an anklet.
#pragma once

#include "Classes/salon/ornament/overview/OrnamentOverview.h"

class RingBox;

class MRB_OranmentFootScene : public OrnamentOverview {
public:
    static Scene* scene();
    static MRB_OranmentFootScene* create() { return build<MRB_OranmentFootScene>(); }
    MRB_OranmentFootScene();
    bool init();

private:
    Sprite* cellIcon(const Category& category, int index) override;
    void selectToolMenuItemMenuCallFunc(MenuItem* button) override;
    void pick(Ornament ornament, int number) override;
    void clickUndoButton() override;
    void OnNextMenuClick() override;

    RingBox* ringBox = nullptr;
};
