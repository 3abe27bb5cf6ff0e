// The desktop's album, mail, shortcut and exit box, and the user's folders that they use.
#include "host/desktop/Services.h"

#include "engine/storage/KeptFiles.h"
#include "host/album/Album.h"
#include "host/desktop/UserEnvironment.h"
#include "host/headless/TemporaryFolder.h"
#include "tests/support/System.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

using namespace host;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

// The fixture is its own Dialogs: each box told lands in told, and each question is answered with
// agrees, which is no until a test changes it.
struct DesktopServices : testing::Test, Dialogs {
    void tell(const std::string& message) override { told.push_back(message); }
    bool confirm(const std::string&, const std::string&, const std::string&) override { return agrees; }

    // A request takes two steps, receive and then carryOut, and the tests look at its effects only
    // after both.
    template <class... Arguments>
    void ask(const char* method, Arguments... arguments) {
        services.receive({method, {arguments...}});
        services.carryOut();
    }

    // The script is found only if the caller has put home on PATH. The request starts it, and the
    // second carryOut lets the services notice how it ended.
    void mailThrough(const std::string& script, const fs::path& picture) {
        putFile(home / "xdg-email", "#!/bin/sh\n" + script);
        fs::permissions(home / "xdg-email", fs::perms::owner_all);
        ask("shareByEmailWithFile", picture.string());
        siginfo_t ended;
        // Waits until the child has ended but, through WNOWAIT, leaves it to be reaped, so that
        // the services can still collect its exit status themselves.
        waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT);
        services.carryOut();
    }

    // The menu entry of a game started as program with these arguments.
    void makeShortcut(const fs::path& program, const std::vector<std::string>& arguments,
                      const fs::path& icon = "/icon.png") {
        // These services live only for this call, but they write to the same entry and tell the
        // same boxes as the fixture's own.
        Services started{{home / "album", entry, program, icon, false, arguments}, *this, [](bool) {}};
        started.receive({"addToScreen", {}});
        started.carryOut();
    }

    // The order of the members matters: entry and services are built from home, and services,
    // declared last, goes first, while the folder and the lists that it uses still exist.
    TemporaryFolder home;
    const fs::path entry = home / "menu/salon.desktop";
    std::vector<std::string> told;
    std::vector<bool> saves;
    bool agrees = false;
    Services services{
        {home / "album", home / "menu/salon.desktop", "/my games/100% \"$fun\"/salon", "/icon.png"},
        *this,
        [this](bool saved) { saves.push_back(saved); }};
};

TEST_F(DesktopServices, TheAlbumKeepsEveryPictureAndAnswersTruthfully) {
    const std::string picture = home / "0.png";
    for (const char* content : {"first", "second"}) {
        putFile(picture, content);
        ask("saveToAlbumWithFile", picture);
    }
    ask("saveToAlbumWithFile", (home / "never written.png").string());

    EXPECT_THAT(saves, ElementsAre(true, true, false));
    // The second picture has the same name as the first, so it must get a name of its own and
    // leave the first one's content as it was.
    EXPECT_EQ(contentOf(home / "album/0.png"), "first");
    EXPECT_EQ(contentOf(home / "album/0 (2).png"), "second");
    EXPECT_FALSE(fs::exists(home / "album/never written.png"));
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // With an error code, a folder that does not exist yields no entries instead of an exception,
    // so an album not yet made counts as empty.
    std::error_code notYetMade;
    for (const auto& file : fs::directory_iterator{folder, notYetMade})
        names.push_back(file.path().filename());
    // A directory is listed in no particular order, and the tests compare the names one by one.
    std::ranges::sort(names);
    return names;
}

/// The names that a parent sees in the folder, without the hidden ones.
std::vector<std::string> visibleNamesIn(const fs::path& folder) {
    std::vector<std::string> names = namesIn(folder);
    std::erase_if(names, [](const std::string& name) { return name.starts_with('.'); });
    return names;
}

/// Standard error goes to the descriptor until the end of the scope.
class StandardErrorTo {
public:
    // The copy in before_ keeps the real standard error open while descriptor 2 leads elsewhere,
    // and the destructor puts it back from there.
    explicit StandardErrorTo(int descriptor) : before_(dup(STDERR_FILENO)) {
        dup2(descriptor, STDERR_FILENO);
    }
    StandardErrorTo(const StandardErrorTo&) = delete;
    StandardErrorTo& operator=(const StandardErrorTo&) = delete;
    ~StandardErrorTo() {
        dup2(before_, STDERR_FILENO);
        close(before_);
    }

private:
    int before_;
};

