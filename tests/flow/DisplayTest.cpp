/*
 * Plays the scenes that show a finished piece of work, and checks what saving and mailing its
 * picture leaves behind. showing() turns a row of kDisplays into a Visit, a Player runs it, and
 * taps on the buttons are judged by the files in the album and data folders, the stored
 * CAKE_PICTURE, and the host's calls and log. The count names the next copy and moves only when
 * the host has saved. Some tests replace a system call or lower a process limit; these belong to
 * the whole process, so the usual ones are put back before the test ends.
 */
#include <sys/resource.h>

#include <csignal>

#include "Classes/frame/GameSharedService.h"
#include "Classes/salon/flow/display/MRB_DisplayScene.h"
#include "Classes/salon/flow/display/MRB_HandDisplayScene.h"
#include "Classes/salon/flow/display/MRB_MicroscopeDisplayScene.h"
#include "engine/storage/SystemCalls.h"
#include "host/album/Album.h"
#include "host/headless/TemporaryFolder.h"
#include "tests/support/Play.h"
#include "tests/support/System.h"

namespace {

constexpr Color kWork{10, 200, 30};

// A row holds the function that makes a scene, not a scene, so the table can be constexpr and each
// player gets a scene of its own. The two names are the images of the buttons that the tests tap.
struct Display {
    Scene* (*scene)(Node*, RenderTexture*, Node*);
    const char* save;
    const char* mail;
};
constexpr Display kDisplays[] = {
    {MRB_DisplayScene::scene, "ui_save_1.png", "ui_mail_1.png"},
    {MRB_HandDisplayScene::scene, "ui_button_xc.png", "ui_button_yj.png"},
    {MRB_MicroscopeDisplayScene::scene, "ui_button_xc.png", "ui_button_yj.png"},
};

/// The child's work is a plain colour far beyond the window, so anything else in the picture stands out.
Visit showing(const Display& display) {
    // The row is captured by copy, so the Visit does not depend on how long the caller's reference
    // lives.
    return inScene([display] {
        Node* work = Node::create();
        // From -500 the layer reaches to 1500 both ways, so the work has no edge inside the
        // window.
        work->add(ColorLayer::create(kWork, 255, {2000, 2000}))->setPosition({-500, -500});
        return display.scene(work, nullptr, nullptr);
    });
}

ON_EVERY_SCREEN(Displays);

TEST_P(Displays, SaveAndMailThePictureWithoutButtonsOrStars) {
    for (const Display& display : kDisplays) {
        Player child{showing(display).on(GetParam())};
        child.wait(1.5s).tap(display.save).tap(display.mail);
        EXPECT_TRUE(
            child.asked(fmt::format("shareByEmailWithFile({})", (child.dataDir() / "screen.png").string())));
        for (const auto& file : {child.albumDir() / "0.png", child.dataDir() / "screen.png"}) {
            const Image picture = Image::decode(contentOf(file)).value();
            // The width is 640 on every screen size, while the height follows the window at two
            // pixels to a point.
            EXPECT_EQ(picture.width, 640);
            EXPECT_EQ(picture.height, 2 * static_cast<int>(windowSize().height));
            // The last 240 rows, where the table is, are left out of the count. With a window 480
            // high the picture has 960 rows, of which the first 720, or 460800 pixels, are
            // compared.
            const auto aboveTheTable = std::span{picture.pixels}.first(picture.pixels.size() - 640 * 240);
            // Equality with the whole size means that one pixel of a button or a star is enough to
            // fail.
            EXPECT_EQ(std::ranges::count(aboveTheTable, premultiplied(kWork, 255)),
                      std::ssize(aboveTheTable));
        }
        child.tap("ui_done_1.png").waitForClass("MRB_SelectLevelScene");
    }
}

TEST_P(Displays, TheStarsTwinkleOverThePicture) {
    for (const Display& display : kDisplays) {
        Player child{showing(display).on(GetParam())};
        // The layer's parent is the work node made in showing(), so the parent above that is the
        // node in which the scene placed the work. Its box is the area that the stars must keep
        // to.
        const Rect picture = child.box(child.find<ColorLayer>()->parent()->parent());
        int stars = 0;
        // The wait stands in the loop's step, so the first look comes at once and the others
        // follow half a second apart.
        for (int look = 0; look < 16; ++look, child.wait(0.5s)) {
            for (const Node* star : child.all("ui_gy.png")) {
                ++stars;
                EXPECT_TRUE(picture.contains(child.at(star))) << "a star at " << child.at(star).y;
            }
        }
        // A star is counted again at each look that finds it, so 80 sightings over 16 looks ask
        // for five stars on average, not 80 different ones.
        EXPECT_GE(stars, 16 * 5);
    }
}

// Leaving for the draw scene in the middle of a turn must not freeze the hand half turned: on the
// way back the new side is there at its full width and the old one is gone.
TEST(HandDisplay, ATurnCutShortByTheDrawButtonEndsWhole) {
    Player child{inScene([] {
        // Both sides go into the shared service before the scene is made, and the scene gets no
        // work of its own.
        GameSharedService* shared = GameSharedService::getGameInstance();
        shared->handPalmSprite = Sprite::create("shouxin.png");
        shared->handBackSprite = Sprite::create("shoubei.png");
        return MRB_HandDisplayScene::scene(nullptr, nullptr, nullptr);
    })};
    // Both widths are measured before the first turn, since a width taken during one could not
    // serve as the yardstick.
    const float palmWidth = child.box("shouxin.png").width;
    const float backWidth = child.box("shoubei.png").width;
    // A single tick lets the turn begin but not finish, so the draw button cuts it short.
    child.tap("bt_shoubei.png").tick();
    child.tap("ui_draw_button1.png").waitForClass("DrawScene");
    child.tap("draw_zfh1.png").waitFor("ui_draw_button1.png");
    EXPECT_FALSE(child.sees("shouxin.png"));
    EXPECT_NEAR(child.box("shoubei.png").width, backWidth, 1);

    // The turn back is left alone for 0.3 seconds, which shows that the interrupted one did not
    // spoil the next.
    child.tap("bt_shouxin.png").wait(0.3s);
    EXPECT_FALSE(child.sees("shoubei.png"));
    EXPECT_NEAR(child.box("shouxin.png").width, palmWidth, 1);
}

TEST(Album, TheCounterMovesOnlyWhenTheHostHasSaved) {
    Player child{showing(kDisplays[0])};
    // A refusal and a silence are treated alike: the count stays at 0, so neither attempt uses up
    // a number.
    for (const auto album : {Player::Album::refuses, Player::Album::neverAnswers}) {
        child.setAlbum(album);
        child.tap(kDisplays[0].save).tick();
        EXPECT_EQ(child.storedInt("CAKE_PICTURE"), 0);
    }
    child.setAlbum(Player::Album::saves);
    // Two saves that succeed bring the count from 0 to 2 and take the names 0.png and 1.png, which
    // is why the album is asked for 1.png below.
    child.tap(kDisplays[0].save).tap(kDisplays[0].save).tick();
    EXPECT_EQ(child.storedInt("CAKE_PICTURE"), 2);
    EXPECT_TRUE(exists(child.albumDir() / "1.png"));
}

/// The album's pictures that lie in the folder, by name.
std::vector<std::string> picturesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code notThere;
    // With the error code, a folder that is missing gives an empty list instead of an exception.
    // Subfolders are not entered, so the album inside a data folder does not add to that folder's
    // list.
    for (const auto& file : std::filesystem::directory_iterator{folder, notThere}) {
        if (file.path().extension() == ".png") names.push_back(file.path().filename());
    }
    // A directory is read in no set order, and the tests compare with ElementsAre, which minds the
    // order.
    std::ranges::sort(names);
    return names;
}

