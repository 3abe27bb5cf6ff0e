// The foot and the paw as a whole: shapes, rings, stickers, anklets and Undo.
#include "tests/ornament/Decorating.h"

using ornament::numbered;

namespace {

// Previews, the ring to be dragged and a ring on a toe all show this one picture, so the tests
// tell them apart by opacity and class.
constexpr const char* kRing = "xzt_jzt_jzt_2.png";

// Opacity 80 marks a preview and 255 a ring that is on. Touchable sprites are left out, or the
// ring under the finger would be counted with those on the toes.
int ringsShownAt(const Player& child, int opacity) {
    return static_cast<int>(std::ranges::count_if(child.all(kRing), [&](const Node* ring) {
        return ring->opacity() == opacity && !dynamic_cast<const KWTouchableSprite*>(ring);
    }));
}

/// Level 6 as it is built for this pet, from its own toes.
Visit pawOf(int petKind) {
    Visit visit = atLevel(6);
    // The lambda keeps its own copy of the old `arrive`, since the assignment replaces the
    // original. The pet has to be set before that copy runs, because the level is built from it.
    visit.arrive = [toLevel = visit.arrive, petKind](Player& child) {
        game().petKind = petKind;
        toLevel(child);
    };
    return visit;
}

void paintNail(Player& child, const NailUnderTest& nail, int number) {
    // Opening the nail comes first: `onNail()` aims at the selected nail. That selection outlasts
    // the close-up, so callers can still use `onNail()` in the overview to look at the nail
    // painted last.
    openNail(child, number);
    // Index 1 is the second wide bottle, the one that `secondWideColor` belongs to.
    dabAt(child, child.all(kWideBottle)[1], onNail());
    child.tap(nail.done).wait(0.1s);
}

}  // namespace

ON_EVERY_SCREEN(Ornaments);

TEST_P(Ornaments, RingsPreviewAndOnlyTheDroppedOneStays) {
    Player child{atLevel(2).on(GetParam())};
    // The node is looked up while it still shows the empty picture. Once rings are previewed that
    // name would no longer find it, but the pointer still does.
    const Node* middleToeRing = child.all(LevelRun::kNoRing)[2];
    pickFromGrid(child, "ui_jzt1.png", "sl_jzt_jzt_2.png");
    EXPECT_EQ(ringsShownAt(child, 80), 5);
    EXPECT_TRUE(child.waitUntil([&] { return child.sees("signal.png"); }, 2s));
    {
        // The finger lifts when `ring` leaves this block. Until then the toe only tries the ring
        // on: it turns opaque under the finger, and is a preview again when the finger moves away,
        // which brings the count back to five.
        auto ring = child.drag(kRing);
        ring.onto(middleToeRing);
        EXPECT_EQ(middleToeRing->opacity(), 255);
        ring.by({0, -80});
        EXPECT_EQ(ringsShownAt(child, 80), 5);
        ring.onto(middleToeRing);
    }
    EXPECT_FALSE(child.find("signal.png"));
    EXPECT_EQ(ringsShownAt(child, 80), 4);

    openNail(child, 3);
    // A visit to a nail and back must keep the dropped ring at full opacity. Picking the same ring
    // again must not bring back the hint, which has done its work.
    child.tap(kToenail.done).wait(0.1s);
    EXPECT_EQ(ringsShownAt(child, 255), 1);
    pickFromGrid(child, "ui_jzt1.png", "sl_jzt_jzt_2.png");
    EXPECT_FALSE(child.find("signal.png"));
    child.tap("ui_next1.png").waitForClass("MRB_DisplayScene");
    // One ring in the display scene means that the four previews were left behind.
    EXPECT_EQ(child.countSeen(kRing), 1);
}

