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

/// From the tallest phone to a tablet, with the design's own 2:3 between.
constexpr ScreenSize kShapes[] = {{720, 1680}, kTallPhone, {750, 1334}, kPhone, {1200, 1920}, kTablet};

struct Backdrop {
    std::string name;
    std::function<Scene*()> screen;
    void (*fit)(Node*, Size);  ///< the layer that the things drawn in the background go with
};

}  // namespace

TEST(Backgrounds, CoverEveryShapeWithTheirMiddleWhereTheLayerThatGoesWithThemLies) {
    const Backdrop backdrops[] = {
        {"title", MRB_StartScene::scene, QBUtilities::scaleLayerToMiddleBottom},
        {"card", [] { return MRB_SelectLevelTipLayer::scene(1); }, QBUtilities::scaleLayerToMiddleBottom},
        {"hand spa", MRB_HandSpaScene::scene, QBUtilities::scaleLayerToRightbottom},
        {"hand ornaments", MRB_OranmentFootScene::scene, QBUtilities::scaleLayerToMiddleBottom},
        {"hand doctor", MRB_HandOperateScene::scene, QBUtilities::scaleLayerToMiddleBottom},
        {"fingertips", MRB_MicroscopeOperateScene::scene, QBUtilities::scaleLayerToMiddleBottom},
        {"pet spa", MRB_AniSpaScene::scene, QBUtilities::scaleLayerToMiddleBottom},
        {"paw ornaments", MRB_OranamentAniFootScene::scene, QBUtilities::scaleLayerToMiddleBottom},
    };
    for (const auto& [name, screen, fit] : backdrops) {
        for (const ScreenSize shape : kShapes) {
            SCOPED_TRACE(testing::Message() << name << " at " << testing::PrintToString(shape));
            const Player child{inScene(screen).on(shape)};
            const auto* picture =
                dynamic_cast<const Sprite*>(child.find<QBBgLayer>()->children().front().get());
            ASSERT_NE(picture, nullptr);
            const Rect covered = picture->boxInWindow();
            EXPECT_LE(covered.x, 0);
            EXPECT_LE(covered.y, 0);
            EXPECT_GE(covered.right(), windowSize().width);
            EXPECT_GE(covered.top(), windowSize().height);

            // The part that a 2:3 window shows, which the rest of the picture surrounds.
            const Point side = QBBgLayer::sideOf(picture->texture()->name());
            const Size room{picture->size().width - kDesignSize.width,
                            picture->size().height - kDesignSize.height};
            const Point middle = room.at(side.x, side.y);
            const Layer* layer = fittedLayer(fit);
            EXPECT_THAT(picture->toWindow(middle), IsNear(layer->toWindow({}), 0.01f));
            EXPECT_THAT(picture->toWindow(middle + kDesignSize.at(1, 1)),
                        IsNear(layer->toWindow(kDesignSize.at(1, 1)), 0.01f));
        }
    }
}
