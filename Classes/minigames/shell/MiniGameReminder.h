// The how-to-play page between the chooser and a game.
#pragma once

#include "Classes/minigames/shell/MiniGameLayers.h"

class MiniGameReminder : public MiniGameBaseLayer {
public:
    /// For the game that was picked last; the number is not used.
    static Scene* scene(int);
    static MiniGameReminder* create() { return build<MiniGameReminder>(); }
    bool init();

private:
    void initReminderLayer();
    void closeReminder();
    void closeScene();

    Ref<Layer> topLayer;
    Ref<Layer> panelLayer;  ///< in the middle of the window, as every panel is
    int gameId = 0;
};