TEST(Album, ThePicturesGoToTheAlbumAndLeaveNoCopyBehindSavedOrNot) {
    Player child{showing(kDisplays[0])};
    for (int save = 0; save < 3; ++save) child.tap(kDisplays[0].save).tick();
    child.tap(kDisplays[0].mail).tick();
    EXPECT_THAT(picturesIn(child.albumDir()), testing::ElementsAre("0.png", "1.png", "2.png"));
    EXPECT_THAT(picturesIn(child.dataDir()), testing::ElementsAre("screen.png")) << "kept for the mail";

    // The album cannot be made: the host says that the picture was not saved, and the copy goes all the same.
    std::filesystem::remove_all(child.albumDir());
    // A plain file now has the album's name, so no folder can be made there.
    putFile(child.albumDir(), "not a folder");
    // Empties the events so far, so that the checks below can only be met by the save that fails.
    child.takeEvents();
    child.tap(kDisplays[0].save).tick();
    // Three saves have been counted, so this copy is called 3.png. The count is still 3
    // afterwards, as the failed save must not move it.
    EXPECT_TRUE(child.asked(fmt::format("saveToAlbumWithFile({})", (child.dataDir() / "3.png").string())));
    EXPECT_THAT(child.events().log, testing::Contains(testing::HasSubstr("The picture was not saved")));
    EXPECT_EQ(child.storedInt("CAKE_PICTURE"), 3);
    EXPECT_THAT(picturesIn(child.dataDir()), testing::ElementsAre("screen.png"));
}

