// What the title and the result displays share: the promotion button with its popping letters, and
// the offer of a shortcut on the home screen.
#pragma once

#include "Classes/toolkit/ui/QBBaseScene.h"

class PromotingScene : public QBBaseScene {
protected:
    static constexpr const char* kLaunchCountKey = "APP_LAUNCH_COUNT";

    /// The caller places these two. The button pops up after `delay`, and then settles at a smaller size.
    Button* addPromotionButton(Node* layer, float delay);
    static constexpr float kPromotionRestingScale = 0.8f;
    MenuItem* addShortcutItem(Node* layer);
    /// How far above or below the promotion button the shortcut item goes.
    static constexpr Point kShortcutOffset{0, 70};
    static constexpr const char* kShortcutImage = "shortcut/add_2_screen.png";

    void openvextuClick();
    void openAddShortcutDiglog();
};
