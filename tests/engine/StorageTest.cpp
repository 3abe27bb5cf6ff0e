/*
 * Checks that settings survive damaged files, full disks, kills and things put in the way of their
 * names, and that audio copes with stopped music, bad sounds and a missing device. Most storage
 * tests put a file at the fixture's path, by hand or by a flush, and then build a fresh Settings,
 * which knows only what the file holds and so stands for the next launch. Limits, signals and
 * closed streams are tried in a forked child, which answers through its exit status.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/SystemCalls.h"
#include "tests/engine/EngineBench.h"
#include "tests/support/System.h"

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

class Storage : public EngineBench {
protected:
    const std::string path = dataFolder().pathOf(Settings::kFileName);
};

TEST_F(Storage, FlushedSettingsComeBackAndTheWrongTypeReadsAsAbsent) {
    // The key holds markup characters, so it must be escaped when written and restored when read.
    settings().setBool("a <flag>", true);
    settings().setInt("count", -7);
    ASSERT_TRUE(settings().flush());
    settings().setInt("unflushed", 1);

    const Settings nextLaunch;
    EXPECT_TRUE(nextLaunch.getBool("a <flag>"));
    EXPECT_EQ(nextLaunch.getInt("count"), -7);
    // A bool is not turned into a number: the fallback 5 comes back, as for a missing key.
    EXPECT_EQ(nextLaunch.getInt("a <flag>", 5), 5);
    EXPECT_FALSE(nextLaunch.getBool("count"));
    EXPECT_FALSE(nextLaunch.find("unflushed"));
}

TEST_F(Storage, EachDamagedFileIsSetAsideUnderANameOfItsOwn) {
    const std::pair<const char*, const char*> cases[] = {
        {"<settings><int key='n'>1</int", ".damaged"},
        {"", ".damaged2"},
        {"<progress><int key='n'>1</int></progress>", ".damaged3"}};
    for (const auto& [text, ending] : cases) {
        writeFile(path, text);
        Settings launch;
        EXPECT_FALSE(launch.find("n"));
        EXPECT_TRUE(launch.flush());
        EXPECT_THAT(log, Contains(HasSubstr(ending)));
    }
    // Compared after all the rounds, so a later copy that replaced an earlier one would show.
    for (const auto& [text, ending] : cases) EXPECT_EQ(readFile(path + ending), text);
}

TEST_F(Storage, AnUnreadableEntryIsLeftOutAndTheFileKeptAsideBeforeItIsRewritten) {
    const std::string unreadable[] = {
        "<int key='LevelIndexCarIn'>x1</int>", "<int key='big'>99999999999</int>",
        "<bool key='LEVEL_2_PASSED'>yes</bool>", "<float key='speed'>1.5</float>", "<int>3</int>",
        // A value in pieces, or a key's second entry, as a flipped bit in a tag or another key can make them.
        "<int key='big'>34<!---->5</int>", "<int key='big'>34<x/>5</int>",
        "<bool key='LEVEL_1_PASSED'>false</bool>"};
    for (const std::string& entry : unreadable) {
        // The bad entry stands between two good ones, so reading has to go on past it as well as
        // keep what came before.
        const std::string text = "<settings><bool key='LEVEL_1_PASSED'>true</bool>" + entry +
                                 "<int key='APP_LAUNCH_COUNT'>4</int></settings>";
        writeFile(path, text);
        log.clear();
        Settings launch;
        EXPECT_TRUE(launch.getBool("LEVEL_1_PASSED")) << entry;
        EXPECT_EQ(launch.getInt("APP_LAUNCH_COUNT"), 4) << entry;
        EXPECT_FALSE(launch.find("LevelIndexCarIn") || launch.find("big") || launch.find("LEVEL_2_PASSED") ||
                     launch.find("speed") || launch.find(""))
            << entry;
        EXPECT_THAT(log, Contains(HasSubstr("cannot be read"))) << entry;
        EXPECT_EQ(readFile(path), text) << "nothing changes before a flush";

        launch.setInt("APP_LAUNCH_COUNT", 5);
        ASSERT_TRUE(launch.flush());
        ASSERT_TRUE(launch.flush());
        EXPECT_EQ(readFile(path + ".damaged"), text) << entry;
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged2")) << "one copy is kept, once";
        const Settings nextLaunch;
        EXPECT_TRUE(nextLaunch.getBool("LEVEL_1_PASSED"));
        EXPECT_EQ(nextLaunch.getInt("APP_LAUNCH_COUNT"), 5);
        // Frees the name, or the next round's copy would end in .damaged2.
        std::filesystem::remove(path + ".damaged");
    }
}

TEST_F(Storage, AFileFarLargerThanAnyStoreIsSetAsideUnreadAndTheGameStarts) {
    writeFile(path, "<settings><bool key='LEVEL_1_PASSED'>true</bool>");
    constexpr std::uintmax_t kFiftyGigabytes = std::uintmax_t{50} << 30;
    std::filesystem::resize_file(path, kFiftyGigabytes);  // sparse: it takes no room on the disk
    Settings launch;
    // This entry is whole at the head of the file, so finding it would show that the file had been
    // read.
    EXPECT_FALSE(launch.find("LEVEL_1_PASSED"));
    EXPECT_THAT(log, Contains(HasSubstr("larger than any")));
    // The copy exists before any flush, whereas a file with one unreadable entry stays in place
    // until the first flush.
    EXPECT_EQ(std::filesystem::file_size(path + ".damaged"), kFiftyGigabytes);
    launch.setInt("APP_LAUNCH_COUNT", 1);
    ASSERT_TRUE(launch.flush());
    EXPECT_EQ(Settings{}.getInt("APP_LAUNCH_COUNT"), 1);
}

TEST_F(Storage, AFileThatMayNotBeReadIsNeverWrittenOverAndTheFailureIsToldOnce) {
    const std::string text = "<settings><bool key='LEVEL_2_PASSED'>true</bool></settings>";
    writeFile(path, text);
    {
        const UnreadableFile anotherUsers{path};
        Settings launch;
        int told = 0;
        launch.onFirstFailedFlush([&] { ++told; });
        launch.countUp("APP_LAUNCH_COUNT");
        EXPECT_FALSE(launch.flush());
        EXPECT_FALSE(launch.flush());
        EXPECT_EQ(told, 1);
        EXPECT_EQ(launch.getInt("APP_LAUNCH_COUNT"), 1) << "the game plays on";
        EXPECT_THAT(log, Contains(HasSubstr("cannot be read")));
    }
    EXPECT_EQ(readFile(path), text);
    // Being refused the file is not taken for damage, so no copy is set aside.
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

/// A real store, and where each of its entries ends in the file.
struct WrittenStore {
    std::string text;
    std::map<std::string, Settings::Value, std::less<>> values;
    std::map<std::string, std::size_t, std::less<>> starts, ends;

    // Writes nine entries through a real flush, then finds the span of each in the text. The check
    // is an EXPECT because a failed ASSERT returns from its function, which does not compile in a
    // constructor.
    explicit WrittenStore(const std::string& path) {
        for (int level = 1; level <= 6; ++level)
            values[fmt::format("LEVEL_{}_PASSED", level)] = level % 2 == 1;
        values["APP_LAUNCH_COUNT"] = 1234;
        values["CAKE_PICTURE"] = 56;
        values["Best_Score_Jumper"] = -7;
        Settings store;
        for (const auto& [key, value] : values) {
            std::holds_alternative<bool>(value) ? store.setBool(key, std::get<bool>(value))
                                                : store.setInt(key, std::get<int>(value));
        }
        EXPECT_TRUE(store.flush());
        text = readFile(path).value();
        for (const auto& [key, value] : values) {
            const std::size_t name = text.find(fmt::format("\"{}\"", key));
            // Spans are half open: an entry of 24 characters at offset 100 starts at 100 and ends
            // at 124. The start is the last '<' before the quoted key, the end one past the '>' of
            // the closing tag.
            starts[key] = text.rfind('<', name);
            ends[key] = text.find('>', text.find("</", name)) + 1;
        }
    }

    /// The values of the entries that end before that byte.
    std::map<std::string, Settings::Value, std::less<>> before(std::size_t offset) const {
        std::map<std::string, Settings::Value, std::less<>> whole;
        for (const auto& [key, value] : values) {
            if (ends.at(key) <= offset) whole[key] = value;
        }
        return whole;
    }

    // Reads the file as the next launch would, but asks only for this store's own keys, so an
    // entry that damage creates under another key does not show.
    std::map<std::string, Settings::Value, std::less<>> readBack() const {
        const Settings launch;
        std::map<std::string, Settings::Value, std::less<>> kept;
        for (const auto& [key, value] : values) {
            if (const auto found = launch.find(key)) kept[key] = *found;
        }
        return kept;
    }
};

TEST_F(Storage, AFileDamagedPartWayKeepsEveryEntryReadWholeBeforeTheDamage) {
    const WrittenStore store{path};
    const std::size_t afterCount = store.ends.at("APP_LAUNCH_COUNT");
    const std::string head = store.text.substr(0, afterCount);
    // Each text is paired with the offset up to which entries must survive. In the second only the
    // end of the root is missing, so all of them do. The fourth lacks the last '>' of the count,
    // whose end then lies one past the offset, so the count is lost too. In the last, "late" is
    // whole but is not among the keys that readBack asks for.
    const std::pair<std::string, std::size_t> damaged[] = {
        {head + "<int key=\"x\">1</in>" + store.text.substr(afterCount), afterCount},
        {store.text.substr(0, store.text.rfind("</settings>")), store.text.size()},
        {head + "<!-- a note that never ends" + store.text.substr(afterCount), afterCount},
        {head.substr(0, afterCount - 1), afterCount - 1},
        {head + "<int key=\"late\">7</int>\n<bool key=\"LEVEL_9", afterCount}};
    for (const auto& [text, intact] : damaged) {
        writeFile(path, text);
        log.clear();
        EXPECT_EQ(store.readBack(), store.before(intact)) << text;
        EXPECT_THAT(log, Contains(HasSubstr("cannot be read"))) << text;
    }

    // Cut short anywhere, as by a disk that filled up under another program.
    for (std::size_t cut = 0; cut < store.text.size(); cut += 7) {
        writeFile(path, store.text.substr(0, cut));
        EXPECT_EQ(store.readBack(), store.before(cut)) << "cut at " << cut;
    }
    for (const auto& [key, end] : store.ends) {
        // The exact edge: without its last byte an entry is gone, with it the entry counts as
        // whole.
        for (const std::size_t cut : {end - 1, end}) {
            writeFile(path, store.text.substr(0, cut));
            EXPECT_EQ(store.readBack(), store.before(cut)) << "cut at " << cut;
        }
    }

    // Scratched: what lies before a changed byte keeps its value, and nothing after it takes a wrong one.
    for (std::size_t at = 0; at < store.text.size(); at += 5) {
        // These flip the lowest bit, the bit that parts upper from lower case in ASCII letters,
        // and the top bit, which takes the byte out of ASCII. With the lowest bit flipped '1'
        // becomes '0', so 1234 turns into 0234, which still looks like a number.
        for (const unsigned char flip : {0x01, 0x20, 0x80}) {
            std::string text = store.text;
            text[at] = static_cast<char>(text[at] ^ flip);
            writeFile(path, text);
            const auto kept = store.readBack();
            // at() throws when the key is absent, so losing an entry that ends before the change
            // fails the test just as a wrong value does.
            for (const auto& [key, value] : store.before(at)) EXPECT_EQ(kept.at(key), value) << at << key;
            for (const auto& [key, value] : kept) {
                // Only the entry that holds the changed byte may read back with another value. One
                // further on may be absent, but not wrong.
                const bool scratched = store.starts.at(key) <= at && at < store.ends.at(key);
                EXPECT_TRUE(value == store.values.at(key) || scratched) << at << " " << key;
            }
        }
    }
}

TEST_F(Storage, AFileReadPartWayIsKeptAsItWasBeforeTheFirstFlush) {
    const WrittenStore store{path};
    // The cut falls right after this entry, so the entry is whole while the end of the root is
    // gone.
    const std::string cut = store.text.substr(0, store.ends.at("CAKE_PICTURE"));
    writeFile(path, cut);
    Settings launch;
    EXPECT_EQ(launch.getInt("CAKE_PICTURE"), 56);
    launch.setInt("APP_LAUNCH_COUNT", 1235);
    ASSERT_TRUE(launch.flush());
    EXPECT_EQ(readFile(path + ".damaged"), cut);
    EXPECT_EQ(Settings{}.getInt("APP_LAUNCH_COUNT"), 1235);
    EXPECT_EQ(Settings{}.getInt("CAKE_PICTURE"), 56);
}

TEST_F(Storage, AFullDiskOrAKillInMidFlushLeavesTheOldSettings) {
    settings().setInt("level", 3);
    settings().flush();
    settings().setInt("level", 4);
    for (const bool killed : {false, true}) {
        // The child inherits the unsaved level 4 and tries to flush it; the limits and signal
        // handling it sets do not touch the parent.
        const pid_t child = fork();
        if (child == 0) {
            // No store fits in twenty bytes: the entry for the level alone takes 24.
            const rlimit twentyBytes{20, 20};
            const rlimit noCore{0, 0};
            // Writing past the limit raises SIGXFSZ. When it is ignored the write fails with an
            // error, much as on a full disk; by default it kills the process in mid flush.
            std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
            setrlimit(RLIMIT_CORE, &noCore);
            setrlimit(RLIMIT_FSIZE, &twentyBytes);
            // _exit skips the exit handlers and the buffered output inherited from the parent.
            // Status 0 means that the flush failed, something was logged and the new value is
            // still in memory.
            _exit(!settings().flush() && !log.empty() && settings().getInt("level") == 4 ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(killed ? WIFSIGNALED(status) : status == 0);
        EXPECT_EQ(Settings{}.getInt("level"), 3);
    }
    // The parent still holds 4 unsaved, and whatever the children left behind must not stop this
    // flush.
    EXPECT_TRUE(settings().flush());
    EXPECT_EQ(Settings{}.getInt("level"), 4);
}

TEST_F(Storage, AFlushNeverPutsAnotherWritersDraftInPlace) {
    // Another copy of the game, half way through its own flush, under each name that its drafts have had.
    const pid_t other = getppid();
    const std::string theirs[] = {fmt::format("{}.{}-1.part", path, other), path + ".part",
                                  dataFolder().pathOf(fmt::format(".settings.xml.salon-{}-1.draft", other))};
    for (const std::string& draft : theirs) writeFile(draft, "<settings><int key='n'>1");
    settings().setInt("mine", 2);
    ASSERT_TRUE(settings().flush());
    EXPECT_EQ(Settings{}.getInt("mine"), 2);
    for (const std::string& draft : theirs) EXPECT_EQ(readFile(draft), "<settings><int key='n'>1") << draft;
}

/// The number that this process's next draft takes, as the name of the draft of one write shows it.
unsigned nextDraftNumber() {
    // Static because the hook below captures nothing and could not reach an ordinary local.
    static std::string made;
    SystemCalls& calls = systemCalls();
    calls.openat = [](int folder, const char* name, int flags, mode_t mode) {
        if (flags & O_CREAT) made = name;
        return realSystemCalls().openat(folder, name, flags, mode);
    };
    const bool written = writeFile(dataFolder().pathOf("probe"), "");
    // Put back before anything else is written, so that no later call goes through the hook.
    calls = realSystemCalls();
    EXPECT_TRUE(written);
    const auto dash = made.rfind('-');
    // For a name ending in -812-5.draft the last dash stands before the 5, so 5 is cut out and 6
    // returned.
    return std::stoul(made.substr(dash + 1, made.rfind(".draft") - dash - 1)) + 1;
}

TEST_F(Storage, APipeOrALinkUnderTheNameOfADraftIsNeverWrittenThroughAndTheFlushGoesOn) {
    // The names that the next drafts of the store could take, old and new, as someone else's.
    const unsigned next = nextDraftNumber();
    // The folder exists but the file does not, so a write through one of the links would give
    // itself away by creating it.
    const std::filesystem::path outside = folder / "parents/notes.xml";
    std::filesystem::create_directories(outside.parent_path());
    std::vector<std::filesystem::path> pipes, links;
    // Odd numbers become pipes and even ones links, two of each, so the flush meets both kinds in
    // its first two tries wherever it starts.
    for (unsigned number = next; number < next + 4; ++number) {
        links.push_back(fmt::format("{}.{}-{}.part", path, getpid(), number));
        const std::string draft =
            fmt::format("{}/.settings.xml.salon-{}-{}.draft", dataFolder().path().string(), getpid(), number);
        (number % 2 ? pipes : links).push_back(draft);
    }
    for (const auto& link : links) std::filesystem::create_symlink(outside, link);
    // Opening a pipe for writing normally blocks until a reader comes, so a flush that did so
    // would hang here.
    for (const auto& pipe : pipes) ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);

    settings().setInt("mine", 3);
    ASSERT_TRUE(settings().flush());
    EXPECT_EQ(Settings{}.getInt("mine"), 3);
    EXPECT_FALSE(std::filesystem::exists(outside));
    // symlink_status looks at the name itself, where status would follow a link and report its
    // target.
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), std::filesystem::file_type::regular);
    for (const auto& link : links) EXPECT_TRUE(std::filesystem::is_symlink(link)) << link;
    for (const auto& pipe : pipes) EXPECT_TRUE(std::filesystem::is_fifo(pipe)) << pipe;
}

TEST_F(Storage, AFolderMovedOrReplacedByALinkWhileTheGameRunsIsNeverWrittenByItsOldName) {
    namespace fs = std::filesystem;
    // A second copy started at the old name meanwhile, or a parent's folder behind a link there.
    const std::string theirs = "<settings><bool key=\"LEVEL_4_PASSED\">true</bool></settings>";
    const auto newFolder = [&](const fs::path& at) {
        fs::create_directory(at);
        putFile(at / "settings.xml", theirs);
    };
    const std::function<void(const fs::path&)> replacements[] = {
        newFolder,
        [&](const fs::path& at) {
            newFolder(folder / "parents");
            fs::create_directory_symlink(folder / "parents", at);
        },
    };
    int round = 0;
    for (const auto& replace : replacements) {
        const fs::path data = folder / fmt::format("data{}", round),
                       moved = folder / fmt::format("moved{}", round);
        ++round;
        fs::create_directory(data);
        dataFolder().open(data);
        settings().setInt("level", 1);
        ASSERT_TRUE(settings().flush());

        // The store was opened under the old name but must stay with the folder itself: the next
        // flush has to arrive in the moved folder and leave the newcomer's file alone.
        fs::rename(data, moved);
        replace(data);
        settings().setInt("level", 2);
        EXPECT_TRUE(settings().flush());
        EXPECT_EQ(contentOf(data / "settings.xml"), theirs) << round;
        EXPECT_THAT(contentOf(moved / "settings.xml"), HasSubstr(R"(<int key="level">2</int>)")) << round;
        EXPECT_THAT(everythingIn(data), SizeIs(1)) << round << ": nothing else is left there";
    }
}

TEST_F(Storage, AKeptFileNeverTakesTheNumberOfAStandardStreamThatIsClosed) {
    // A host may start the game with its standard streams closed: a file that took their numbers would take
    // in every line that is printed.
    const pid_t child = fork();
    if (child == 0) {
        // A new descriptor gets the lowest free number, so from here a plain open would return 0,
        // 1 or 2.
        for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) close(standard);
        static bool low = false;
        SystemCalls& calls = systemCalls();
        calls.write = [](int file, const void* bytes, std::size_t size) {
            // Once set it stays set: a single write or sync on a standard number fails the test.
            low = low || file <= STDERR_FILENO;
            return realSystemCalls().write(file, bytes, size);
        };
        calls.fsync = [](int file) {
            low = low || file <= STDERR_FILENO;
            return realSystemCalls().fsync(file);
        };
        const Folder data = Folder::make(folder / "new/data");
        const bool written = data.descriptor() > STDERR_FILENO && data.write("settings.xml", "<settings/>") &&
                             data.read("settings.xml", 100).bytes == "<settings/>";
        _exit(written && !low ? 0 : 1);
    }
    // Starts at -1 so that a wait that fails cannot pass for success.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
}

TEST_F(Storage, ResumingContinuesOnlyMusicThatWasPaused) {
    file("tune.mp3", "");
    audio().runSilently();
    audio().playMusic("tune.mp3", true);
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().stopMusic();
    // After a stop there is nothing to pause, so the resume that follows must not start the music
    // again.
    audio().pauseMusic();
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(Storage, ADamagedSoundOrAMissingDeviceIsLoggedAndPlayGoesOn) {
    file("noise.mp3", "not a sound");
    for (const auto& [driver, complaint] : {std::pair{"dummy", "Damaged sound"}, {"none-such", "No sound"}}) {
        // SDL looks up the driver when its audio starts, so the name is set before the Audio is
        // made. The dummy driver gives a silent device, which lets the damaged file be reached;
        // the second name fits no driver.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio launch;
        launch.playMusic("noise.mp3", true);
        // Whatever playEffect returns for a sound that did not play, stopEffect has to accept.
        launch.stopEffect(launch.playEffect("noise.mp3"));
        EXPECT_THAT(log, Contains(HasSubstr(complaint)));
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
