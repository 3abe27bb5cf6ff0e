/*
 * Turns the host's calls into calls on the engine's shared services and on one optional
 * SalonApplication, whose presence is the whole "game is running" state. The folder hand-over and
 * nativeConfigure prepare the services, then nativeInit fills the optional and launches. Frames,
 * input, pause and resume do nothing while it is empty, and nativeShutDown empties it again, so
 * that a later nativeInit launches afresh.
 */
#include "Classes/frame/NativeEntries.h"

#include "Classes/frame/HostBridge.h"
#include "Classes/frame/RXSharers.h"
#include "Classes/frame/SalonApplication.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SystemCalls.h"

#include <unistd.h>

namespace {

/// There from the first surface until the shut-down.
std::optional<SalonApplication> application;

/// What the host handed over of its hold on the data folder, for the next nativeConfigure.
std::optional<HeldFolder::Handed> handedFolder;

/// In the order of NativeTouchPhase and NativeKey.
constexpr std::array kPhases{TouchPhase::began, TouchPhase::moved, TouchPhase::ended, TouchPhase::cancelled};
constexpr std::array kKeys{Key::back, Key::menu};

// Gives an empty text for a null string or one whose characters cannot be had. The characters are
// copied first, because the pointer is dead once released.
std::string textOf(JNIEnv* env, jstring string) {
    const char* characters = string ? env->GetStringUTFChars(string, nullptr) : nullptr;
    if (!characters) return {};
    std::string text = characters;
    env->ReleaseStringUTFChars(string, characters);
    return text;
}

}  // namespace

void sparkle_salon_hand_data_folder(int descriptor, int lockError) {
    // The game's own descriptor, which lasts whatever the host does with its own.
    const int kept =
        descriptor < 0 ? -1 : retried([&] { return systemCalls().duplicate(descriptor, STDERR_FILENO + 1); });
    // Without a descriptor nothing was duplicated, so errno is set by hand before `adopt` runs:
    // the host's own error, or EBADF if it gave none.
    if (descriptor < 0) errno = lockError ? lockError : EBADF;
    handedFolder = HeldFolder::Handed{Folder::adopt(kept, {}, lockError == 0), lockError};
}

jint JNI_OnLoad(JavaVM* vm, void*) {
    sBridgeJavaVM = vm;
    return JNI_VERSION_1_4;
}

void JNI_OnUnload(JavaVM*, void*) {
    // From here on the bridge finds no VM and skips its calls.
    sBridgeJavaVM = nullptr;
}

void Java_com_zorpik_velmo_template_SalonRenderer_nativeConfigure(JNIEnv* env, jobject, jstring packageDir,
                                                                  jstring writableDir, jstring language) {
    package().setFolder(textOf(env, packageDir));
    // The exchange empties the slot, so a hand-over serves one configuration only.
    dataFolder().open(textOf(env, writableDir), std::exchange(handedFolder, std::nullopt));
    // Only the exact text "ja" selects Japanese; "ja-JP" or a null string gives English.
    device().language = textOf(env, language) == "ja" ? Language::japanese : Language::english;
}

void Java_com_zorpik_velmo_template_SalonRenderer_nativeInit(JNIEnv*, jobject, jint width, jint height) {
    if (application) {
        renderer().contextRecreated();
        notifications().post("event_come_to_foreground");
    } else if (width > 0 && height > 0) {
        // Must precede the launch, which divides by this width to shape the window: 1080 by 1920
        // pixels give 320 by about 569. An empty surface launches nothing and leaves the launch to
        // a later call.
        stage().setSurfaceSize({static_cast<float>(width), static_cast<float>(height)});
        application.emplace().launch();
    }
}

void Java_com_zorpik_velmo_template_SalonRenderer_nativeRender(JNIEnv*, jobject, jboolean paint) {
    if (!application) return;
    stage().setPaintsFrames(paint);
    stage().runFrame();
}

void Java_com_zorpik_velmo_template_SalonRenderer_nativeTouch(JNIEnv*, jobject, jint phase, jint finger,
                                                              jfloat x, jfloat y) {
    // The phase indexes the table, so a number outside 0 to 3 is dropped.
    if (application && phase >= 0 && phase < std::ssize(kPhases))
        input().touchAtPixel(kPhases[phase], finger, {x, y});
}

void Java_com_zorpik_velmo_template_SalonRenderer_nativeTilt(JNIEnv*, jobject, jfloat x, jfloat y, jfloat z) {
    if (application) input().tilt({x, y, z});
}

void Java_com_zorpik_velmo_template_SalonRenderer_nativeKey(JNIEnv*, jobject, jint key) {
    if (application && key >= 0 && key < std::ssize(kKeys)) input().key(kKeys[key]);
}

void Java_com_zorpik_velmo_template_SalonRenderer_nativePause(JNIEnv*, jobject) {
    if (application) application->enterBackground();
}

void Java_com_zorpik_velmo_template_SalonRenderer_nativeResume(JNIEnv*, jobject) {
    if (application) application->enterForeground();
}

void Java_com_zorpik_velmo_template_SalonRenderer_nativeShutDown(JNIEnv*, jobject) {
    // A picture that was saved just before the end must still be counted.
    if (application) deliverMail();
    shutDown();
    application.reset();
}

void Java_com_zorpik_velmo_template_PubShareService_pictureDidSave(JNIEnv*, jobject, jint ok) {
    // The host may answer on any thread, but the handler pops a queue without a lock, so it has to
    // run on the frame thread.
    postToFrameThread([ok] { RXSharers::pictureDidSave(ok); });
}

void Java_com_zorpik_velmo_template_PubShareService_changeTotalMoney(JNIEnv*, jobject, jint) {}
