#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "tests/engine/EngineBench.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

class Storage : public EngineBench {
protected:
    const std::string path = files().writablePath(Settings::kFileName);
};

TEST_F(Storage, FlushedSettingsComeBackAndTheWrongTypeReadsAsAbsent) {
    settings().setBool("a <flag>", true);
    settings().setInt("count", -7);
    ASSERT_TRUE(settings().flush());
    settings().setInt("unflushed", 1);

    const Settings nextLaunch;
    EXPECT_TRUE(nextLaunch.getBool("a <flag>"));
    EXPECT_EQ(nextLaunch.getInt("count"), -7);
    EXPECT_EQ(nextLaunch.getInt("a <flag>", 5), 5);
    EXPECT_FALSE(nextLaunch.getBool("count"));
    EXPECT_FALSE(nextLaunch.find("unflushed"));
}

TEST_F(Storage, EachDamagedFileIsSetAsideUnderANameOfItsOwn) {
    const std::pair<const char*, const char*> cases[] = {
        {"<settings><int key='n'>1</int", ".damaged"},
        {"", ".damaged2"},
        {"<settings><int key='n'>1</int><int key='m'>many</int></settings>", ".damaged3"}};
    for (const auto& [text, ending] : cases) {
        writeFile(path, text);
        Settings launch;
        EXPECT_FALSE(launch.find("n"));
        EXPECT_TRUE(launch.flush());
        EXPECT_THAT(log, Contains(HasSubstr(ending)));
    }
    for (const auto& [text, ending] : cases) EXPECT_EQ(readFile(path + ending), text);
}

TEST_F(Storage, AFullDiskOrAKillInMidFlushLeavesTheOldSettings) {
    settings().setInt("level", 3);
    settings().flush();
    settings().setInt("level", 4);
    for (const bool killed : {false, true}) {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit twentyBytes{20, 20};
            const rlimit noCore{0, 0};
            std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
            setrlimit(RLIMIT_CORE, &noCore);
            setrlimit(RLIMIT_FSIZE, &twentyBytes);
            _exit(!settings().flush() && !log.empty() && settings().getInt("level") == 4 ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(killed ? WIFSIGNALED(status) : status == 0);
        EXPECT_EQ(Settings{}.getInt("level"), 3);
    }
    EXPECT_TRUE(settings().flush());
    EXPECT_EQ(Settings{}.getInt("level"), 4);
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
    audio().pauseMusic();
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(Storage, ADamagedSoundOrAMissingDeviceIsLoggedAndPlayGoesOn) {
    file("noise.mp3", "not a sound");
    for (const auto& [driver, complaint] : {std::pair{"dummy", "Damaged sound"}, {"none-such", "No sound"}}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio launch;
        launch.playMusic("noise.mp3", true);
        launch.stopEffect(launch.playEffect("noise.mp3"));
        EXPECT_THAT(log, Contains(HasSubstr(complaint)));
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