TEST_F(DesktopServices, APictureIsToldSavedOrNotWhateverBecomesOfItsLogLine) {
    const std::string picture = home / "0.png";
    putFile(picture, "picture");
    // A full disk, and a pipe whose reader has gone, which raises SIGPIPE at the writer.
    int pipe[2];
    // The local array hides the function of the same name, hence the colons.
    ASSERT_EQ(::pipe(pipe), 0);
    close(pipe[0]);
    const int fullDisk = open("/dev/full", O_WRONLY | O_CLOEXEC);
    for (const int log : {fullDisk, pipe[1]}) {
        saves.clear();
        told.clear();
        {
            // The inner scope ends before the expectations, so standard error is back in place by
            // then.
            const StandardErrorTo logGoesTo{log};
            ask("saveToAlbumWithFile", picture);
            ask("saveToAlbumWithFile", (home / "never written.png").string());
        }
        EXPECT_THAT(saves, ElementsAre(true, false));
        EXPECT_THAT(told, ElementsAre("The picture could not be saved."));
    }
    close(pipe[1]);
    close(fullDisk);
    // Each of the two rounds saved the picture once, and neither left a draft. A space sorts
    // before a dot, so "0 (2).png" comes first.
    EXPECT_THAT(namesIn(home / "album"), ElementsAre("0 (2).png", "0.png"));
}

