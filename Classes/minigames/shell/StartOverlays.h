// The two ways a game starts: after a countdown, or at the first tap. Both block touches until then.
#pragma once

#include "Classes/minigames/shell/MiniGameLayers.h"

class MiniGameCountDownFinishedDelegate {
public:
    virtual void goStart() = 0;

protected:
    ~MiniGameCountDownFinishedDelegate() = default;
};

/// Both overlays ask the same of their game.
using MiniGameTapLayerFinishedDelegate = MiniGameCountDownFinishedDelegate;

class StartOverlay : public Layer {
public:
    void close() { removeFromParent(); }

protected:
    bool init(MiniGameCountDownFinishedDelegate* game);
    void actionEndCallback();

    Ref<MINIGAMEUI::MiniGamePopLayer> modal;

private:
    Weak<MiniGameCountDownFinishedDelegate> delegate;
};

class MiniGameCountDownLayer : public StartOverlay {
public:
    static Scene* scene(MiniGameCountDownFinishedDelegate* delegate);
    bool init(MiniGameCountDownFinishedDelegate* game);

private:
    using Step = void (MiniGameCountDownLayer::*)();

    void action3Callback();
    void action2Callback();
    void action1Callback();
    void count(std::string_view image, std::string_view sound, Step next);

    Ref<Sprite> number;
};

class MiniGameTapLayer : public StartOverlay {
public:
    static Scene* scene(MiniGameTapLayerFinishedDelegate* delegate);
    bool init(MiniGameTapLayerFinishedDelegate* game);
    void update() override;
};
