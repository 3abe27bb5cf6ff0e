// The dialog that offers to put a shortcut to the game on the home screen.
#pragma once

#include "Classes/Prelude.h"

class QBAddShortcutLayer : public Layer {
public:
    static QBAddShortcutLayer* create() { return build<QBAddShortcutLayer>(); }
    static Scene* scene();
    bool init();

private:
    void menuCloseCallback() { removeFromParent(); }
    void menuDoneCallback();
};
