// The HUD over every game: pause button, score, clock and, when a key is at stake, the target.
#pragma once

#include "Classes/minigames/shell/MiniGameImageLabelSprite.h"

class MiniGameCommomBgLayer : public Layer {
public:
    static MiniGameCommomBgLayer* creatUILayer(bool showTimer, int seconds) {
        return build<MiniGameCommomBgLayer>(showTimer, seconds);
    }
    static Scene* scene() { return Scene::create(); }
    bool init(bool showTimer, int startSeconds);

    /// The game calls this every frame. A negative value leaves its display as it was.
    void getScoreAndTimer(int secondsLeft, int points);
    /// Shows a score at once, even one below zero.
    void showSignedScore(int points);
    void update() override;

    /// How far down the window the top bar reaches, in window points. Play stays below it.
    static float bottomEdge();
    /// Lowers a label that has just been placed until it starts below the bar, and says how far, up to
    /// `rise`, it may then rise in its parent and stay below.
    static float riseBelowBar(Node* label, float rise);

    /// Set by the pause button; a game that cares clears it.
    bool paused = false;

private:
    void Pause();

    Ref<MiniGameImageLabelSprite> timerLabel;
    Ref<MiniGameImageLabelSprite> scoreLabel;
    int seconds = 0;
    int score = 0;
    int lastTickedSecond = 11;  // the last ten seconds tick
};
