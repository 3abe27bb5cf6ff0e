// What all eight games do alike: they get a HUD, wait for their start, end with the game-over
// overlay, keep a best score and show the result. A game derives from this and adds its play.
#pragma once

#include "Classes/minigames/shell/MiniGameCommomBgLayer.h"
#include "Classes/minigames/shell/MiniGameGameOver.h"
#include "Classes/minigames/shell/StartOverlays.h"

class MiniGame : public MiniGameBaseLayer,
                 public MiniGameCountDownFinishedDelegate,
                 public MiniGameGameOverDelegate {
public:
    enum class State { waiting, playing, over };
    enum class Start { countDown, tap, atOnce };

    static constexpr int kFramesPerSecond = 60;

    struct Setup {
        std::string background;  ///< empty for a game that draws its own
        Start start = Start::countDown;
        int seconds = 0;  ///< on the clock; 0 for a game without one
        const char* bestScoreKey = "";
        bool storesTies = false;  ///< a score equal to the best is stored again
    };

    State state() const { return state_; }
    bool isPlaying() const { return state_ == State::playing; }

    /// A game that overrides this calls it first.
    void goStart() override { state_ = State::playing; }
    void ToResult() override;

protected:
    /// Puts this game into a new scene, with its background, HUD and start overlay.
    Scene* stageWith(const Setup& setup);

    /// Counts one frame of play and feeds the HUD. Returns whether the time is up.
    bool countFrame();
    /// For a game without a clock.
    void showScore() { hud->getScoreAndTimer(0, score); }
    /// Shows the game-over overlay, once.
    void endGame();
    /// A distance counts double where lengths are not doubled, so that a target means the same everywhere.
    static int scoreFactor() { return MiniGameUtil::shouldShowHighRetinaImages() ? 1 : 2; }
    /// What the score is worth.
    virtual int coins() const = 0;

    Ref<MiniGameCommomBgLayer> hud;
    int score = 0;
    int framesPlayed = 0;
    int frameLimit = 0;

private:
    static constexpr int kOverlayZ = 10;

    State state_ = State::waiting;
    const char* bestScoreKey = "";
    bool storesTies = false;
    int best = 0;
};
