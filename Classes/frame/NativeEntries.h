// Everything the library exports: the native methods of the host's SalonRenderer and PubShareService classes,
// and one plain entry for a host that holds the data folder. A Java host finds them by name; the desktop and
// headless hosts include this file.
#pragma once

#include <jni.h>

/// The numbers that SalonRenderer.nativeTouch and nativeKey take.
enum class NativeTouchPhase : jint { down = 0, move = 1, up = 2, cancel = 3 };
enum class NativeKey : jint { back = 0, menu = 1 };

extern "C" {

/// The renderer's entries belong to the thread that holds the GL context. Those that need a running game do
/// nothing before nativeInit and after nativeShutDown.

/// Comes before the first nativeInit. The language is a two-letter code such as "en" or "ja".
JNIEXPORT void JNICALL Java_com_zorpik_velmo_template_SalonRenderer_nativeConfigure(
    JNIEnv* env, jobject receiver, jstring packageDir, jstring writableDir, jstring language);

/// A surface of this many pixels was created. The first call launches the game; a later one means that the GL
/// context is a new one.
JNIEXPORT void JNICALL Java_com_zorpik_velmo_template_SalonRenderer_nativeInit(JNIEnv* env, jobject receiver,
                                                                               jint width, jint height);

/// Lets 1/60 s of game time pass. A host that is catching up need not paint the frames nobody will see.
JNIEXPORT void JNICALL Java_com_zorpik_velmo_template_SalonRenderer_nativeRender(JNIEnv* env,
                                                                                 jobject receiver,
                                                                                 jboolean paint);

/// One event of one finger, in surface pixels from the top left corner.
JNIEXPORT void JNICALL Java_com_zorpik_velmo_template_SalonRenderer_nativeTouch(JNIEnv* env, jobject receiver,
                                                                                jint phase, jint finger,
                                                                                jfloat x, jfloat y);

/// One accelerometer reading, in g. An upright device at rest reads (0, -1, 0).
JNIEXPORT void JNICALL Java_com_zorpik_velmo_template_SalonRenderer_nativeTilt(JNIEnv* env, jobject receiver,
                                                                               jfloat x, jfloat y, jfloat z);

JNIEXPORT void JNICALL Java_com_zorpik_velmo_template_SalonRenderer_nativeKey(JNIEnv* env, jobject receiver,
                                                                              jint key);

/// The context must still be current in nativePause: that is when the child's paintings are put somewhere
/// safe.
JNIEXPORT void JNICALL Java_com_zorpik_velmo_template_SalonRenderer_nativePause(JNIEnv* env,
                                                                                jobject receiver);
JNIEXPORT void JNICALL Java_com_zorpik_velmo_template_SalonRenderer_nativeResume(JNIEnv* env,
                                                                                 jobject receiver);

/// Frees all that the game holds. It can be configured and launched again afterwards.
JNIEXPORT void JNICALL Java_com_zorpik_velmo_template_SalonRenderer_nativeShutDown(JNIEnv* env,
                                                                                   jobject receiver);

/// The answer to saveToAlbumWithFile, from any thread: non-zero when the picture was saved.
JNIEXPORT void JNICALL Java_com_zorpik_velmo_template_PubShareService_pictureDidSave(JNIEnv* env,
                                                                                     jobject receiver,
                                                                                     jint ok);

/// For a host that holds the data folder itself, before nativeConfigure: its open descriptor of the folder,
/// and 0 when its flock of it was taken, or the errno that the flock failed with, EWOULDBLOCK alone meaning
/// that another copy of the game holds it. The game keeps a copy of the descriptor, and writes in the folder
/// only where the host's lock was taken. A host that hands nothing has the game open and lock the folder
/// itself.
JNIEXPORT void sparkle_salon_hand_data_folder(int descriptor, int lockError);

/// The game has no money, but a host that declares this method must be able to link it.
JNIEXPORT void JNICALL Java_com_zorpik_velmo_template_PubShareService_changeTotalMoney(JNIEnv* env,
                                                                                       jobject receiver,
                                                                                       jint amount);
}
