// The native half of JavaHost. The game never calls some of the bridge's wrappers and libsalon.so does not
// export them, so this library is built from the same source and calls each in turn. It also supplies a GL
// context.
#include "Classes/frame/HostBridge.h"
#include "host/headless/OffscreenSurface.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    sBridgeJavaVM = vm;
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_zorpik_velmo_template_JavaHost_makeContext(JNIEnv*, jclass, jint width,
                                                                           jint height) {
    new host::OffscreenSurface(width, height);  // Lasts as long as the process.
}

JNIEXPORT jboolean JNICALL Java_com_zorpik_velmo_template_JavaHost_callEveryWrapper(JNIEnv*, jclass) {
    loadADJNI();
    showADJNI(true);
    showADJNI(false);
    removeADJNI();
    moveAdTopJNI();
    moveAdDownJNI();
    showADInterstritialJNI();
    loadInmobiJNI();
    showInmobiJNI(true);
    loadChartBoostJNI();
    showTJJNI();
    logFlurryEventJNI("plain");
    logFlurryTimedEventJNI("begun");
    endFlurryTimedEventJNI("ended");
    addToScreenJNI();
    openvextuUrlJNI();
    showMoreAppJNI();
    setLocalNotificationJNI(7, "title", "message", 59);
    cancelLocalNotificationJNI(7);
    saveToAlbumWithFileJNI("/写真/0.png");
    shareByEmailWithFileJNI("");
    showPickPhotoWindowJNI();
    const bool canShare = canShareJNI();
    showExitConfirmDlgJNI();
    showLoadingIndicatorJNI();
    hideLoadingIndicatorJNI();
    cannotSaveProgressJNI("/données");
    return canShare;
}
}
