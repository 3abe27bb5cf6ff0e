// The host's loading indicator, which the doodle screen shows while it sets itself up.
#pragma once

#include "Classes/frame/HostBridge.h"

class RXLoadingIndicator {
public:
    RXLoadingIndicator() = delete;

    static void showLoadingIndicator() { showLoadingIndicatorJNI(); }
    static void hideLoadingIndicator() { hideLoadingIndicatorJNI(); }
};
