// A panel that offers to save or share a picture. It only asks its owner to; no screen opens it at present.
#pragma once

#include "Classes/draw/pickers/PickerPanel.h"

namespace PalvokDraw {

class DrawSaveMenu : public PickerPanel {
public:
    using Selector = Callback<DrawSaveMenu*>;

    bool init();

    void setSaveToAlbumSelector(Selector selector) { saveToAlbum = std::move(selector); }
    void setShareToTwitterSelector(Selector selector) { shareToTwitter = std::move(selector); }
    void setShareToFacebookSelector(Selector selector) { shareToFacebook = std::move(selector); }
    void setShareWithMailSelector(Selector selector) { shareWithMail = std::move(selector); }

private:
    /// `side` says in which quarter of the panel, as -1 or 1 each way.
    void addShareButton(const char* icon, const char* labelKey, Point side, void (DrawSaveMenu::*callback)());

    void albumButtonPressedCallback() { saveToAlbum(this); }
    void twitterBtnPressedCallback() { shareToTwitter(this); }
    void facebookBtnPressedCallback() { shareToFacebook(this); }
    void mailBtnPressedCallback() { shareWithMail(this); }

    Selector saveToAlbum;
    Selector shareToTwitter;
    Selector shareToFacebook;
    Selector shareWithMail;
};

}  // namespace PalvokDraw