TEST_P(Ornaments, TheRingBoxLeavesTheBraceletInSight) {
    Player child{atLevel(2).on(GetParam())};
    // The bracelet goes on first, so that the ring box opens over a foot that already wears it.
    pickFromGrid(child, "ui_sht1.png", "sl_sht_sht_1.png");
    pickFromGrid(child, "ui_jzt1.png", "sl_jzt_jzt_2.png");
    EXPECT_EQ(shareHiddenBy(child.find("tool_zjh.png"), child.find("xzt_sht_sht_1.png"), child), 0);
}

TEST(OrnamentChoices, TheEmptyCellTakesEveryRingOff) {
    Player child{atLevel(2)};
    const Node* firstToeRing = child.all(LevelRun::kNoRing)[0];
    pickFromGrid(child, "ui_jzt1.png", "sl_jzt_jzt_2.png");
    child.drag(kRing).onto(firstToeRing);
    ASSERT_EQ(ringsShownAt(child, 255), 1);
    pickFromGrid(child, "ui_jzt1.png", "sl_jzt_jzt_0.png");
    // This covers previews as well as the ring that was dropped.
    EXPECT_FALSE(child.sees(kRing));
}

TEST_P(Ornaments, ANewShapeAsksFirstWhenWorkWouldBeLost) {
    for (const NailUnderTest& nail : kNails) {
        SCOPED_TRACE(nail.level);
        Player child{atLevel(nail.level).on(GetParam())};
        auto pickShape = [&](int shape) {
            pickFromGrid(child, nail.shapeButton, numbered(nail.shapeIcon, shape));
            child.wait(0.4s);
        };
        // Nothing is painted yet, so the shape changes without a question. Shape 3 gives a picture
        // ending in "_7.png" and shape 5 one in "_13.png"; the underscore keeps "_17.png" from
        // passing for "_7.png".
        pickShape(3);
        EXPECT_THAT(std::string{toe(1)->imageName()}, testing::EndsWith("_7.png"));
        EXPECT_TRUE(child.find("jjy_spread.plist"));

        paintNail(child, nail, 2);
        child.wait(3s);
        pickShape(5);
        // "No" must leave the polish on nail 2, which `onNail()` still points at because it was
        // opened last.
        child.tap("ui_no.png").wait(0.5s);
        EXPECT_THAT(child.pixel(onNail()), IsPolish(nail.secondWideColor));

        pickShape(5);
        child.tap("ui_yes.png").wait(0.5s);
        EXPECT_THAT(std::string{toe(4)->imageName()}, testing::EndsWith("_13.png"));
        EXPECT_THAT(child.pixel(onNail()), testing::Not(IsPolish(nail.secondWideColor)));
        // "Yes" has just removed the polish, so there is nothing left to lose and the question
        // must stay away.
        pickShape(2);
        EXPECT_FALSE(child.sees("ui_tck.png"));
    }
}

