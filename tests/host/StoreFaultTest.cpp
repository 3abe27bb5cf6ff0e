// The child's progress when the disk or the folder misbehaves at the launch: a passing error on one call, or
// something at the store's name that is no file.
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>

#include "engine/storage/HeldFolder.h"
#include "host/headless/HeadlessGame.h"
#include "host/headless/TemporaryFolder.h"
#include "tests/support/System.h"
#include "tests/support/Trace.h"

using namespace testing;
using Json = nlohmann::json;

namespace {

constexpr const char* kPassed[] = {"LEVEL_1_PASSED", "LEVEL_2_PASSED", "LEVEL_3_PASSED"};

/// How often a launch said that progress cannot be saved, from salon-drive's answer to "events".
int toldCannotSave(const std::string& out) {
    int told = 0;
    for (const std::string& line : linesOf(out)) {
        const Json answer = Json::parse(line);
        if (!answer.contains("host")) continue;
        for (const Json& call : answer.at("host"))
            told += call.get<std::string>().starts_with("cannotSaveProgress");
    }
    return told;
}

/// The levels that the next launch finds passed.
std::vector<std::string> passedLevels(const std::filesystem::path& data) {
    const std::string asked = fmt::format("get {}\n", fmt::join(kPassed, "\nget "));
    const ProgramResult next = runProgram({DRIVE_PROGRAM, "--data", data}, asked);
    EXPECT_EQ(next.status, 0) << next.err;
    std::vector<std::string> passed;
    const auto answers = linesOf(next.out);
    for (std::size_t level = 0; level < answers.size() && level < std::size(kPassed); ++level) {
        if (Json::parse(answers[level]).value("value", Json{}) == true) passed.push_back(kPassed[level]);
    }
    return passed;
}

void passFirstLevels(const std::filesystem::path& data) {
    std::vector<std::string> command{DRIVE_PROGRAM, "--data", data};
    for (const char* key : kPassed) command.insert(command.end(), {"--set", fmt::format("{}=true", key)});
    const ProgramResult launch = runProgram(command);
    ASSERT_EQ(launch.status, 0) << launch.err;
}

TEST(StoreFaults, APassingErrorOnTheRenameThatPutsTheStoreInPlaceIsTriedAgain) {
    if (runProgram({"strace", "-V"}).status != 0) GTEST_SKIP() << "strace cannot run here";
    for (const std::string error : {"EINTR", "EAGAIN"}) {
        const host::TemporaryFolder data;
        passFirstLevels(data.path());
        const std::string before = contentOf(data / "settings.xml");
        // The launch's flush gives the launch's first new name: the store's.
        const TracedRun launch = traceProgram({DRIVE_PROGRAM, "--data", data.path()}, {data.path()},
                                              InjectedError{{}, "renameat", error, 1}, "tick 1\nevents\n");
        ASSERT_EQ(launch.program.status, 0) << error << launch.program.err;
        ASSERT_THAT(launch.calls, Contains(Field(&SystemCall::error, error))) << error << " was not injected";
        EXPECT_EQ(toldCannotSave(launch.program.out), 0) << error;
        EXPECT_NE(contentOf(data / "settings.xml"), before) << error << ": the launch is counted";
    }
}

/// Something at the store's name that is no file, and how to see that it is as it was.
struct NoFile {
    const char* what;
    std::function<void(const std::filesystem::path& at, const std::filesystem::path& outside)> make;
};

TEST(StoreFaults, SomethingAtTheStoresNameThatIsNoFileIsLeftAsItIsAndTheGameStarts) {
    const auto makeSocket = [](const std::filesystem::path& at, const std::filesystem::path&) {
        sockaddr_un address{.sun_family = AF_UNIX};
        at.string().copy(address.sun_path, sizeof address.sun_path - 1);
        const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        close(listening);
    };
    const NoFile cases[] = {
        {"a pipe", [](const auto& at, const auto&) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
        {"a link to another file",
         [](const auto& at, const auto& outside) {
             putFile(outside, "<settings><bool key='LEVEL_9_PASSED'>true</bool></settings>");
             std::filesystem::create_symlink(outside, at);
         }},
        {"a dangling link",
         [](const auto& at, const auto& outside) { std::filesystem::create_symlink(outside, at); }},
        {"a folder", [](const auto& at, const auto&) { std::filesystem::create_directory(at); }},
        {"a socket", makeSocket},
    };
    for (const NoFile& noFile : cases) {
        const host::TemporaryFolder folder;
        const std::filesystem::path data = folder / "data", outside = folder / "parents/notes.xml";
        std::filesystem::create_directories(data);
        const std::filesystem::path store = data / "settings.xml";
        noFile.make(store, outside);
        const std::string outsideBefore = contentOf(outside);
        const auto typeBefore = std::filesystem::symlink_status(store).type();

        const ProgramResult launch = runProgram({DRIVE_PROGRAM, "--data", data}, "tick 1\nevents\n");
        ASSERT_EQ(launch.status, 0) << noFile.what << ": " << launch.err;
        EXPECT_EQ(toldCannotSave(launch.out), 1) << noFile.what;
        EXPECT_EQ(std::filesystem::symlink_status(store).type(), typeBefore) << noFile.what;
        EXPECT_EQ(contentOf(outside), outsideBefore) << noFile.what;
        EXPECT_EQ(std::filesystem::exists(outside), !outsideBefore.empty()) << noFile.what;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(data / "settings.xml.damaged")))
            << noFile.what;
    }
}

