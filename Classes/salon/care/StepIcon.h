// The badge at the side of both spas that pops up with a picture of the tool in the child's hand.
#pragma once

#include "Classes/Prelude.h"

class StepIcon : public Sprite {
public:
    /// It starts unseen. All its pictures have the size of the first.
    static StepIcon* create(std::string_view firstPicture, float shownScale);

    void replaceIconPicture(std::string_view picture);
    void disappearIconPicture(std::string_view picture);

private:
    void zoomTo(std::string_view picture, float scale);

    float shownScale = 1;
};
