// Every screen of the game, with a short way to it and something to do there. The benchmark times
// them, the monkey starts from them, and the tour for leaks goes round them.
#pragma once

#include "host/headless/Player.h"

struct Screen {
    std::string name;
    /// Makes the scene. It may rely on what `prepare` has done.
    std::function<engine::Scene*()> make;
    /// The input of one frame, for the frames of a busy player counted from 0. It lets no time pass.
    std::function<void(host::Player&, int frame)> play = {};
    std::function<void(host::Player&)> prepare = {};
    /// Pushed over another scene, as the mini-games are, rather than put in its place.
    bool pushed = false;
    /// How long it takes until there is something to do.
    host::Seconds warmUp{1};
    /// What she does then, before she can play: the tap that starts a game, or the choice of a tool.
    std::function<void(host::Player&)> begin = {};

    /// From anywhere to just before this screen, with nothing left of the last level.
    void approach(host::Player& child) const;
    /// Puts it on the stack; it comes on stage with the next frame.
    void enter() const;
    /// All of the way, until it is ready for play.
    void visit(host::Player& child) const;
};

const std::vector<Screen>& allScreens();

/// Leaves whatever is going on for the title.
void returnToTitle(host::Player& child);
