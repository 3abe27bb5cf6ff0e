// A text shown as a row of pictures, one for each character: scores in drawn digits. The sprite
// kit's label and the mini-games' label are both one.
#pragma once

#include <map>

#include "Classes/Prelude.h"

class PictureText : public Node {
public:
    void mapTextWithImageName(std::string character, std::string imageName) {
        imageNames[std::move(character)] = std::move(imageName);
    }
    /// Maps 0 to 9 to the prefix, the digit and ".png".
    void mapDigits(std::string_view prefix);
    int getImageLabelCount() const { return static_cast<int>(children().size()); }

protected:
    /// Builds the row anew around the node's origin. `alignment` is 0 for left, 1 for centre, else right.
    /// A character without a picture is skipped. The spacing is only exact for pictures of one width.
    void layOut(std::string_view text, float space, bool fromFrames, int alignment, Point pictureAnchor = {});

private:
    std::map<std::string, std::string> imageNames;
};