TEST_F(DesktopServices, APictureCutShortByAKillOrAFullDiskLeavesNothingInTheAlbum) {
    const fs::path picture = home / "0.png";
    const fs::path album = home / "album";
    // Three times what the child below may write, so the copy is bound to stop on the way.
    putFile(picture, std::string(300'000, 'p'));
    for (const bool killed : {true, false}) {
        // The limits and the signal's handling are set in a child, since they would otherwise hold
        // for the rest of the tests.
        const pid_t saver = fork();
        if (saver == 0) {
            // The file system takes the first part of the copy, then the saver is killed or told that it is
            // full.
            const rlimit noCore{0, 0}, room{100'000, 100'000};
            setrlimit(RLIMIT_CORE, &noCore);
            // A write beyond the size limit raises SIGXFSZ. Left at its default it kills the
            // child; ignored, the write fails with an error instead, which the copy must report as
            // an exception.
            std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &room);
            try {
                copyIntoAlbum(picture, {}, album);
            } catch (const fs::filesystem_error&) {
                // _exit runs no destructors, so the child does not remove the temporary folder
                // that the parent still uses. The status 3 tells a reported failure from a copy
                // that went through, which ends with 0.
                _exit(3);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(saver, &status, 0);
        // The conditional binds more loosely than the rest, so a killed child must have ended by a
        // signal and the other must have exited with 3.
        EXPECT_TRUE(killed ? WIFSIGNALED(status) : WIFEXITED(status) && WEXITSTATUS(status) == 3);
        // A kill leaves its hidden draft, which outlives the process.
        EXPECT_THAT(killed ? visibleNamesIn(album) : namesIn(album), IsEmpty())
            << (killed ? "killed" : "full");
    }
    // A whole copy left by a saver that was killed as it put it in place, and ones in older names.
    const auto leaveDraftsOfAKill = [&] {
        putFile(album / ".0.png.salon-4000001-1.draft", contentOf(picture));
        putFile(album / ".picture.4000001-1.part", contentOf(picture));
        putFile(album / ".picture.4000001.part", contentOf(picture));
    };
    leaveDraftsOfAKill();
    EXPECT_EQ(copyIntoAlbum(picture, {}, album), album / "0.png");
    EXPECT_EQ(contentOf(album / "0.png"), contentOf(picture));
    EXPECT_THAT(namesIn(album), ElementsAre("0.png")) << "the next save leaves nothing of the others";
    leaveDraftsOfAKill();
    // Building the services is enough to clear the drafts, as nothing is asked of them here.
    const Services nextLaunch{{album, home / "menu/salon.desktop", "salon", "/icon.png"}, *this, {}};
    EXPECT_THAT(namesIn(album), ElementsAre("0.png")) << "nor does the next launch";
}

/// Another copy of the game, in a process of its own, whose draft of a picture is on its way until this
/// ends. It goes with the test, however the test ends, and with the test's process.
class SlowSaver {
public:
    explicit SlowSaver(const fs::path& album) {
        // Two pipes join the processes: the child says through ready that its draft is begun, then
        // waits on held until the parent lets go.
        int ready[2], held[2];
        if (pipe(ready) != 0 || pipe(held) != 0) throw std::runtime_error("no pipe");
        saver_ = fork();
        if (saver_ == 0) {
            close(ready[0]);
            // If the child kept its own copy of the writing end, its read below would never see
            // the end of the pipe.
            close(held[1]);
            engine::Draft draft{engine::Folder::open(album), "slow.png"};
            const bool written = static_cast<bool>(draft.write("the first half"));
            [[maybe_unused]] const ssize_t said = write(ready[1], written ? "y" : "n", 1);
            char none;
            // Nothing is ever written to this pipe. The read returns when the parent's end closes,
            // which the system also does if the test's process dies.
            [[maybe_unused]] const ssize_t ended = read(held[0], &none, 1);
            _exit(0);
        }
        // Without this, a child that died before answering would leave the read below waiting for
        // ever; as it is, the read returns 0 and started_ stays false.
        close(ready[1]);
        close(held[0]);
        hold_ = held[1];
        char answer = 'n';
        started_ = read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
    }
    ~SlowSaver() {
        close(hold_);
        // The child may still be on its way out, so it is killed, then reaped, which leaves no
        // ended child for the waitid in mailThrough to find.
        kill(saver_, SIGKILL);
        waitpid(saver_, nullptr, 0);
    }
    SlowSaver(const SlowSaver&) = delete;
    SlowSaver& operator=(const SlowSaver&) = delete;

    bool started() const { return started_; }

private:
    pid_t saver_;
    int hold_ = -1;
    bool started_ = false;
};

TEST_F(DesktopServices, TheAlbumLeavesTheDraftOfAPictureOnItsWayAlone) {
    const fs::path picture = home / "0.png";
    const fs::path album = home / "album";
    putFile(picture, "whole");
    // The other saver opens the album as it stands, so the folder has to be there before it
    // starts.
    fs::create_directories(album);
    const SlowSaver other{album};
    ASSERT_TRUE(other.started());
    ASSERT_EQ(namesIn(album).size(), 1u);
    // The draft's name is read from the folder, where it is the only one, so the test need not
    // know how drafts are named.
    const std::string theirs = namesIn(album).front();

    EXPECT_EQ(copyIntoAlbum(picture, {}, album), album / "0.png");
    const Services nextLaunch{{album, home / "menu/salon.desktop", "salon", "/icon.png"}, *this, {}};
    // The draft's name must sort before "0.png" here, as one that starts with a dot does.
    EXPECT_THAT(namesIn(album), ElementsAre(theirs, "0.png"));
}

TEST_F(DesktopServices, MailGetsThePathAsOneArgumentAndSaysWhenThereIsNoProgram) {
    // PATH holds nothing but the test's folder, so no mail program is found until mailThrough puts
    // one there.
    const ScopedVariable path{"PATH", home.path()};
    const fs::path picture = home / "a b; $(reboot).png";
    // A shell would split this name at the spaces and the semicolon and run what stands in the
    // parentheses.
    putFile(picture, "picture");
    ask("shareByEmailWithFile", picture.string());
    EXPECT_THAT(std::exchange(told, {}), ElementsAre(HasSubstr("no mail program")));

    // The script writes one argument to a line, into a file beside itself, so a path that had been
    // split would show as more than two lines.
    mailThrough("printf '%s\\n' \"$@\" > \"$0.arguments\"", picture);
    EXPECT_THAT(linesOf(contentOf(home / "xdg-email.arguments")), ElementsAre("--attach", picture.string()));
    EXPECT_THAT(told, IsEmpty());

    // A mail program that fails gets the same box as one that is missing.
    mailThrough("exit 3", picture);
    EXPECT_THAT(told, ElementsAre(HasSubstr("no mail program")));
}

TEST_F(DesktopServices, APictureThatIsNotThereOrIsALinkOrAPipeIsNeitherSavedNorMailedAndABoxSaysSo) {
    const ScopedVariable path{"PATH", home.path()};
    // Nor is what lies at a picture's name and is no picture of the game's, such as a link to someone else's
    // file or a pipe, which would keep a reader waiting for ever.
    putFile(home / "theirs.png", "someone else's picture");
    fs::create_symlink(home / "theirs.png", home / "link.png");
    // Nobody ever writes to this pipe, so a plain open for reading would hang the test.
    mkfifo((home / "pipe.png").c_str(), 0600);
    // The game hands over a picture that it could not write, and no path when not even an older one could go.
    for (const std::string& picture : {(home / "never written.png").string(), std::string{},
                                       (home / "link.png").string(), (home / "pipe.png").string()}) {
        ask("saveToAlbumWithFile", picture);
        ask("shareByEmailWithFile", picture);
        // There is no mail program on PATH here either, yet the box is about the picture, so that
        // fault comes before the missing program.
        EXPECT_THAT(std::exchange(told, {}),
                    ElementsAre(HasSubstr("could not be saved"), HasSubstr("could not be attached")))
            << picture;
    }
    // One answer for each of the four pictures, all from the album: mailing gives none.
    EXPECT_THAT(saves, ElementsAre(false, false, false, false));
    EXPECT_THAT(namesIn(home / "album"), IsEmpty());
}

TEST_F(DesktopServices, TheShortcutQuotesAnAwkwardPath) {
    ask("addToScreen");
    // The percent sign is doubled, as a single one starts a field code. A quote or dollar sign
    // gets a backslash for the quoting, and that backslash is doubled because the value is itself
    // an escaped string: " becomes \" and then \\".
    EXPECT_THAT(linesOf(contentOf(entry)), Contains(R"(Exec="/my games/100%% \\"\\$fun\\"/salon")"));
}

TEST_F(DesktopServices, TheShortcutIsNeverWrittenThroughALinkThatLiesAtItsName) {
    const fs::path someoneElses = home / "notes.txt";
    putFile(someoneElses, "mine");
    fs::create_directories(entry.parent_path());
    // One link leads to a file that would be overwritten, the other to nothing, where writing
    // through it would create a file.
    for (const fs::path& target : {someoneElses, home / "nowhere"}) {
        fs::create_symlink(target, entry);
        ask("addToScreen");
        EXPECT_THAT(std::exchange(told, {}), ElementsAre("The shortcut could not be made.")) << target;
        EXPECT_TRUE(fs::is_symlink(entry)) << target;
        EXPECT_EQ(contentOf(someoneElses), "mine");
        EXPECT_FALSE(fs::exists(home / "nowhere"));
        // The next round makes its link at the same name, which fails if this one is still there.
        fs::remove(entry);
    }
}

TEST_F(DesktopServices, TheShortcutStartsTheGameOnTheFoldersThatItWasGiven) {
    makeShortcut("/games/salon", {"--data", "/home/ana/her \"salon\" 100%", "--package", "/opt/salon"});
    EXPECT_THAT(
        linesOf(contentOf(entry)),
        Contains(
            R"(Exec="/games/salon" "--data" "/home/ana/her \\"salon\\" 100%%" "--package" "/opt/salon")"));
}

// What a desktop makes of the entry: the validator's verdict, and the words that a launcher reads from it.
TEST_F(DesktopServices, TheShortcutKeepsEveryCharacterThatAnEntryCanHold) {
    const fs::path program = home / "salon";
    // Each word ends in a zero byte, since one of them contains a line break. The file gets its
    // final name only when it is complete, so the wait below cannot read half of it.
    putFile(program, "#!/bin/sh\nprintf '%s\\000' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.arguments\"\n");
    fs::permissions(program, fs::perms::owner_all);
    const std::vector<std::string> folders{"--data", "/home/ana/her\tsalon", "--package",
                                           "/opt/a \\ \"100%\" $HOME `id`\n\r\u3086\u3081 "};
    makeShortcut(program, folders, "/icons/the\tgift.png");
    EXPECT_THAT(told, ElementsAre("Sparkle Salon is now in your applications menu."));

    const ProgramResult verdict = runProgram({"desktop-file-validate", entry});
    EXPECT_EQ(verdict.status, 0) << verdict.out << verdict.err;
    // The validator can print warnings and still exit with 0, so its output must be empty too.
    EXPECT_THAT(verdict.out + verdict.err, IsEmpty());

    runProgram({"gio", "launch", entry});
    // The launcher may return before the program has run, so this looks up to 1000 times, 10
    // milliseconds apart, which makes about ten seconds at most.
    for (int waited = 0; !fs::exists(home / "salon.arguments") && waited < 1000; ++waited) usleep(10'000);
    std::istringstream written{contentOf(home / "salon.arguments")};
    std::vector<std::string> started;
    // The zero byte after the last word ends it without adding an empty one.
    for (std::string word; std::getline(written, word, '\0');) started.push_back(word);
    EXPECT_EQ(started, folders) << contentOf(entry);
}

TEST_F(DesktopServices, NoShortcutIsMadeForANameThatAnEntryCannotHoldAndTheBoxNamesIt) {
    struct Case {
        const char* program;
        const char* folder;
        const char* shown;
    };
    // A lone E9 is not UTF-8, and 1B is a control character. C3 opens a pair that 28 cannot
    // complete, so only C3 becomes a question mark and 28 stays as the parenthesis that it is.
    for (const auto& [program, folder, shown] : {
             Case{"/games/salon", "/home/ana/caf\xE9 salon", "/home/ana/caf? salon"},
             Case{"/games/salon", "/home/ana/\x1B[2Jsalon", "/home/ana/?[2Jsalon"},
             Case{"/g\xC3\x28mes/salon", "/home/ana/salon", "/g?(mes/salon"},
         }) {
        makeShortcut(program, {"--data", folder});
        EXPECT_FALSE(fs::exists(entry)) << shown;
        // Only the word at fault is shown, whether it is the program or a folder, with a question
        // mark for each byte that cannot be.
        EXPECT_THAT(std::exchange(told, {}),
                    ElementsAre(std::string{"The shortcut could not be made for\n"} + shown));
    }
}

TEST_F(DesktopServices, SaysWhereProgressCannotBeSaved) {
    ask("cannotSaveProgress", std::string{"/home/ana/.local/share/sparkle-salon"});
    EXPECT_THAT(told, ElementsAre(AllOf(HasSubstr("Progress cannot be saved"),
                                        HasSubstr("/home/ana/.local/share/sparkle-salon"))));
}

TEST_F(DesktopServices, AdvertsStaySilentLinksOpenNothingAndLeavingNeedsAYes) {
    ask("showAD", true);
    ask("loadChartBoost");
    EXPECT_THAT(told, IsEmpty());

    ask("showMoreApp");
    ask("openvextuUrl");
    EXPECT_THAT(told, ElementsAre(HasSubstr("nothing to open"), HasSubstr("nothing to open")));

    ask("showExitConfirmDlg");
    // The question was answered with no, as agrees is still false, so the request alone must not
    // end the game.
    EXPECT_FALSE(services.wantsToQuit());
    agrees = true;
    ask("showExitConfirmDlg");
    EXPECT_TRUE(services.wantsToQuit());
}

TEST(DesktopUser, FoldersFollowTheXdgRules) {
    const TemporaryFolder folder;
    const ScopedVariable home{"HOME", folder.path()}, config{"XDG_CONFIG_HOME", {}},
        data{"XDG_DATA_HOME", "relative"};
    // The XDG rules have a relative path ignored, so the default below HOME is taken.
    EXPECT_EQ(dataHome(), folder / ".local/share");
    EXPECT_EQ(picturesFolder(), folder / "Pictures");

    // The file is looked for in .config below HOME. Its comment line is skipped, and $HOME in the
    // value is replaced.
    putFile(folder / ".config/user-dirs.dirs", "# mine\nXDG_PICTURES_DIR=\"$HOME/Mes images\"\n");
    EXPECT_EQ(picturesFolder(), folder / "Mes images");
}

TEST(DesktopUser, TheLanguageFollowsTheLocale) {
    const ScopedVariable messages{"LC_MESSAGES", {}}, lang{"LANG", "ja_JP.UTF-8"};
    // LC_ALL goes before LANG, but an empty one counts as not set, which leaves ja from LANG. C
    // names no language and gives en, and de_DE@euro is cut down to de.
    for (auto [all, language] : {std::pair{"", "ja"}, {"C.UTF-8", "en"}, {"de_DE@euro", "de"}}) {
        const ScopedVariable overriding{"LC_ALL", all};
        EXPECT_EQ(localeLanguage(), language);
    }
}

}  // namespace
