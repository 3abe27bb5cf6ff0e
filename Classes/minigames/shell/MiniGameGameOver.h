// The overlay that ends a game. Its OK button leads on to the result.
#pragma once

#include "Classes/Prelude.h"

class MiniGameGameOverDelegate {
public:
    virtual void ToResult() = 0;

protected:
    ~MiniGameGameOverDelegate() = default;
};

class MiniGameGameOver : public Layer {
public:
    static Scene* scene(MiniGameGameOverDelegate* delegate);
    bool init(MiniGameGameOverDelegate* game);
    void close() { removeFromParent(); }

private:
    void actionEndCallback();
    void loadADInterstitial();

    Weak<MiniGameGameOverDelegate> delegate;
};
