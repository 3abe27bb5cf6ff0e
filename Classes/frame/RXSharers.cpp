#include "Classes/frame/RXSharers.h"

#include "Classes/Prelude.h"
#include "Classes/frame/HostBridge.h"

void RXSharers::saveToAlbumWithFile(const char* path) {
    saveToAlbumWithFileJNI(path);
}

void RXSharers::pictureDidSave(int ok) {
    if (ok) {
        settings().countUp(kPictureCounterKey);
        settings().flush();
        logLine(">>>>>>pictureDidSave");
    }
    logLine(">>>>>>lalalalalalalalal>>>>>>>>>");
}

void RXSharers::shareByEmailWithFile(const char* path) {
    shareByEmailWithFileJNI(path);
}
void RXSharers::showPickPhotoWindow() {
    showPickPhotoWindowJNI();
}
bool RXSharers::canShare() {
    return canShareJNI();
}
