package com.zorpik.velmo.template;

/** The renderer's side of the library, as any Java host declares it. */
final class SalonRenderer {
    static final int TOUCH_DOWN = 0, TOUCH_CANCEL = 3;
    static final int KEY_BACK = 0;

    static native void nativeConfigure(String packageDir, String writableDir, String language);
    static native void nativeInit(int width, int height);
    static native void nativeRender(boolean paint);
    static native void nativeTouch(int phase, int finger, float x, float y);
    static native void nativeTilt(float x, float y, float z);
    static native void nativeKey(int key);
    static native void nativePause();
    static native void nativeResume();
    static native void nativeShutDown();
}
