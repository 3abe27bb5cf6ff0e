/*
 * Finds the running program and the package beside it, and drives the game through its JNI entries
 * with a HostVm in place of Java. The constructor loads the library, hands over a held folder if
 * there is one, and then configures the game; the destructor shuts it down before unloading. The
 * calls in between pass events on through the environment of the same vm_, which must have been
 * made on the thread that uses it. noteProgramName has to run before runningProgram for the
 * fallback by name to work.
 */
#include "host/jni/GameLibrary.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace host {

namespace {

std::string& programName() {
    static std::string name;
    return name;
}

}  // namespace

void noteProgramName(const char* argument0) {
    // A string cannot be assigned from null, so a missing name is kept as an empty one, for which
    // the fallback finds nothing.
    programName() = argument0 ? argument0 : "";
}

std::filesystem::path runningProgram() {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) return program;
    // Where the system's table is not mounted, as in a sandbox or a fresh container, the program's own name
    // says where it lies.
    const std::string& named = programName();
    if (named.empty()) return {};
    // A relative name is resolved against the current folder, so this holds only while the program
    // has not changed folder since its start.
    if (named.find('/') != std::string::npos) return fs::weakly_canonical(fs::absolute(named), error);
    const char* path = std::getenv("PATH");
    if (!path) return {};
    for (std::string_view rest = path;;) {
        const auto colon = rest.find(':');
        // An empty entry of PATH means the current folder: "/usr/bin::/opt" is tried as /usr/bin,
        // then ".", then /opt.
        const std::string folder{rest.substr(0, colon)};
        const fs::path candidate = fs::path{folder.empty() ? "." : folder} / named;
        if (::access(candidate.c_str(), X_OK) == 0)
            return fs::weakly_canonical(fs::absolute(candidate), error);
        // No colon is left, so this was the last entry.
        if (colon == std::string_view::npos) return {};
        rest.remove_prefix(colon + 1);
    }
}

std::filesystem::path packageBesideProgram() {
    // With no program found this is the relative path "package".
    return runningProgram().parent_path() / "package";
}

void requirePackage(const std::filesystem::path& folder) {
    std::error_code error;
    // One file stands for the whole package. Given an error code, exists answers false for a
    // folder that cannot be read, so that too ends in the message below.
    if (!std::filesystem::exists(folder / "en.txt", error)) {
        throw std::runtime_error("the game's pictures and sounds are not in " + folder.string() +
                                 " (./play builds them)");
    }
}

GameLibrary::GameLibrary(const GameConfiguration& configuration, Bridge bridge) : vm_(std::move(bridge)) {
    JNI_OnLoad(vm_.vm(), nullptr);

    // Comes before nativeConfigure, so the game has the descriptor by the time it is told its
    // folders.
    if (const auto& held = configuration.heldFolder)
        sparkle_salon_hand_data_folder(held->descriptor, held->lockError);
    JNIEnv* env = vm_.env();
    jstring package = env->NewStringUTF(configuration.packageDir.c_str());
    jstring writable = env->NewStringUTF(configuration.writableDir.c_str());
    jstring language = env->NewStringUTF(configuration.language.c_str());
    Java_com_zorpik_velmo_template_SalonRenderer_nativeConfigure(env, nullptr, package, writable, language);
    // No Java frame ends here to drop these references; undeleted, they would stay in
    // localReferences for as long as the VM lives.
    for (jstring text : {package, writable, language}) {
        env->DeleteLocalRef(text);
    }
}

GameLibrary::~GameLibrary() {
    Java_com_zorpik_velmo_template_SalonRenderer_nativeShutDown(vm_.env(), nullptr);
    JNI_OnUnload(vm_.vm(), nullptr);
}

void GameLibrary::init(int width, int height) {
    Java_com_zorpik_velmo_template_SalonRenderer_nativeInit(vm_.env(), nullptr, width, height);
}

void GameLibrary::render(bool paint) {
    Java_com_zorpik_velmo_template_SalonRenderer_nativeRender(vm_.env(), nullptr, paint);
}

void GameLibrary::touch(NativeTouchPhase phase, int finger, float x, float y) {
    Java_com_zorpik_velmo_template_SalonRenderer_nativeTouch(vm_.env(), nullptr, static_cast<jint>(phase),
                                                             finger, x, y);
}

void GameLibrary::tilt(float x, float y, float z) {
    Java_com_zorpik_velmo_template_SalonRenderer_nativeTilt(vm_.env(), nullptr, x, y, z);
}

void GameLibrary::key(NativeKey key) {
    Java_com_zorpik_velmo_template_SalonRenderer_nativeKey(vm_.env(), nullptr, static_cast<jint>(key));
}

void GameLibrary::pause() {
    Java_com_zorpik_velmo_template_SalonRenderer_nativePause(vm_.env(), nullptr);
}

void GameLibrary::resume() {
    Java_com_zorpik_velmo_template_SalonRenderer_nativeResume(vm_.env(), nullptr);
}

void GameLibrary::pictureDidSave(bool saved) {
    Java_com_zorpik_velmo_template_PubShareService_pictureDidSave(vm_.env(), nullptr, saved);
}

}  // namespace host