TEST_P(Ornaments, StickersAndTheAnkletStayUntilUndoClearsAll) {
    struct Case {
        NailUnderTest nail;
        const char *stickerButton, *stickerIcon, *sticker, *ankletButton, *ankletIcon, *anklet;
    };
    for (const Case& c : {Case{kToenail, "ui_wst1.png", "sl_wst_wst_4.png", "xzt_wst_wst_4.png",
                               "ui_sht1.png", "sl_sht_sht_%d.png", "xzt_sht_sht_%d.png"},
                          Case{kMirroredClaw, "ui_tt_1.png", "hz_sl_jtt_jtt_4.png", "hz_xzt_jtt_jtt_4.png",
                               "ui_jl_1.png", "hz_sl_jl_jl_%d.png", "hz_xzt_jl_jl_%d.png"}}) {
        SCOPED_TRACE(c.nail.level);
        Player child{atLevel(c.nail.level).on(GetParam())};
        // Taken before shape 4 is picked, so the comparison after Undo covers the shape as well as
        // the polish.
        const Image bare = lookOf(toe(2));
        EXPECT_FALSE(child.sees(c.nail.undoAll));
        pickFromGrid(child, c.nail.shapeButton, numbered(c.nail.shapeIcon, 4));
        // The second anklet replaces the first: later 6 is in sight and 1 is not.
        for (int anklet : {1, 6}) pickFromGrid(child, c.ankletButton, numbered(c.ankletIcon, anklet));
        pickFromGrid(child, c.stickerButton, c.stickerIcon);
        child.drag(c.sticker).by({0, -60});
        const Point place = child.center(c.sticker);

        paintNail(child, c.nail, 2);
        EXPECT_TRUE(child.sees(numbered(c.anklet, 6)));
        EXPECT_FALSE(child.sees(numbered(c.anklet, 1)));
        // `place` was noted before nail 2 was painted. Ending 15 to the right of it shows both
        // that the sticker kept its place during the visit and that it can still be dragged.
        child.drag(c.sticker).by({15, 0});
        EXPECT_THAT(child.center(c.sticker), IsNear(place + Point{15, 0}));

        child.tap(c.nail.undoAll);
        EXPECT_EQ(changedOnNail(toe(2), bare, lookOf(toe(2))), 0);
        // Opening and closing another nail shows that what Undo removed does not return with the
        // overview.
        openNail(child, 1);
        child.tap(c.nail.done).wait(0.1s);
        EXPECT_FALSE(child.sees(c.sticker) || child.sees(numbered(c.anklet, 6)) ||
                     child.sees(c.nail.undoAll));
    }
}

TEST(OrnamentChoices, TapHintsBlinkUntilTheFirstNailIsOpened) {
    Player child{atLevel(2)};
    EXPECT_EQ(child.wait(1.9s).countSeen("ui_tap_1.png"), 5);
    openNail(child, 5);
    child.tap(kToenail.done);
    // The hints blink, so a single look could fall into a dark moment. Watching for two seconds
    // rules that out.
    EXPECT_FALSE(child.waitUntil([&] { return child.sees("ui_tap_1.png"); }, 2s));
}

TEST(OrnamentChoices, EveryClawOfEveryPetTakesPolish) {
    struct Pet {
        int kind;
        const char* body;
        int claws, firstMirrored;
        std::string_view clawKinds;  ///< from left to right: 'a' outer, 'b' inner, 'c' the bear's middle
    };
    for (const Pet& pet :
         {Pet{0, "szj_body_cat_2.png", 4, 3, "abba"}, Pet{1, "szj_body_lion_2.png", 4, 3, "abba"},
          Pet{2, "szj_body_bear_2.png", 5, 4, "abcba"}, Pet{3, "szj_body_dog_2.png", 4, 3, "abba"}}) {
        Player child{pawOf(pet.kind)};
        paintNail(child, kMirroredClaw, 1);
        EXPECT_EQ(std::ssize(child.all<ToeSprite>()), pet.claws);
        for (int claw = 1; claw <= pet.claws; ++claw) {
            SCOPED_TRACE(fmt::format("{}, claw {}", pet.body, claw));
            openNail(child, claw);
            EXPECT_TRUE(child.sees(pet.body));
            // Claws count from 1. The bear's first mirrored claw is 4, so its claws 1 to 3 have a
            // scale of 1 and claws 4 and 5 have -1.
            EXPECT_EQ(toe(claw)->scaleX(), claw >= pet.firstMirrored ? -1 : 1);
            // For the bear's claw 3 this reads index 2 of "abcba", so the picture's name must
            // contain "_c_c_".
            const char kind = pet.clawKinds[claw - 1];
            EXPECT_THAT(std::string{toe(claw)->imageName()},
                        testing::HasSubstr(fmt::format("_{0}_{0}_", kind)));
            dabAt(child, child.all(kWideBottle)[1], onNail());
            child.tap(kMirroredClaw.done).wait(0.1s);
            EXPECT_THAT(child.pixel(onNail()), IsPolish(kMirroredClaw.secondWideColor));
        }
    }
}
