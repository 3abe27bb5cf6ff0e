/*
 * Checks layer fitting on screens of other shapes and the language table that turns keys into
 * text, each on an empty stage.
 */
#include "Classes/toolkit/support/QBLanguages.h"
#include "Classes/toolkit/ui/Layout.h"
#include "tests/support/Play.h"
#include "tests/support/System.h"

using QBSupports::QBLanguages;

TEST(Fitting, MovesLayersOnATallScreenAndShrinksThemOnAWideOne) {
    // The tall screen has 88 points to spare, so the layer moves up by 88 for the top and stays at
    // 0 for the bottom. On the tablet a width of 320 shrinks to 320 * 0.8889 = 284.44. Of the
    // 35.56 left over, the right corner puts all on the left, the middle only half, 17.78.
    const std::tuple<ScreenSize, void (*)(Node*, Size), Point, float> cases[] = {
        {{640, 1136}, QBUtilities::scaleLayerToRightTop, {0, 88}, 1},
        {{640, 1136}, QBUtilities::scaleLayerToMiddleBottom, {0, 0}, 1},
        {kTablet, QBUtilities::scaleLayerToMiddleTop, {17.78f, 0}, 0.8889f},
        {kTablet, QBUtilities::scaleLayerToRightbottom, {35.56f, 0}, 0.8889f},
    };
    for (const auto& [screen, fit, corner, scale] : cases) {
        const Player child{onEmptyStage().on(screen)};
        const Layer* layer = fittedLayer(fit);
        EXPECT_THAT(layer->toWindow({}), IsNear(corner, 0.01f));
        EXPECT_NEAR(layer->scale(), scale, 1e-4);
    }
}

TEST(Languages, TheTableIsReadRecordByRecordAndTheKeyStandsInForWhatItLacks) {
    const Player child{onEmptyStage()};
    // A semicolon ends a record even inside quotes, so "3;4" yields "3". "lost" belongs to the
    // record that "open" began and is dropped, the later "twice" wins, and the last record needs
    // no semicolon.
    putFile(child.dataDir() / "en.txt", R"(a comment "tight"="1"; "split"
        = "2"; "empty" = ""; "semicolon" = "3;4"; "twice" = "old"; "twice" = "new";
        "open" = "5" "lost" = "6"; "last" = "7")");
    package().setFolder(child.dataDir());
    dataFolder().open(child.dataDir());
    QBLanguages* languages = QBLanguages::curLanguages();
    for (const auto& [key, text] : {std::pair{"tight", "1"},
                                    {"split", "2"},
                                    {"empty", "empty"},
                                    {"semicolon", "3"},
                                    {"twice", "new"},
                                    {"open", "5"},
                                    {"lost", "lost"},
                                    {"last", "7"}}) {
        EXPECT_STREQ(languages->valueForString(key), text);
    }

    putFile(child.dataDir() / "jp.txt", R"("last" = "さいご";)");
    device().language = Language::japanese;
    languages->resetCurrentLanguage();
    EXPECT_STREQ(languages->valueForString("last"), "さいご");
    // The English table had "1" here, so getting the key back shows that none of it outlived the
    // reset.
    EXPECT_STREQ(languages->valueForString("tight"), "tight");
}
