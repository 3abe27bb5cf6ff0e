// The desktop's album, mail, shortcut and exit box, and the user's folders that they use.
#include "host/desktop/Services.h"

#include "host/album/Album.h"
#include "host/desktop/UserEnvironment.h"
#include "host/headless/TemporaryFolder.h"
#include "tests/support/System.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

using namespace host;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

struct DesktopServices : testing::Test, Dialogs {
    void tell(const std::string& message) override { told.push_back(message); }
    bool confirm(const std::string&, const std::string&, const std::string&) override { return agrees; }

    template <class... Arguments>
    void ask(const char* method, Arguments... arguments) {
        services.receive({method, {arguments...}});
        services.carryOut();
    }

    void mailThrough(const std::string& script, const fs::path& picture) {
        putFile(home / "xdg-email", "#!/bin/sh\n" + script);
        fs::permissions(home / "xdg-email", fs::perms::owner_all);
        ask("shareByEmailWithFile", picture.string());
        siginfo_t ended;
        waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT);
        services.carryOut();
    }

    TemporaryFolder home;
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
    EXPECT_EQ(contentOf(home / "album/0.png"), "first");
    EXPECT_EQ(contentOf(home / "album/0 (2).png"), "second");
    EXPECT_FALSE(fs::exists(home / "album/never written.png"));
}

TEST_F(DesktopServices, APictureCutShortByAKillOrAFullDiskLeavesNothingInTheAlbum) {
    const fs::path picture = home / "0.png";
    putFile(picture, std::string(300'000, 'p'));
    for (const bool killed : {true, false}) {
        const pid_t saver = fork();
        if (saver == 0) {
            // The file system takes the first part of the copy, then the saver is killed or told that it is
            // full.
            const rlimit noCore{0, 0}, room{100'000, 100'000};
            setrlimit(RLIMIT_CORE, &noCore);
            std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &room);
            try {
                copyIntoAlbum(picture, home / "album");
            } catch (const fs::filesystem_error&) {
                _exit(3);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(killed ? WIFSIGNALED(status) : WIFEXITED(status) && WEXITSTATUS(status) == 3);
        EXPECT_TRUE(fs::is_empty(home / "album")) << (killed ? "killed" : "full");
    }
    EXPECT_EQ(copyIntoAlbum(picture, home / "album"), home / "album/0.png");
    EXPECT_EQ(contentOf(home / "album/0.png"), contentOf(picture));
}

TEST_F(DesktopServices, MailGetsThePathAsOneArgumentAndSaysWhenThereIsNoProgram) {
    const ScopedVariable path{"PATH", home.path()};
    const fs::path picture = home / "a b; $(reboot).png";
    ask("shareByEmailWithFile", picture.string());
    EXPECT_THAT(std::exchange(told, {}), ElementsAre(HasSubstr("no mail program")));

    mailThrough("printf '%s\\n' \"$@\" > \"$0.arguments\"", picture);
    EXPECT_THAT(linesOf(contentOf(home / "xdg-email.arguments")), ElementsAre("--attach", picture.string()));
    EXPECT_THAT(told, IsEmpty());

    mailThrough("exit 3", picture);
    EXPECT_THAT(told, ElementsAre(HasSubstr("no mail program")));
}

TEST_F(DesktopServices, TheShortcutQuotesAnAwkwardPath) {
    ask("addToScreen");
    EXPECT_THAT(linesOf(contentOf(home / "menu/salon.desktop")),
                Contains(R"(Exec="/my games/100%% \\"\\$fun\\"/salon")"));
}

TEST_F(DesktopServices, TheShortcutStartsTheGameOnTheFoldersThatItWasGiven) {
    Services onFolders{{home / "album",
                        home / "menu/salon.desktop",
                        "/games/salon",
                        "/icon.png",
                        false,
                        {"--data", "/home/ana/her \"salon\" 100%", "--package", "/opt/salon"}},
                       *this,
                       [](bool) {}};
    onFolders.receive({"addToScreen", {}});
    onFolders.carryOut();
    EXPECT_THAT(
        linesOf(contentOf(home / "menu/salon.desktop")),
        Contains(
            R"(Exec="/games/salon" "--data" "/home/ana/her \\"salon\\" 100%%" "--package" "/opt/salon")"));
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
    EXPECT_FALSE(services.wantsToQuit());
    agrees = true;
    ask("showExitConfirmDlg");
    EXPECT_TRUE(services.wantsToQuit());
}

TEST(DesktopUser, FoldersFollowTheXdgRules) {
    const TemporaryFolder folder;
    const ScopedVariable home{"HOME", folder.path()}, config{"XDG_CONFIG_HOME", {}},
        data{"XDG_DATA_HOME", "relative"};
    EXPECT_EQ(dataHome(), folder / ".local/share");
    EXPECT_EQ(picturesFolder(), folder / "Pictures");

    putFile(folder / ".config/user-dirs.dirs", "# mine\nXDG_PICTURES_DIR=\"$HOME/Mes images\"\n");
    EXPECT_EQ(picturesFolder(), folder / "Mes images");
}

TEST(DesktopUser, TheLanguageFollowsTheLocale) {
    const ScopedVariable messages{"LC_MESSAGES", {}}, lang{"LANG", "ja_JP.UTF-8"};
    for (auto [all, language] : {std::pair{"", "ja"}, {"C.UTF-8", "en"}, {"de_DE@euro", "de"}}) {
        const ScopedVariable overriding{"LC_ALL", all};
        EXPECT_EQ(localeLanguage(), language);
    }
}

}  // namespace
