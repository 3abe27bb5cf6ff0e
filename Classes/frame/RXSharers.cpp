#include "Classes/frame/RXSharers.h"

#include "Classes/Prelude.h"
#include "Classes/frame/HostBridge.h"

#include <deque>

namespace {

/// The album's pictures as the game writes them into its folder, by their number.
constexpr const char* kAlbumCopies = R"(-?[0-9]+\.png)";

/// The pictures handed to the host's album that it has yet to answer for, oldest first. Each is the game's
/// own copy, which only the album needs: it goes once the host has copied it or said that it could not, so
/// that a day of saves leaves no pile of pictures beside the album's.
struct PicturesAwaitingTheAlbum {
    std::deque<std::string> paths;
};

}  // namespace

// A later save of the same picture, which the host has still to copy, needs it yet.
void RXSharers::removePicturesNoLongerAwaited() {
    std::vector<std::string> awaited;
    for (const std::string& path : service<PicturesAwaitingTheAlbum>().paths) {
        if (dataFolder().holds(path)) awaited.push_back(std::filesystem::path{path}.filename());
    }
    dataFolder().folder().removeFilesNamed(kAlbumCopies, awaited);
}

void RXSharers::saveToAlbumWithFile(const char* path) {
    service<PicturesAwaitingTheAlbum>().paths.emplace_back(path);
    saveToAlbumWithFileJNI(path);
}

void RXSharers::pictureDidSave(int ok) {
    auto& awaiting = service<PicturesAwaitingTheAlbum>().paths;
    if (!awaiting.empty()) awaiting.pop_front();
    removePicturesNoLongerAwaited();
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
