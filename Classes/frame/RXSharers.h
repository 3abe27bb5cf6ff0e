// Hands a finished picture to the host's album or mail program, and hears whether it was saved.
#pragma once

class RXSharers {
public:
    RXSharers() = delete;

    /// The setting whose value names the next album picture.
    static constexpr const char* kPictureCounterKey = "CAKE_PICTURE";

    /// The host answers later, through pictureDidSave, and the game's copy of the picture then goes.
    static void saveToAlbumWithFile(const char* path);
    /// A failed save leaves the counter alone, so the next try writes the same file again.
    static void pictureDidSave(int ok);
    /// Removes the game's copies of pictures that the album no longer waits for: one that could not be
    /// removed when its answer came, and those that earlier versions left in the data folder.
    static void removePicturesNoLongerAwaited();

    static void shareByEmailWithFile(const char* path);
    static void showPickPhotoWindow();
    static bool canShare();

    /// The game posts nothing to social networks and takes no photos in.
    static void shareToTwitterWithFile(const char*) {}
    static void shareToFaceBookWithFile(const char*) {}
    static void photoIsPickedWithPath(const char*) {}
    static void photoIsPickedWithData(const void*, unsigned int) {}
};
