// The pet spa's pictures, and ways to judge the paw by its pixels.
#pragma once

#include "Classes/salon/petspa/MRB_AniSpaScene.h"
#include "tests/support/Play.h"

namespace petspa {

inline constexpr auto kClipper = "spa_tool_nzzk.png";
inline constexpr auto kSoap = "spa_tool_fz.png";
inline constexpr auto kShower = "spa_tool_pt.png";
inline constexpr auto kTowel = "spa_tool_mj.png";
inline constexpr auto kBrush = "spa_tool_nz_1.png";
inline constexpr auto kSpray = "spa_tool_yp.png";
inline constexpr auto kScissors = "spa_tool_zjj_1.png";

inline constexpr auto kPaw = "spa_body_cat_2.png";
inline constexpr auto kBurr = "spa_tool_mc_1.png";
inline constexpr auto kDrop = "spa_tool_sd_1.png";
inline constexpr auto kPrompt = "ui_tap_2.png";

inline constexpr auto kNext = "ui_right_1.png";
inline constexpr auto kPrevious = "ui_left_1.png";
inline constexpr auto kFinish = "ui_next1.png";
inline constexpr auto kLeaveCloseUp = "ui_done_1.png";

/// The level, with nothing groomed, after the right arrow has led to step 1 to 4.
inline Visit atStep(int step, int petKind = 0) {
    Visit visit = inScene([petKind] {
        GameSharedService::getGameInstance()->petKind = petKind;
        return MRB_AniSpaScene::scene();
    });
    visit.arrive = [open = visit.arrive, step](Player& child) {
        open(child);
        for (int shown = 1; shown < step; ++shown) child.tap(kNext).wait(0.4s);
    };
    return visit;
}

/// Toe 0 is the leftmost.
inline ToeSprite* toe(int index) {
    return GameSharedService::getGameInstance()->spaToes.at(index);
}

/// Where a claw's grime and germs are, in the window.
inline Rect clawRoot(int index) {
    return transformed(toe(index)->transformToWindow(), Rect{10, 20, 98, 120});
}

/// Takes the scissors by their rivet and lets them go over the claw.
inline void clip(Player& child) {
    child.drag(child.at(kScissors)).by({-70, 50}).release().wait(0.4s);
}

/// Mud or foam on the fur.
inline double dirtIn(Rect area, Player& child) {
    return shareCoveredBy({GameSharedService::getGameInstance()->petDirtTexture}, area, child);
}

/// Grime or germs on a claw.
inline double dirtOnClaw(int index, Player& child) {
    return shareCoveredBy({toe(index)->childWithTag<RenderTexture>(kToePaintTagBase + index),
                           toe(index)->childWithTag<RenderTexture>(kToeSecondPaintTagBase + index)},
                          clawRoot(index), child);
}

}  // namespace petspa
