// Level 2's close-up: one nail on its finger.
#pragma once

#include "Classes/salon/ornament/closeup/NailCloseUp.h"

class MRB_OranmentNailScene : public NailCloseUp {
public:
    /// For the toe in `selectedNailIndex`, which the overview has parked.
    static Scene* scene();
    static MRB_OranmentNailScene* create() { return build<MRB_OranmentNailScene>(); }
    MRB_OranmentNailScene();
    bool init();
};
