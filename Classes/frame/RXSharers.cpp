#include "Classes/frame/RXSharers.h"

#include "Classes/Prelude.h"
#include "Classes/frame/HostBridge.h"

#include <deque>

#include "engine/storage/KeptFiles.h"

namespace {

/// The pictures handed to the host's album that it has yet to answer for, oldest first. Each is the game's
/// own copy, which only the album needs: it goes once the host has copied it or said that it could not, so
/// that a day of saves leaves no pile of pictures beside the album's.
struct PicturesAwaitingTheAlbum {
    std::deque<std::string> paths;
};

void letGoOfOldestPicture() {
    auto& awaiting = service<PicturesAwaitingTheAlbum>().paths;
    if (awaiting.empty()) return;
    const std::string handled = std::move(awaiting.front());
    awaiting.pop_front();
    // A later save of the same picture, which the host has still to copy, needs it yet.
    if (handled.empty() || std::ranges::find(awaiting, handled) != awaiting.end()) return;
    if (!removeKeptFile(handled)) logLine("Cannot remove {}", handled);
}

}  // namespace

void RXSharers::saveToAlbumWithFile(const char* path) {
    service<PicturesAwaitingTheAlbum>().paths.emplace_back(path);
    saveToAlbumWithFileJNI(path);
}

void RXSharers::pictureDidSave(int ok) {
    letGoOfOldestPicture();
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
