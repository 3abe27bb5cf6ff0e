#include "Classes/toolkit/ui/QBUtilities.h"

#include "Classes/frame/RXSharers.h"

namespace {

/// An older picture of the same name may lie on the disk, so being there proves nothing.
struct LastScreenshot {
    std::string writtenAs;
};

bool justWritten(const std::string& fileName) {
    return service<LastScreenshot>().writtenAs == fileName;
}

// A picture that could not be written goes to the host all the same, which finds nothing there and tells the
// parent, as when the album refuses one. An older picture of that name must not go in its place: where it
// cannot be taken away, the host is handed no path at all, and tells the parent just the same.
std::string pathForHost(const std::string& fileName) {
    const std::string path = dataFolder().pathOf(fileName);
    return justWritten(fileName) || removeFile(path) ? path : "";
}

}  // namespace

bool QBUtilities::isShowHighRetinaImages() {
    return device().platform == Platform::iPhone && windowSize().width > kDesignSize.width;
}

float QBUtilities::calculateFitScaleTimes(Size design) {
    return std::min(windowSize().width / design.width, windowSize().height / design.height);
}

float QBUtilities::calculateFillScaleTimes(Size design) {
    return std::max(windowSize().width / design.width, windowSize().height / design.height);
}

void QBUtilities::fit(Node* layer, Size design, Point side) {
    const float scale = calculateFitScaleTimes(design);
    layer->setAnchor({0, 0});
    layer->setScale(scale);
    layer->setPosition(windowSize().at(side.x, side.y) - scale * design.at(side.x, side.y));
}

Point QBUtilities::getLocationByTouchesInNode(Touches touches, const Node* node) {
    return node->fromWindow(touches.front().location);
}

KWImageLabelSpriteFormated* QBUtilities::font_gk_number(KWImageLabelSpriteFileType fileType,
                                                        KWImageLabelSpriteTextAlignment alignment,
                                                        unsigned maxLength, unsigned remainder) {
    auto* label = KWImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder);
    label->mapDigits("ul_lv-shuzi");
    return label;
}

void QBUtilities::addAdvert(Node* parent) {
    Sprite* strip = parent->add(Sprite::create("ui_ad.png"));
    strip->setAnchor({0.5f, 1});
    // On a wide screen its layer is shrunk to fit, but the strip still runs from edge to edge.
    strip->setPosition({parent->fromWindow(windowSize().center()).x, kDesignSize.height});
    strip->setScaleX(1 / parent->scaleX());
}

bool QBUtilities::saveScreenToFile(const std::string& fileName, const std::vector<Node*>& nodes) {
    auto* picture = RenderTexture::create({std::trunc(windowSize().width), std::trunc(windowSize().height)});
    {
        const RenderTexture::Pass pass{picture};
        for (Node* node : nodes) pass.draw(node);
    }
    const bool written = picture->readBack().savePng(dataFolder().pathOf(fileName), Image::Alpha::drop);
    service<LastScreenshot>().writtenAs = written ? fileName : "";
    return written;
}

std::string QBUtilities::albumFileName() {
    return convertIntToString(settings().getInt("CAKE_PICTURE")) + ".png";
}

void QBUtilities::save() {
    RXSharers::saveToAlbumWithFile(pathForHost(albumFileName()).c_str());
}

void QBUtilities::mail() {
    pictures().purgeUnused();
    RXSharers::shareByEmailWithFile(pathForHost(kMailFileName).c_str());
}
