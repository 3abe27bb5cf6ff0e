// Every salon screen is drawn for 320 x 480, while the window is 320 wide and as high as the device
// makes it. These fit layers to its corners and edges, and turn nodes into pictures for the host.
#pragma once

#include "Classes/toolkit/sprites/KWImageLabelSprite.h"

inline constexpr Size kDesignSize{320, 480};

class QBUtilities {
public:
    // --- Which layout applies. On every host that we have, the phone's. ---
    static bool isIpad() { return device().platform == Platform::iPad; }
    static bool isIpadShow() { return isIpad(); }
    static bool isShowHighRetinaImages();
    static bool shouldShowHighRetinaImages() { return isIpad() || isShowHighRetinaImages(); }
    static bool isGlVersionCorrect() { return true; }

    /// The scale at which `design` just fits into the window, and at which it just covers it.
    static float calculateFitScaleTimes(Size design);
    static float calculateFillScaleTimes(Size design);

    // --- These scale a layer to fit, and push it into a corner or against an edge. ---
    static void scaleLayerToLeftbottom(Node* layer, Size design = kDesignSize) { fit(layer, design, {0, 0}); }
    static void scaleLayerToRightbottom(Node* layer, Size design = kDesignSize) {
        fit(layer, design, {1, 0});
    }
    static void scaleLayerToLeftTop(Node* layer, Size design = kDesignSize) { fit(layer, design, {0, 1}); }
    static void scaleLayerToRightTop(Node* layer, Size design = kDesignSize) { fit(layer, design, {1, 1}); }
    static void scaleLayerToMiddleTop(Node* layer, Size design = kDesignSize) {
        fit(layer, design, {0.5f, 1});
    }
    static void scaleLayerToMiddleBottom(Node* layer, Size design = kDesignSize) {
        fit(layer, design, {0.5f, 0});
    }
    /// For a modal panel, which belongs in the middle of the window whatever its shape.
    static void scaleLayerToMiddle(Node* layer, Size design = kDesignSize) {
        fit(layer, design, {0.5f, 0.5f});
    }

    static Point getLocationByTouchesInNode(Touches touches, const Node* node);
    static std::string convertIntToString(int number) { return std::to_string(number); }
    /// A counting label in the salon's own digits.
    static KWImageLabelSpriteFormated* font_gk_number(KWImageLabelSpriteFileType fileType,
                                                      KWImageLabelSpriteTextAlignment alignment,
                                                      unsigned maxLength, unsigned remainder);
    /// The strip along the top that the host's banner covers.
    static void addAdvert(Node* parent);

    /// Draws the nodes into a PNG of the window's size in the writable folder. When it cannot be
    /// written that is logged, and `save` and `mail` hand the host a path where no picture lies, so
    /// that the host says it was not saved or not mailed.
    static bool saveScreenToFile(const std::string& fileName, const std::vector<Node*>& nodes);
    /// The name under which the next picture goes to the album.
    static std::string albumFileName();
    static constexpr const char* kMailFileName = "screen.png";
    /// What it writes into the data folder: the pictures for the album, by their number, and the one for
    /// mail.
    static constexpr const char* kPictureFiles = R"(-?[0-9]+\.png|screen\.png)";
    /// These hand the host the picture that `saveScreenToFile` has just written under that name.
    static void save();
    static void mail();

private:
    static void fit(Node* layer, Size design, Point side);
};
