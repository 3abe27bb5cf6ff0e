// Level 6's overview: the pet's paw on its cushion, with claws to shape, stickers and an anklet.
#pragma once

#include "Classes/salon/ornament/overview/OrnamentOverview.h"

class MRB_OranamentAniFootScene : public OrnamentOverview {
public:
    static Scene* scene();
    static MRB_OranamentAniFootScene* create() { return build<MRB_OranamentAniFootScene>(); }
    MRB_OranamentAniFootScene();
    bool init();

private:
    void addCategoryRow();
    void changeNailShape(int shape) override;

    Ref<Layer> backdropLayer;
};
