package com.zorpik.velmo.template;

/** A bridge class with every method that the library may call. */
final class RXJni {
    static void loadAD() { JavaHost.received(); }
    static void showAD(boolean show) { JavaHost.received(show); }
    static void removeAD() { JavaHost.received(); }
    static void moveAdTop() { JavaHost.received(); }
    static void moveAdDown() { JavaHost.received(); }
    static void showADInterstritial() { JavaHost.received(); }
    static void loadInmobi() { JavaHost.received(); }
    static void showInmobi(boolean show) { JavaHost.received(show); }
    static void loadChartBoost() { JavaHost.received(); }
    static void showTJ() { JavaHost.received(); }
    static void logFlurryEvent(String name) { JavaHost.received(name); }
    static void logFlurryTimedEvent(String name) { JavaHost.received(name); }
    static void endFlurryTimedEvent(String name) { JavaHost.received(name); }
    static void addToScreen() { JavaHost.received(); }
    static void openvextuUrl() { JavaHost.received(); }
    static void showMoreApp() { JavaHost.received(); }
    static void setLocalNotification(int id, String title, String message, int seconds) {
        JavaHost.received(id, title, message, seconds);
    }
    static void cancelLocalNotification(int id) { JavaHost.received(id); }
    static void saveToAlbumWithFile(String path) { JavaHost.received(path); }
    static void shareByEmailWithFile(String path) { JavaHost.received(path); }
    static void showPickPhotoWindow() { JavaHost.received(); }
    static boolean canShare() {
        JavaHost.received();
        return true;
    }
    static void showExitConfirmDlg() { JavaHost.received(); }
    static void showLoadingIndicator() { JavaHost.received(); }
    static void hideLoadingIndicator() { JavaHost.received(); }
    static void cannotSaveProgress(String folder) { JavaHost.received(folder); }
}
