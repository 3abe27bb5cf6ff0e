// The launch, the background and a lost GL context.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Classes/frame/GameSharedService.h"
#include "engine/storage/HeldFolder.h"
#include "tests/support/OtherCopy.h"
#include "tests/support/Play.h"
#include "tests/support/System.h"

using namespace testing;

namespace {

// The width stays 320 and the height follows the screen's proportions: a 2:3 screen gives 320 * 3
// / 2 = 480, and a 3:4 screen gives 320 * 4 / 3 = 426.67. The expected heights are rounded, hence
// the tolerance.
TEST(Launch, TheWindowIs320WideAndTakesTheScreensShape) {
    for (auto [screen, height] : {std::pair{kPhone, 480.0f}, {kTallPhone, 693.33f}, {kTablet, 426.67f}}) {
        const Player child{{.size = screen}};
        EXPECT_EQ(windowSize().width, 320);
        EXPECT_NEAR(windowSize().height, height, 0.01);
    }
}

TEST(Launch, LoadsTheBannerPlaysQuietMusicAndCountsItself) {
    Player child;
    EXPECT_EQ(child.events().host.at(0), "loadAD()");
    EXPECT_THAT(child.events().sounds, ElementsAre("game.mp3"));
    EXPECT_EQ(audio().musicVolume(), 0.2f);
    EXPECT_EQ(child.storedInt("APP_LAUNCH_COUNT"), 1);

    // The stored values outlive a restart, so the second launch finds 1 and writes 2.
    child.restart();
    EXPECT_EQ(child.storedInt("APP_LAUNCH_COUNT"), 2);
}

TEST(Launch, CountersStopAtTheirLargestValue) {
    constexpr int kTop = std::numeric_limits<int>::max();
    // Both counters begin at the largest int, where adding one more would be signed overflow,
    // which C++ leaves undefined. The launch is one such step and the saved picture below is the
    // other.
    Player child{{.stored = {{"APP_LAUNCH_COUNT", kTop}, {"CAKE_PICTURE", kTop}}}};
    child.library().pictureDidSave(true);
    child.tick();
    EXPECT_EQ(child.storedInt("APP_LAUNCH_COUNT"), kTop);
    EXPECT_EQ(child.storedInt("CAKE_PICTURE"), kTop);
}

TEST(Launch, RemovesTheDraftsThatEarlierCopiesLeftOfItsOwnFilesAndNoOtherFile) {
    const host::TemporaryFolder data;
    // This yields the id of a process that has certainly run and ended. The child leaves by _exit
    // so that it runs none of the test program's exit handlers, and waitpid reaps it, because an
    // unreaped process would keep its id in use.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    // Whatever the id in a draft's name says, a process that has ended, one that runs (its id given again),
    // 0 or 1, or this one before it began any: only one copy of the game writes in a folder at a time.
    const std::string writers[] = {fmt::format("{}-3", ended), fmt::format("{}-3", getppid()), "0-3", "1-3",
                                   fmt::format("{}-4000000000", getpid())};
    std::vector<std::filesystem::path> abandoned;
    // Five writers, five targets and two ways of naming make 50 drafts, for example
    // "0.png.0-3.part" and ".0.png.salon-0-3.draft".
    for (const std::string& writer : writers) {
        for (const char* target : {"settings.xml", "settings.xml.damaged2", "0.png", "screen.png",
                                   "0123456789abcdef0123456789abcdef"}) {
            abandoned.push_back(data / fmt::format("{}.{}.part", target, writer));
            abandoned.push_back(data / fmt::format(".{}.salon-{}.draft", target, writer));
        }
    }
    // Each name misses the pattern of a draft in some way: its target is not one of the game's
    // (movie.mkv, 3f2a), it lies in a subfolder, it has no target or no writer, or its writer is
    // not two plain numbers ("-x", or a minus sign in front).
    const std::filesystem::path kept[] = {data / "movie.mkv.4000001-7.part",
                                          data / "notes/report.pdf.4000001-2.part",
                                          data / "4000001-1.part",
                                          data / fmt::format("notes/settings.xml.{}-3.part", ended),
                                          data / fmt::format("cache/3f2a.{}-1.part", ended),
                                          data / fmt::format("3f2a.{}-1.part", ended),
                                          data / fmt::format("0.png.{}-x.part", ended),
                                          data / "settings.xml.-4000001-1.part",
                                          data / ".settings.xml.salon--4000001-1.draft",
                                          data / "notes.part"};
    // Links and pipes under drafts' names are nobody's drafts, and a draft whose writer still holds its lock
    // is on its way.
    const std::filesystem::path parents = data / "notes/parents.xml";
    putFile(parents, "theirs");
    const std::filesystem::path notFiles[] = {data / fmt::format("settings.xml.{}-4.part", ended),
                                              data / fmt::format(".0.png.salon-{}-4.draft", ended),
                                              data / fmt::format("screen.png.{}-4.part", ended),
                                              data / fmt::format(".screen.png.salon-{}-5.draft", ended)};
    // One link leads to a real file, whose content is compared at the end to show that nothing
    // reached through the link, and the other leads nowhere.
    std::filesystem::create_symlink(parents, notFiles[0]);
    std::filesystem::create_symlink(data / "nowhere", notFiles[1]);
    // A plain open of a pipe for reading blocks until somebody writes to it, so a launch that
    // opened these like ordinary files would hang here.
    for (const auto& pipe : {notFiles[2], notFiles[3]}) ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const std::filesystem::path written = data / fmt::format(".settings.xml.salon-{}-6.draft", ended);
    putFile(written, "half");
    // A flock belongs to the open file description, not to the process, so a second open of this
    // file conflicts with it even inside this test. That lets the test play the writer itself. A
    // read-only descriptor is enough for an exclusive lock.
    const int writing = open(written.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(writing, LOCK_EX), 0);
    // Called before each launch, because a launch that cleans up takes the abandoned drafts away
    // and the next one needs them again.
    const auto leaveDrafts = [&] {
        for (const auto& file : abandoned) putFile(file, "half");
        for (const auto& file : kept) putFile(file, "half");
    };
    // A plain exists() follows links and would call the one to "nowhere" missing. symlink_status
    // looks at the entry itself.
    const auto lies = [](const std::filesystem::path& file) {
        return std::filesystem::exists(std::filesystem::symlink_status(file));
    };

    // Another copy of the game holds the folder, and may be writing its drafts now. What a file says of who
    // holds it counts for nothing.
    {
        const OtherCopy holder{data.path(), [&](const engine::HeldFolder&) {
                                   // The id written here is that of the parent of whichever
                                   // process runs this callback, so the file names somebody other
                                   // than the holder.
                                   putFile(data / "open.lock", fmt::format("{}\n", getppid()));
                                   return true;
                               }};
        // Without a real holder the drafts would survive or vanish for another reason, and the
        // check below would say nothing.
        ASSERT_TRUE(holder.holds());
        leaveDrafts();
        { const Player child{{.dataDir = data.path()}}; }
        for (const auto& file : abandoned) EXPECT_TRUE(exists(file)) << file;
    }

    // This copy holds it: taken by the host before the launch and handed over, or by the game at the launch
    // when the host hands nothing.
    for (const bool hostHoldsFolder : {true, false}) {
        leaveDrafts();
        const Player child{{.dataDir = data.path(), .hostHoldsFolder = hostHoldsFolder}};
        for (const auto& file : abandoned) EXPECT_FALSE(exists(file)) << file;
        for (const auto& file : kept) EXPECT_TRUE(exists(file)) << file;
        for (const auto& file : notFiles) EXPECT_TRUE(lies(file)) << file;
        // Its name fits the pattern and its writer's id is that of an ended process, so the lock
        // alone tells it from the abandoned ones.
        EXPECT_TRUE(exists(written));
        EXPECT_EQ(contentOf(parents), "theirs");
    }
    // Closing the descriptor gives up the lock, so this has to come after both rounds.
    close(writing);
}

TEST(Launch, ProgressThatCannotBeSavedIsToldToTheHostOnceARun) {
    // No folder for it at all, or a store there that the child may not read and a save must not replace.
    for (const bool storeUnreadable : {false, true}) {
        const host::TemporaryFolder folder;
        std::filesystem::path data = folder / "a file where the folder should be";
        // An ordinary file takes the folder's path, so no folder can be made there.
        putFile(data, "");
        const std::string store = "<settings><bool key=\"LEVEL_2_PASSED\">true</bool></settings>";
        // Held in an optional so that the file can be made readable again before the end of the
        // round.
        std::optional<UnreadableFile> anotherUsers;
        if (storeUnreadable) {
            data = folder.path();
            putFile(data / "settings.xml", store);
            anotherUsers.emplace(data / "settings.xml");
        }
        Player child{{.dataDir = data}};
        child.library().pictureDidSave(true);
        child.tick();
        const std::string told = fmt::format("cannotSaveProgress({})", data.string());
        // The launch count and the picture count are both values to save, yet the host hears of
        // the trouble once.
        EXPECT_THAT(child.events().host, Contains(told).Times(1));
        EXPECT_EQ(child.storedInt("CAKE_PICTURE"), 1) << "it still counts while the game runs";

        child.restart();
        // The events of both runs are counted together: one from the first and one from the
        // second.
        EXPECT_THAT(child.events().host, Contains(told).Times(2));
        // Has to come before the comparison, since the test reads the same file. It does nothing
        // in the round without a store.
        anotherUsers.reset();
        if (storeUnreadable) {
            EXPECT_EQ(contentOf(data / "settings.xml"), store);
        }
    }
}

TEST(Background, StopsTimeAndMusicAndLeavesSwitchedOffMusicOff) {
    Player child{onEmptyStage()};
    bool rang = false;
    // Due after half a second, so the full second spent paused would ring it if time went on, and
    // the second after resuming is enough for the rest.
    child.scene()->after(0.5, "bell", [&] { rang = true; });

    child.pause();
    child.wait(1s);
    EXPECT_FALSE(rang);
    EXPECT_FALSE(audio().isMusicPlaying());
    child.resume();
    child.wait(1s);
    EXPECT_TRUE(rang);
    EXPECT_TRUE(audio().isMusicPlaying());

    // Here the music is stopped before the pause, so resuming has nothing to bring back.
    audio().stopMusic();
    child.pause();
    child.resume();
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST(NewContext, BringsBackPicturesAndPaintingsWithoutLaunchingAgain) {
    Player child{onEmptyStage()};
    child.scene()->add(Sprite::create("ui_gift.png"))->setPosition({200, 300});
    auto* painting = child.scene()->add(RenderTexture::create({100, 100}));
    painting->setPosition({50, 50});
    // The painting spans 0 to 100 around {50, 50}, so this square of 30 by 30 in its corner covers
    // the pixel {15, 15} read below.
    painting->paint({ColorLayer::create({255, 0, 128}, 255, {30, 30})});
    int announced = 0;
    notifications().listen("event_come_to_foreground", {painting, [&] { ++announced; }});
    // Cleared by hand so that the last check notices anything that sets it again.
    GameSharedService::getGameInstance()->justLaunched = false;
    const Image before = child.screenshot();

    child.loseContext();

    EXPECT_THAT(child.pixel({15, 15}), IsColor({255, 0, 128}));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both pixel buffers on a failure.
    EXPECT_TRUE(child.screenshot().pixels == before.pixels);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(child.storedInt("APP_LAUNCH_COUNT"), 1);
    EXPECT_FALSE(GameSharedService::getGameInstance()->justLaunched);
}

TEST(ShutDown, LeavesNothingAliveAndLateInputIsIgnored) {
    {
        Player child;
        // The shared state holds this texture, so the count of live objects reaches zero only if
        // shutting down empties that state too.
        GameSharedService::getGameInstance()->petDirtTexture = RenderTexture::create({10, 10});
        child.library().touch(static_cast<NativeTouchPhase>(99), 0, 1, 1);
        child.library().key(static_cast<NativeKey>(-1));
    }
    // The block above has ended the game, so these calls arrive when there is none to draw or
    // resume. They get no Java environment either, so they must return without using it.
    Java_com_zorpik_velmo_template_SalonRenderer_nativeRender(nullptr, nullptr, true);
    Java_com_zorpik_velmo_template_SalonRenderer_nativeResume(nullptr, nullptr);
    EXPECT_EQ(Object::liveCount(), 0u);
}

TEST(PlayState, EndingARunLetsGoOfItsNodesAndKeepsWhatBelongsToTheLaunch) {
    Player child{onEmptyStage()};
    GameSharedService& state = *GameSharedService::getGameInstance();
    state.handPalmSprite = Sprite::create();
    const Weak<Sprite> palm = state.handPalmSprite.get();
    state.toeRingNames[4] = "gold";
    state.fingertipVisited[2] = true;
    state.fingertipCleaned[2] = {true};
    state.musicOn = false;
    state.lastPassedLevel = 5;
    child.tick();
    // The sprite has outlived a frame with only the state to hold it. Without this check, the null
    // after the reset could come from a sprite that was already gone.
    ASSERT_NE(palm.get(), nullptr);

    state.resetAll();
    child.tick();

    EXPECT_EQ(palm.get(), nullptr);
    EXPECT_THAT(state.toeRingNames, Each("xzt_jzt_jzt_0.png"));
    EXPECT_THAT(state.fingertipVisited, Each(false));
    EXPECT_EQ(state.fingertipCleaned[2].size(), 1u);
    // Settings and progress must survive resetAll, which clears only what belongs to one run.
    EXPECT_FALSE(state.musicOn);
    EXPECT_EQ(state.lastPassedLevel, 5);
}

}  // namespace
