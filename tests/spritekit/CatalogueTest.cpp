/*
 * Checks the item catalogue's file names and the small helpers for versions, colours, sizes, paths
 * and merged pictures. Only the last test puts anything on a stage; the others compare plain
 * return values.
 */
#include "Classes/toolkit/support/QBResources.h"
#include "Classes/toolkit/support/QBUtility.h"
#include "tests/support/Play.h"

using QBSupports::QBUtility;

TEST(ItemCatalogue, BuildsFileNamesFromPrefixAndNumbers) {
    QBResources::shareResouces()->slItems.clear();
    QBResources::clearResources();
    // Fetched after the clearing, so the lists must have been filled again, or at(4) would throw.
    const QBResources& catalogue = *QBResources::shareResouces();
    EXPECT_EQ(catalogue.slItems.at(4).getFileName(3, true), "sl_st_z3.png");
    EXPECT_EQ(catalogue.slItems.at(4).getFileName(3, false), "sl_st_y3.png");
    EXPECT_EQ(catalogue.slItems.at(1).getFileName(2, true), "sl_szsp_d2.png");
    EXPECT_FALSE(catalogue.slItems.at(1).isMiddleIndexable());

    const QBItems& twoNumbers = catalogue.mainItems.at(0);
    EXPECT_EQ(twoNumbers.getFileName(2, 7, true), "ztp_dmz2_7.png");
    // An item with two numbers gives an empty name when asked with one.
    EXPECT_EQ(twoNumbers.getFileName(2, true), "");
    EXPECT_TRUE(twoNumbers.isMiddleIndexable());
    EXPECT_EQ(twoNumbers.getIndexLast(), 16);

    // A prefix of 300 characters must come out whole.
    const std::string longName(300, 'x');
    EXPECT_EQ(QBItems(1, 1, "%s%d", longName).getFileName(1, true), longName + "1");
}

TEST(Utility, ComparesTheFirstThreeNumbersOfVersions) {
    // The first pair that differs decides: 2 - 10 gives -8. Missing numbers and letters count as
    // 0, empty parts are skipped, so "1..5" against "1. +3" is 5 - 3, and a huge number stops at
    // the largest int.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"1.2", "1.10", -8},
        {"1.2.3", "1.2.3.4", 0},
        {"2", "2.0.0", 0},
        {"1..5", "1. +3", 2},
        {"x.1", "0.0", 1},
        {std::string(300, '0') + "3", "1", 2},
        {std::string(300, '9'), "-5", std::numeric_limits<int>::max()},
    };
    for (const auto& [a, b, difference] : cases)
        EXPECT_EQ(QBUtility::compareVerstionString(a, b), difference) << a;
}

TEST(Utility, ConvertsColoursSizesAndExtensions) {
    EXPECT_EQ(QBUtility::intToColor(0xAA123456), (Color{0x12, 0x34, 0x56}));
    EXPECT_EQ(QBUtility::colorToInt({0x12, 0x34, 0x56}), 0x123456u);
    // The first answer is the ratio of the heights, 150 / 200, and the second that of the widths,
    // 200 / 100. Neither "the larger" nor "the smaller" ratio describes both.
    EXPECT_EQ(QBUtility::scaleFit({400, 200}, {200, 150}), 0.75f);
    EXPECT_EQ(QBUtility::scaleFit({100, 100}, {200, 300}), 2);
    for (const auto& [path, extension] :
         {std::pair{"a/b.tar.GZ", ".gz"}, {"a.b/c", ""}, {"a/.Rc", ".rc"}, {"c", ""}}) {
        EXPECT_EQ(QBUtility::fileExtention(path), extension);
    }
}

TEST(Utility, MergesPicturesOnTheMiddleOfTheFirst) {
    Player child{onEmptyStage()};
    child.scene()
        ->add(QBUtility::mergeSprites("ui_tcbg.png", {"ui_gift.png", "x1.png"}))
        ->setPosition({100, 200});
    EXPECT_THAT(child.center("ui_gift.png"), IsNear({100, 200}));
    EXPECT_THAT(child.center("x1.png"), IsNear({100, 200}));
}