TEST(Album, ACopyThatCouldNotBeRemovedGoesAtTheNextSaveAndThoseOfEarlierVersionsAtTheLaunch) {
    namespace fs = std::filesystem;
    const host::TemporaryFolder data;
    for (const char* earlier : {"7.png", "-1.png", "screen.png"}) putFile(data / earlier, "an earlier copy");
    // The link has a picture's name but is not a copy that the game wrote, so both the launch and
    // the later saves must leave it alone.
    fs::create_symlink(data / "theirs.png", data / "8.png");
    Visit visit = showing(kDisplays[0]);
    visit.launch.dataDir = data.path();
    Player child{visit};
    // 7.png and -1.png went at the launch, while the link and the picture for the mail stayed.
    EXPECT_THAT(picturesIn(child.dataDir()), testing::ElementsAre("8.png", "screen.png"));

    // The disk refuses to let the first copy go, once the album has it.
    engine::SystemCalls& calls = engine::systemCalls();
    // Only the removal of 0.png fails; other names reach the real call, so the rest of the save
    // works as usual.
    calls.unlinkat = [](int folder, const char* name, int flags) {
        if (std::string_view{name} == "0.png") {
            errno = EIO;
            return -1;
        }
        return engine::realSystemCalls().unlinkat(folder, name, flags);
    };
    child.tap(kDisplays[0].save).tick();
    // The real call must be back before the second save, or 0.png would be refused again and could
    // not go.
    calls = engine::realSystemCalls();
    EXPECT_THAT(picturesIn(child.dataDir()), testing::ElementsAre("0.png", "8.png", "screen.png"));
    // This save makes and removes its own 1.png, and also takes away the 0.png left by the one
    // before.
    child.tap(kDisplays[0].save).tick();
    EXPECT_THAT(picturesIn(child.albumDir()), testing::ElementsAre("0.png", "1.png"));
    EXPECT_THAT(picturesIn(child.dataDir()), testing::ElementsAre("8.png", "screen.png"));
}

TEST(Album, AMovedDataFolderGetsItsPicturesInItsOwnAlbumWhateverNowLiesAtItsName) {
    namespace fs = std::filesystem;
    // Moved away, or moved away and its name given to a link to another folder.
    for (const bool linkedAtTheName : {false, true}) {
        // Declared before the player, the folder is destroyed after it, so the game ends while its
        // files are still there.
        const host::TemporaryFolder home;
        const fs::path data = home / "data", moved = home / "moved", other = home / "other";
        fs::create_directories(other);
        Visit visit = showing(kDisplays[0]);
        visit.launch.dataDir = data;
        Player child{visit};
        // The player is already running, so its folder changes its name underneath it. The picture
        // must follow the folder, not the path given at the launch.
        fs::rename(data, moved);
        if (linkedAtTheName) fs::create_directory_symlink(other, data);
        child.tap(kDisplays[0].save).tick();
        EXPECT_THAT(picturesIn(moved / "album"), testing::ElementsAre("0.png")) << linkedAtTheName;
        EXPECT_EQ(child.storedInt("CAKE_PICTURE"), 1) << linkedAtTheName;
        // In the second round this path leads through the link into the other folder, so an album
        // made by the old path would show up here and in the check that the other folder is empty.
        EXPECT_FALSE(exists(fs::symlink_status(data / "album"))) << linkedAtTheName;
        EXPECT_TRUE(fs::is_empty(other)) << linkedAtTheName;
    }
}

/// How often the album was asked to take a name.
int namings = 0;

TEST(Album, AnAlbumThatCallsEveryNameTakenEndsTheSaveAndTheHostSaysItWasNotSaved) {
    constexpr int kGivesUpAfter = 100000;
    Player child{showing(kDisplays[0])};
    namings = 0;
    engine::SystemCalls& calls = engine::systemCalls();
    calls.renameat2 = [](int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
        // Only a rename that may not replace a file is counted and refused. The others go through,
        // so whatever else is renamed during the save is not disturbed.
        if (!(flags & RENAME_NOREPLACE))
            return engine::realSystemCalls().renameat2(fromFolder, from, toFolder, to, flags);
        // A save that never ends would hang the test: past this, the disk fails for good.
        errno = ++namings < kGivesUpAfter ? EEXIST : EIO;
        return -1;
    };
    child.tap(kDisplays[0].save).tick();
    calls = engine::realSystemCalls();
    EXPECT_GT(namings, 1);
    // The save may try kMostAlbumNames names and make the call kAttempts times for each, and no
    // more; the check before it asks for more than one try.
    EXPECT_LE(namings, host::kMostAlbumNames * engine::kAttempts);
    EXPECT_THAT(child.events().log,
                testing::Contains(testing::AllOf(testing::HasSubstr("The picture was not saved"),
                                                 testing::HasSubstr("File exists"))));
    EXPECT_EQ(child.storedInt("CAKE_PICTURE"), 0);
    EXPECT_THAT(picturesIn(child.albumDir()), testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(child.albumDir())) << "no draft is left";
}