/// A salon-drive that goes on running, once it has launched, until it is ended.
class RunningDrive {
public:
    explicit RunningDrive(const std::filesystem::path& data) {
        int commands[2], answers[2];
        if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            dup2(commands[0], STDIN_FILENO);
            dup2(answers[1], STDOUT_FILENO);
            execl(DRIVE_PROGRAM, DRIVE_PROGRAM, "--data", data.c_str(), nullptr);
            _exit(127);
        }
        close(commands[0]);
        close(answers[1]);
        commands_ = commands[1];
        answers_ = answers[0];
        char answered = 0;
        // Its first answer comes once it has launched.
        if (write(commands_, "tick 1\n", 7) != 7 || read(answers_, &answered, 1) != 1) child_ = -1;
    }
    ~RunningDrive() {
        close(commands_);
        close(answers_);
        if (child_ > 0) waitpid(child_, nullptr, 0);
    }
    RunningDrive(const RunningDrive&) = delete;
    RunningDrive& operator=(const RunningDrive&) = delete;

    bool launched() const { return child_ > 0; }

private:
    pid_t child_ = -1;
    int commands_ = -1;
    int answers_ = -1;
};

/// salon-drive and its package where a player without rights of her own reaches them, wherever the checkout
/// lies: linked into a folder that she may enter, not copied.
std::filesystem::path driveForThePlayer(const std::filesystem::path& home) {
    namespace fs = std::filesystem;
    const fs::path bin = home / "bin";
    fs::create_directory(bin);
    fs::permissions(bin, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    if (runProgram({"cp", "-al", DRIVE_PROGRAM, bin}).status != 0 ||
        runProgram({"cp", "-al", host::builtPackage(), bin / "package"}).status != 0)
        return {};
    return bin / fs::path{DRIVE_PROGRAM}.filename();
}

/// A way in which a copy comes to hold nothing of its folder.
struct HoldingNothing {
    const char* name;
    /// Launches the copy on the folder, as the case has it, once `ready` has looked at the folder as it is
    /// then; nothing when this machine cannot try the case.
    std::optional<ProgramResult> (*launch)(const std::filesystem::path& data,
                                           std::vector<std::string> command,
                                           const std::function<void()>& ready);
};
using Launch = std::optional<ProgramResult>;
constexpr const char* kInput = "tick 1\nevents\n";
const HoldingNothing kHoldingNothing[] = {
    {"ItsLockFailed",
     [](const std::filesystem::path& data, std::vector<std::string> command,
        const std::function<void()>& ready) -> Launch {
         if (runProgram({"strace", "-V"}).status != 0) return std::nullopt;
         ready();
         return traceProgram(command, {data}, InjectedError{{}, "flock", "EIO", 1}, kInput).program;
     }},
    {"TheDesktopProgramHoldsIt",
     [](const std::filesystem::path& data, std::vector<std::string> command,
        const std::function<void()>& ready) -> Launch {
         const engine::HeldFolder desktop{data};
         ready();
         return runProgram(command, kInput);
     }},
    {"AnotherSalonDriveHoldsIt",
     [](const std::filesystem::path& data, std::vector<std::string> command,
        const std::function<void()>& ready) -> Launch {
         const RunningDrive drive{data};
         if (!drive.launched()) return ProgramResult{.status = -1, .err = "the first drive did not launch"};
         ready();
         return runProgram(command, kInput);
     }},
    // A folder of the player's that she may write but not list, and so not lock: a second copy could not be
    // kept out of it.
    {"ThePlayerMayNotOpenIt",
     [](const std::filesystem::path& data, std::vector<std::string> command,
        const std::function<void()>& ready) -> Launch {
         namespace fs = std::filesystem;
         if (geteuid() != 0 || runProgram({"setpriv", "--reuid=65534", "true"}).status != 0)
             return std::nullopt;
         const fs::path drive = driveForThePlayer(data.parent_path());
         if (drive.empty()) return std::nullopt;
         command.front() = drive;
         command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
         if (chown(data.c_str(), 65534, 65534) != 0)
             return ProgramResult{.status = -1, .err = "the folder cannot be given to the player"};
         ready();
         fs::permissions(data, fs::perms::owner_write | fs::perms::owner_exec);
         const ProgramResult launch = runProgram(command, kInput);
         fs::permissions(data, fs::perms::owner_all);
         return launch;
     }},
};

class ACopyThatHoldsNothing : public TestWithParam<HoldingNothing> {};
INSTANTIATE_TEST_SUITE_P(StoreFaults, ACopyThatHoldsNothing, ValuesIn(kHoldingNothing),
                         [](const TestParamInfo<HoldingNothing>& at) { return std::string{at.param.name}; });

TEST_P(ACopyThatHoldsNothing, WritesMovesAndRemovesNothingThereAndSaysSoOnce) {
    namespace fs = std::filesystem;
    const host::TemporaryFolder home;
    fs::permissions(home.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path data = home / "data";
    fs::create_directory(data);
    passFirstLevels(data);
    // What a copy that holds the folder would tidy away: an earlier version's picture, a damaged store, a
    // draft whose writer is gone.
    putFile(data / "0.png", "an older copy");
    putFile(data / ".settings.xml.salon-1-1.draft", "<settings>");
    std::map<std::string, std::string> before;
    // The folder as it is named, and as a shell completes its name, with a slash at the end.
    for (const std::string& named : {data.string(), data.string() + '/'}) {
        const Launch launch =
            GetParam().launch(data, {DRIVE_PROGRAM, "--data", named, "--set", "LEVEL_4_PASSED=true"},
                              [&] { before = everythingIn(data); });
        if (!launch) GTEST_SKIP() << "this machine cannot try it";
        ASSERT_EQ(launch->status, 0) << launch->err;
        EXPECT_EQ(toldCannotSave(launch->out), 1) << "at " << named;
        EXPECT_EQ(everythingIn(data), before) << "at " << named;
    }
    EXPECT_THAT(passedLevels(data), ElementsAreArray(kPassed));
}

TEST(StoreFaults, PipesAndLinksNamedAsDraftsHangNoLaunchAndStay) {
    namespace fs = std::filesystem;
    const host::TemporaryFolder data;
    fs::create_directory(data / "album");
    const fs::path pipes[] = {data / "album/.picture.1-1.part", data / "settings.xml.1-1.part"};
    const fs::path links[] = {data / "album/.picture.2.part", data / ".settings.xml.salon-1-1.draft"};
    for (const fs::path& pipe : pipes) ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    for (const fs::path& link : links) fs::create_symlink(data / "nowhere", link);

    const ProgramResult launch = runProgram({DRIVE_PROGRAM, "--data", data.path()}, "tick 1\nevents\n");
    ASSERT_EQ(launch.status, 0) << launch.err;
    EXPECT_EQ(toldCannotSave(launch.out), 0);
    for (const fs::path& pipe : pipes) EXPECT_TRUE(fs::is_fifo(pipe)) << pipe;
    for (const fs::path& link : links) EXPECT_TRUE(fs::is_symlink(link)) << link;
    EXPECT_FALSE(fs::exists(data / "nowhere"));
}

}  // namespace
