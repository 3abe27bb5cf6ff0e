/*
 * Checks for each listed screen that its background fills the window and stays aligned with the
 * layer drawn over it. A table names the screen, its picture, the scaling function of that layer
 * and the side it holds to. Every row is run on every screen shape with a newly started player.
 * The picture's place is then compared with the layer's in window coordinates, where both can be
 * measured alike.
 */
#include "Classes/minigames/shell/GameList.h"
#include "Classes/minigames/shell/MiniGameMainPage.h"
#include "Classes/minigames/shell/MiniGameReminder.h"
#include "Classes/salon/flow/MRB_SelectLevelScene.h"
#include "Classes/salon/flow/MRB_SelectLevelTipLayer.h"
#include "Classes/salon/flow/MRB_StartScene.h"
#include "Classes/salon/hand/doctor/MRB_HandOperateScene.h"
#include "Classes/salon/hand/microscope/MRB_MicroscopeOperateScene.h"
#include "Classes/salon/hand/spa/MRB_HandSpaScene.h"
#include "Classes/salon/ornament/overview/MRB_OranamentAniFootScene.h"
#include "Classes/salon/ornament/overview/MRB_OranmentFootScene.h"
#include "Classes/salon/petspa/MRB_AniSpaScene.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBBgLayer.h"
#include "tests/support/Play.h"

namespace {

// Shares of the room that a picture has beyond the design size: 0.5 splits it evenly between both
// sides, 0 leaves none below or to the left, and 1 puts all of it there.
constexpr Point kFloor{0.5f, 0};
constexpr Point kCeiling{0.5f, 1};
constexpr Point kRightFloor{1, 0};

struct Backdrop {
    // A function and not a finished scene, because each shape needs one built anew.
    std::function<Scene*()> screen;
    std::string picture;
    // Not called here; it only serves to look up the layer that was fitted with it.
    void (*fit)(Node*, Size);  ///< the layer that the things drawn in the background go with
    Point side;                ///< and the side of the window that this layer holds to
};

}  // namespace

TEST(Backgrounds, CoverEveryShapeWithTheirMiddleWhereTheLayerThatGoesWithThemLies) {
    const Backdrop backdrops[] = {
        {MRB_StartScene::scene, "ui_bg_kj.jpg", QBUtilities::scaleLayerToMiddleBottom, kFloor},
        {MRB_SelectLevelScene::scene, "ui_bgt_1.jpg", QBUtilities::scaleLayerToMiddleBottom, kFloor},
        {[] { return MRB_SelectLevelTipLayer::scene(1); }, "ui_tsjm_bg.jpg",
         QBUtilities::scaleLayerToMiddleBottom, kFloor},
        {MRB_HandSpaScene::scene, "ui_bgt_2.jpg", QBUtilities::scaleLayerToRightbottom, kRightFloor},
        {MRB_OranmentFootScene::scene, "ui_bgt_3.jpg", QBUtilities::scaleLayerToMiddleBottom, kFloor},
        {MRB_HandOperateScene::scene, "ui_bgt_4.jpg", QBUtilities::scaleLayerToMiddleBottom, kFloor},
        {MRB_AniSpaScene::scene, "ui_bgt_6.jpg", QBUtilities::scaleLayerToMiddleTop, kCeiling},
        {MRB_OranamentAniFootScene::scene, "ui_bgt_9.jpg", QBUtilities::scaleLayerToMiddleTop, kCeiling},
        {[] { return MiniGameMainPage::scene(4, false); }, "MiniGames/UICommon/bg.png",
         QBUtilities::scaleLayerToMiddleBottom, kFloor},
        {[] { return MiniGameReminder::scene(1); }, "MiniGames/UICommon/tsbg.png",
         QBUtilities::scaleLayerToMiddleTop, kCeiling},
        {[] { return sceneOfGame(1); }, "MiniGames/UICommon/gamebg.png",
         QBUtilities::scaleLayerToMiddleBottom, kFloor},
        {[] { return sceneOfGame(6); }, "MiniGames/BirdFly/beijing.png",
         QBUtilities::scaleLayerToMiddleBottom, kFloor},
        {[] { return sceneOfGame(8); }, "MiniGames/BreakOut/bj.png", QBUtilities::scaleLayerToMiddleBottom,
         kFloor},
    };
    for (const auto& [screen, file, fit, side] : backdrops) {
        for (const ScreenSize shape : kScreens) {
            // The same checks run for many pairs of picture and shape, so a failure has to name
            // its own.
            SCOPED_TRACE(testing::Message() << file << " at " << testing::PrintToString(shape));
            const Player child{inScene(screen).on(shape)};
            const auto* picture = dynamic_cast<const Sprite*>(child.find(file));
            // Also stops if the node is no sprite. It ends the whole test, so later shapes and
            // rows are not tried.
            ASSERT_NE(picture, nullptr);
            const Rect covered = picture->boxInWindow();
            EXPECT_LE(covered.x, 0);
            EXPECT_LE(covered.y, 0);
            EXPECT_GE(covered.right(), windowSize().width);
            EXPECT_GE(covered.top(), windowSize().height);

            // The part that a 2:3 window shows, which the rest of the picture surrounds.
            const Size room{picture->size().width - kDesignSize.width,
                            picture->size().height - kDesignSize.height};
            // The lower left corner of the design area within the picture. With 200 points of
            // spare width and 100 of spare height, the floor gives (100, 0), the ceiling (100,
            // 100) and the right floor (200, 0).
            const Point middle = room.at(side.x, side.y);
            const Layer* layer = fittedLayer(fit);
            // Comparing one corner would let a wrong scale pass; the opposite corner below settles
            // the size as well.
            EXPECT_THAT(picture->toWindow(middle), IsNear(layer->toWindow({}), 0.01f));
            EXPECT_THAT(picture->toWindow(middle + kDesignSize.at(1, 1)),
                        IsNear(layer->toWindow(kDesignSize.at(1, 1)), 0.01f));
        }
    }
}
