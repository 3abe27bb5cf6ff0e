// Adverts and analytics, as the scenes ask the host for them.
#pragma once

class RXAD {
public:
    RXAD() = delete;

    /// The banner.
    static void loadAD();
    static void showAD(bool show);
    static void removeAD();
    static void moveAdToTop();
    static void moveAdToBottom();

    /// The advert of the host's second network, which the level overviews ask for.
    static void showInmobi();

    static void showInterstritial();
    /// Called once after the launch. The host does its own caching, so nothing is sent.
    static void cacheInterstritial() {}

    static void logFlurryEvent(const char* name);
    static void logFlurryTimedEvent(const char* name);
    static void endFlurryTimedEvent(const char* name);
};
