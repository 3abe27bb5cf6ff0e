// What the tests of the ornament levels do over and over: open a nail, fetch a row of tools, pick from a
// grid, and look at the nail.
#pragma once

#include "Classes/salon/ornament/Nail.h"
#include "Classes/salon/ornament/closeup/CloseUpStyle.h"
#include "Classes/toolkit/sprites/KWTouchableSprite.h"
#include "engine/render/Renderer.h"
#include "tests/support/Play.h"

using ornament::game;

/// One nail of each level, with the pictures by which a child finds its tools.
struct NailUnderTest {
    int level;
    int toeNumber;
    const char* done;
    const char* undoAll;
    const char* shapeButton;
    const char* shapeIcon;
    const char* patternIcon;
    const char* frenchPatternIcon;
    const char* gemIcon;
    const char* cartoonIcon;
    Color secondWideColor;
    Color thirdThinColor;
};
inline constexpr NailUnderTest kToenail{2,
                                        3,
                                        "ui_rws_1.png",
                                        "ui_button_cx1.png",
                                        "ui_zjq1.png",
                                        "sl_lx_lx_%d.png",
                                        "sl_tt_tt_1.png",
                                        "sl_btp_btp_1.png",
                                        "sl_zs_zs_1.png",
                                        "sl_ka_ka_2.png",
                                        {255, 192, 0},
                                        {249, 96, 255}};
inline constexpr NailUnderTest kMirroredClaw{6,
                                             3,
                                             "ui_dws_1.png",
                                             "ui_cx_1.png",
                                             "ui_zjj_1.png",
                                             "szj_sl_zj_zj_%d.png",
                                             "szj_sl_ta_ta_1.png",
                                             "szj_sl_fs_fs_1.png",
                                             "szj_sl_zs_zs_1.png",
                                             "szj_sl_ka_ka_2.png",
                                             {173, 247, 14},
                                             {217, 247, 14}};
inline constexpr std::array kNails{kToenail, kMirroredClaw};

inline constexpr const char* kWideBottle = "tool_zjy_5.png";
inline constexpr const char* kThinBottle = "tool_zjy_7.png";

inline ToeSprite* toe(int number) {
    return game().ornamentToes[number - 1];
}

inline void openNail(Player& child, int number) {
    child.tap(toe(number)).waitFor("ui_db.png");
}

inline void nextRows(Player& child, int rows) {
    while (rows-- > 0) child.tap("ui_right_1.png").wait(0.4s);
}

inline void pickFromGrid(Player& child, const char* button, const std::string& icon) {
    child.tap(button).wait(0.4s).tap(icon).wait(0.4s);
}

/// A point of the open nail, in the window; the offset is from a place that every shape covers.
inline Point onNail(Point offset = {}) {
    const ToeSprite* open = toe(game().selectedNailIndex);
    return open->toWindow(Point{open->width() / 2, 60} + offset);
}

/// Takes a tool's bristles to a point in one move, so that it paints nowhere else.
inline void dabAt(Player& child, Node* tool, Point target) {
    const float bristles = 15 * tool->parent()->scale();
    child.drag(tool).stride(1000).onto(target + Point{0, bristles});
    child.wait(0.3s);
}

/// Brushes all over the open nail, and well past its edges.
inline void brushAllOver(Player& child, Node* tool) {
    child.drag(tool).stride(25).sweep(child.box(toe(game().selectedNailIndex)).grown(30), 25);
    child.wait(0.3s);
}

/// The toe alone, upright and at full size, wherever it is shown now.
inline Image lookOf(ToeSprite* shown) {
    RenderTexture* picture = RenderTexture::create(shown->size());
    {
        const RenderTexture::Pass pass{picture};
        shown->render(renderer(), inverted(shown->transformToParent()));
    }
    return picture->readBack();
}

/// Counts the pixels that plainly differ, of those that `counts(x, y)` accepts.
template <class Filter>
int changedPixels(const Image& a, const Image& b, Filter counts) {
    int changed = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const Rgba p = a.at(x, y), q = b.at(x, y);
            const int difference = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            changed += difference > 60 && counts(x, y);
        }
    }
    return changed;
}

inline Image silhouetteOf(const ToeSprite* shown) {
    RenderTexture* picture = ornament::createToeTexture(shown->size());
    picture->paint({ornament::colorLayerOf(shown)});
    return picture->readBack();
}

/// Leaves out the nail's soft edge, which gets a little firmer each time the nail is flattened.
inline int changedOnNail(const ToeSprite* shown, const Image& a, const Image& b) {
    const Image nail = silhouetteOf(shown);
    return changedPixels(a, b, [&](int x, int y) { return nail.at(x, y).a == 255; });
}

inline int changedOffNail(const ToeSprite* shown, const Image& a, const Image& b) {
    const Image nail = silhouetteOf(shown);
    return changedPixels(a, b, [&](int x, int y) { return nail.at(x, y).a == 0; });
}

/// The gloss lightens polish a little.
inline testing::Matcher<Rgba> IsPolish(Color color) {
    return IsColor(color, 40);
}