TEST(Album, APictureThatCannotBeWrittenIsRefusedByTheHostAndNoOlderOneGoesInItsPlace) {
    Player child{showing(kDisplays[0])};
    child.setAlbum(Player::Album::refuses);
    // Both pictures are written while the album refuses, which leaves an older 0.png and
    // screen.png for the full disk to meet.
    child.tap(kDisplays[0].save).tap(kDisplays[0].mail).takeEvents();
    child.setAlbum(Player::Album::saves);

    // The disk is full now: no new picture fits, and the old ones are still there.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Files may now grow to 8 bytes, too few for a picture. The hard limit keeps its value,
    // because a process without privileges could not raise it again.
    const rlimit fullDisk{8, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error that the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    child.tap(kDisplays[0].mail).tap(kDisplays[0].save).tick();
    // The limit goes back before the checks, so that they and the later tests can write files
    // again.
    setrlimit(RLIMIT_FSIZE, &usual);
    // The host is still asked, under the usual name, but finds no file there: the older picture
    // was taken away and not passed off as the new one.
    EXPECT_TRUE(child.asked(fmt::format("saveToAlbumWithFile({})", (child.dataDir() / "0.png").string())));
    EXPECT_TRUE(
        child.asked(fmt::format("shareByEmailWithFile({})", (child.dataDir() / "screen.png").string())));
    EXPECT_FALSE(exists(child.albumDir() / "0.png"));
    EXPECT_FALSE(exists(child.dataDir() / "screen.png"));
    EXPECT_EQ(child.storedInt("CAKE_PICTURE"), 0);
    EXPECT_THAT(child.events().log, testing::Contains(testing::HasSubstr("Cannot write")));
}

TEST(Album, WhatIsNotAnOlderPictureOfTheGameStaysAndIsNotHandedOverButTheHostHearsOfTheAttempt) {
    namespace fs = std::filesystem;
    // A folder with something in it, or a link to someone else's file, takes the pictures' names: they can
    // neither be written nor removed.
    const std::function<void(const fs::path&)> takings[] = {
        [](const fs::path& name) { putFile(name / "older.png", "older"); },
        [](const fs::path& name) {
            // The real file lies in a subfolder under the same name, so a write that followed the
            // link would change its content.
            putFile(name.parent_path() / "theirs" / name.filename(), "theirs");
            fs::create_symlink(name.parent_path() / "theirs" / name.filename(), name);
        },
    };
    for (const auto& take : takings) {
        Player child{showing(kDisplays[0])};
        // The names are taken only after the player has started, so what is tested is the save and
        // not the launch.
        for (const char* name : {"0.png", "screen.png"}) take(child.dataDir() / name);
        child.tap(kDisplays[0].save).tap(kDisplays[0].mail).tick();
        // The empty argument tells the host of the attempt without handing over a file that is not
        // the game's.
        EXPECT_TRUE(child.asked("saveToAlbumWithFile()"));
        EXPECT_TRUE(child.asked("shareByEmailWithFile()"));
        EXPECT_EQ(child.storedInt("CAKE_PICTURE"), 0);
        EXPECT_FALSE(exists(child.albumDir() / "0.png"));
        for (const char* name : {"0.png", "screen.png"}) {
            // symlink_status looks at the link itself, so this fails if the link was removed even
            // though its target is still there.
            EXPECT_TRUE(exists(fs::symlink_status(child.dataDir() / name))) << name;
            if (fs::is_symlink(child.dataDir() / name)) {
                EXPECT_EQ(contentOf(child.dataDir() / name), "theirs");
            }
        }
    }
}

TEST(DisplayBackground, GoesByTheLevelAndIsTheFirstLevelsForAnyOther) {
    Player child;
    for (const auto& [level, background] :
         {std::pair{2, "ui_bgt_3.jpg"}, {6, "ui_bgt_9.jpg"}, {0, "ui_bgt_2.jpg"}, {7, "ui_bgt_2.jpg"}}) {
        // The level is set before the scene is made, as the scene chooses its background from it.
        // Levels 2 and 6 have their own, while 0 and 7 fall back to ui_bgt_2.jpg.
        GameSharedService::getGameInstance()->lastPassedLevel = level;
        EXPECT_TRUE(child.open(MRB_DisplayScene::scene(nullptr, nullptr, nullptr)).sees(background)) << level;
    }
    // After ten seconds there are exactly five stars, so they do not pile up as the scene runs on.
    EXPECT_EQ(child.wait(10s).all("ui_gy.png").size(), 5u);
}

}  // namespace
