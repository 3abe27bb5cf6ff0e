/*
 * Passes each request from the scenes straight to its bridge function, keeping no state and
 * returning no result.
 */
#include "Classes/frame/RXAD.h"

#include "Classes/frame/HostBridge.h"

void RXAD::loadAD() {
    loadADJNI();
}
void RXAD::showAD(bool show) {
    showADJNI(show);
}
void RXAD::removeAD() {
    removeADJNI();
}
void RXAD::moveAdToTop() {
    moveAdTopJNI();
}
void RXAD::moveAdToBottom() {
    moveAdDownJNI();
}

// Always sends true, so this class offers no way to hide that advert again.
void RXAD::showInmobi() {
    showInmobiJNI(true);
}
void RXAD::showInterstritial() {
    showADInterstritialJNI();
}

void RXAD::logFlurryEvent(const char* name) {
    logFlurryEventJNI(name);
}
void RXAD::logFlurryTimedEvent(const char* name) {
    logFlurryTimedEventJNI(name);
}
void RXAD::endFlurryTimedEvent(const char* name) {
    endFlurryTimedEventJNI(name);
}
