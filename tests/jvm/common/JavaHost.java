package com.zorpik.velmo.template;

import java.util.Arrays;
import java.util.stream.Collectors;

/** A Java host that prints what it is asked for. JvmTest.cpp runs it and reads the output. */
public final class JavaHost {
    private static boolean throwing;

    private static native void makeContext(int width, int height);
    private static native boolean callEveryWrapper();

    /** Prints the calling RXJni method with its arguments. */
    static void received(Object... arguments) {
        String method = new Throwable().getStackTrace()[1].getMethodName();
        System.out.println(
            Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(", ", method + "(", ")")));
        if (throwing) throw new IllegalStateException("a host with a fault");
    }

    /** Arguments: the probe library, then "wrappers", "throwing", or "game" with library, package and data. */
    public static void main(String[] arguments) throws InterruptedException {
        System.load(arguments[0]);
        if (arguments[1].equals("game")) {
            System.load(arguments[2]);
            play(arguments[3], arguments[4]);
        } else {
            throwing = arguments[1].equals("throwing");
            System.out.println("can share: " + callEveryWrapper());
        }
    }

    private static void play(String packageDir, String dataDir) throws InterruptedException {
        makeContext(320, 480);
        SalonRenderer.nativeConfigure(packageDir, dataDir, "en");
        SalonRenderer.nativeInit(320, 480);
        SalonRenderer.nativeRender(true);
        SalonRenderer.nativeTouch(SalonRenderer.TOUCH_DOWN, 0, 160, 240);
        SalonRenderer.nativeTouch(SalonRenderer.TOUCH_CANCEL, 0, 160, 240);
        SalonRenderer.nativeTilt(0, -1, 0);
        SalonRenderer.nativePause();
        SalonRenderer.nativeResume();
        SalonRenderer.nativeKey(SalonRenderer.KEY_BACK);

        Thread album = new Thread(() -> {
            new PubShareService().pictureDidSave(1);
            new PubShareService().changeTotalMoney(5);
        });
        album.start();
        album.join();
        SalonRenderer.nativeRender(true);
        SalonRenderer.nativeShutDown();
    }
}
