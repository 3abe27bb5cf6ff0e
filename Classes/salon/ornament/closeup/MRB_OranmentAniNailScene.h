// Level 6's close-up: one claw on its furry toe, mirrored if it is from the right half of the paw.
#pragma once

#include "Classes/salon/ornament/closeup/NailCloseUp.h"

class MRB_OranmentAniNailScene : public NailCloseUp {
public:
    /// For the toe in `selectedNailIndex`, which the overview has parked.
    static Scene* scene();
    static MRB_OranmentAniNailScene* create() { return build<MRB_OranmentAniNailScene>(); }
    MRB_OranmentAniNailScene();
    bool init();
};
