#include "host/jni/GameLibrary.h"

#include <stdexcept>

namespace host {

std::filesystem::path packageBesideProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "package";
}

void requirePackage(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::exists(folder / "en.txt", error)) {
        throw std::runtime_error("the game's pictures and sounds are not in " + folder.string() +
                                 " (./play builds them)");
    }
}

GameLibrary::GameLibrary(const GameConfiguration& configuration, Bridge bridge) : vm_(std::move(bridge)) {
    JNI_OnLoad(vm_.vm(), nullptr);

    JNIEnv* env = vm_.env();
    jstring package = env->NewStringUTF(configuration.packageDir.c_str());
    jstring writable = env->NewStringUTF(configuration.writableDir.c_str());
    jstring language = env->NewStringUTF(configuration.language.c_str());
    Java_com_zorpik_velmo_template_SalonRenderer_nativeConfigure(env, nullptr, package, writable, language);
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
