// The result of a game: the score beside the target or the best score. It leads back to the chooser
// or, when the target was reached for a key, on to the prize boxes.
#pragma once

#include "Classes/Prelude.h"

class MiniGameResult : public Layer {
public:
    /// The coins are not shown.
    static Scene* scene(int score, int coins, int best);
    bool init(int points, int coinsEarned, int bestScore);
    void update() override { ++frames; }

private:
    void initResultLayer();
    void Quit();

    int score = 0;
    int coins = 0;
    int best = 0;
    bool success = false;
    int frames = 0;
};
