// The bridge and the library's entries on a real JVM, which checks every JNI call and prints a warning for
// any misuse.
#include "host/headless/TemporaryFolder.h"
#include "tests/support/Play.h"
#include "tests/support/System.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

// One line for each wrapper call in Probe.cpp, in the order made there, with its arguments in
// parentheses. The tests compare the lines one by one, so a call added, dropped or moved in the
// probe needs the same change here.
const std::vector<std::string> kEveryCall = {"loadAD()",
                                             "showAD(true)",
                                             "showAD(false)",
                                             "removeAD()",
                                             "moveAdTop()",
                                             "moveAdDown()",
                                             "showADInterstritial()",
                                             "loadInmobi()",
                                             "showInmobi(true)",
                                             "loadChartBoost()",
                                             "showTJ()",
                                             "logFlurryEvent(plain)",
                                             "logFlurryTimedEvent(begun)",
                                             "endFlurryTimedEvent(ended)",
                                             "addToScreen()",
                                             "openvextuUrl()",
                                             "showMoreApp()",
                                             "setLocalNotification(7, title, message, 59)",
                                             "cancelLocalNotification(7)",
                                             "saveToAlbumWithFile(/写真/0.png)",
                                             "shareByEmailWithFile()",
                                             "showPickPhotoWindow()",
                                             "canShare()",
                                             "showExitConfirmDlg()",
                                             "showLoadingIndicator()",
                                             "hideLoadingIndicator()",
                                             "cannotSaveProgress(/données)"};

// Runs JavaHost with the bridge class of that name, and gives the lines it printed.
std::vector<std::string> runJavaHost(const std::string& bridge, const std::vector<std::string>& arguments) {
    // A sanitised library needs its runtime loaded first, and the JVM handles its own segmentation faults.
    const ScopedVariable preload{"LD_PRELOAD", JVM_PRELOAD};
    // A leak report would turn the exit status from 0, and the probe keeps its surface until the
    // process ends. The probe and the game library are built from the same source, so in one
    // process their globals are defined twice.
    const ScopedVariable sanitiser{"ASAN_OPTIONS", "detect_leaks=0:handle_segv=0:detect_odr_violation=0"};

    // The jar on the class path decides which bridge class the run finds. The encodings are fixed
    // so that /写真 and /données come back as the same bytes in whatever locale the tests run.
    std::vector<std::string> command = {JAVA_PROGRAM,
                                        "-Xcheck:jni",
                                        "-Dfile.encoding=UTF-8",
                                        "-Dstdout.encoding=UTF-8",
                                        "-cp",
                                        JAR_DIR "/" + bridge + ".jar",
                                        "com.zorpik.velmo.template.JavaHost",
                                        PROBE_LIBRARY};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const ProgramResult java = runProgram(command);
    EXPECT_EQ(java.status, 0) << java.out << java.err;
    // Misuse of JNI can print a warning and still leave the status at 0, so both streams are
    // searched. Only standard output is returned.
    EXPECT_THAT(java.out + java.err, Not(ContainsRegex("WARNING|Warning|Exception")));
    return linesOf(java.out);
}

// Works on a copy, so the shared list stays as it is for the next test.
std::vector<std::string> everyCallThen(const std::string& last) {
    std::vector<std::string> lines = kEveryCall;
    lines.push_back(last);
    return lines;
}

TEST(RealJvm, EveryWrapperArrivesWithItsArguments) {
    EXPECT_THAT(runJavaHost("whole", {"wrappers"}), ElementsAreArray(everyCallThen("can share: true")));
}

TEST(RealJvm, AFaultyHostSpoilsNoLaterCall) {
    // Each call still arrives after the one before it has failed, and only the answer changes,
    // from true to false.
    EXPECT_THAT(runJavaHost("whole", {"throwing"}), ElementsAreArray(everyCallThen("can share: false")));
    // The one line printed belongs to the 24th call, so the 23 before it came to nothing without
    // stopping the run.
    EXPECT_THAT(runJavaHost("lacking", {"wrappers"}),
                ElementsAre("showExitConfirmDlg()", "can share: false"));
    EXPECT_THAT(runJavaHost("absent", {"wrappers"}), ElementsAre("can share: false"));
}

TEST(RealJvm, TheLibraryLaunchesAndHearsOfASavedPictureFromAnotherThread) {
    const host::TemporaryFolder data;
    const ScopedVariable unheard{"SDL_AUDIODRIVER", "dummy"};
    // Other lines may come between these two, and their order is left open.
    EXPECT_THAT(runJavaHost("whole", {"game", GAME_LIBRARY, host::builtPackage(), data.path()}),
                IsSupersetOf({"loadAD()", "showExitConfirmDlg()"}));
    // Read from the folder once the JVM has exited, so the 1 must have reached the disk and not
    // just the game's memory.
    EXPECT_EQ(Player{{.dataDir = data.path()}}.storedInt("CAKE_PICTURE"), 1);
}

}  // namespace
