// A choice of background: a plain colour or an image, and a button for the device's album.
// No screen shows it at present.
#pragma once

#include "Classes/draw/pickers/ChoiceGroup.h"

namespace PalvokDraw {

class DrawBgTypeSegmentedControl : public ChoiceGroup {
public:
    bool init();

    /// The album's button only calls this; the choice stays as it is.
    void setSysAlbumCallSelector(Callback<DrawBgTypeSegmentedControl*> selector) {
        sysAlbumCall = std::move(selector);
    }

private:
    Callback<DrawBgTypeSegmentedControl*> sysAlbumCall;
};

}  // namespace PalvokDraw
