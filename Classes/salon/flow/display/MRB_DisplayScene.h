// The result display of the two spas and the two ornament levels.
#pragma once

#include "Classes/salon/flow/display/ResultDisplay.h"

class MRB_DisplayScene : public ResultDisplay {
public:
    /// Set `lastPassedLevel` first: it picks the background. The nodes move over from the level as they are.
    static Scene* scene(Node* levelNode, RenderTexture* texture, Node* extraNode);
    static MRB_DisplayScene* create() { return build<MRB_DisplayScene>(); }
    bool init();

private:
    void loadCB();
};
