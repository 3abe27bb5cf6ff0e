// The result display of the microscope level.
#pragma once

#include "Classes/salon/flow/display/PatientDisplay.h"

// Adds only its own entry points to the patient display: `scene` creates the display and stages
// the given nodes on it.
class MRB_MicroscopeDisplayScene : public PatientDisplay {
public:
    static MRB_MicroscopeDisplayScene* create() { return build<MRB_MicroscopeDisplayScene>(); }
    static Scene* scene(Node* levelNode, RenderTexture* texture, Node* patient) {
        return create()->stageWith(levelNode, texture, patient);
    }
};
