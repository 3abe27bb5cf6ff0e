// What the doodle screen needs of the result display that opens it.
#pragma once

#include "Classes/Prelude.h"

namespace PalvokDraw {

class DrawSceneDelegate {
public:
    /// Lends the picture to draw on, or null. The screen takes it from its parent.
    virtual Node* backgroundNode(Layer* screen) = 0;
    /// The doodle of an earlier visit, or null. It is painted once into the new canvas.
    virtual Node* coverDoodleNode(Layer* screen) = 0;
    /// Hands back the lent picture, with a new doodle that holds all strokes so far.
    virtual void didDoodleFinish(Node* background, Node* doodle) = 0;

protected:
    ~DrawSceneDelegate() = default;
};

}  // namespace PalvokDraw
