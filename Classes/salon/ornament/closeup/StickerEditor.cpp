/*
 * Places stickers on the toe and edits one of them at a time through a sliding panel. select()
 * makes a sticker current and brings in the panel, which is built on first use, and the buttons
 * then act on currentSticker. The toe's own list holds the stickers, so adding and deleting must
 * change both that list and the toe's children.
 */
#include "Classes/salon/ornament/closeup/StickerEditor.h"

#include "Classes/salon/ornament/Nail.h"
#include "Classes/toolkit/ui/Layout.h"

using namespace ornament;

namespace {

// The first and last places are more than two design widths across, well off to the right; only
// the middle one is on screen.
constexpr Point kPanelStart = kDesignSize.at(2.4f, 0.81f);
constexpr Point kPanelIn = kDesignSize.at(0.5f, 0.81f);
constexpr Point kPanelOut = kDesignSize.at(2.5f, 0.81f);
constexpr float kSlideSeconds = 0.3f;
constexpr float kEditSeconds = 0.2f;

// Measured on the height, because the width of a mirrored sticker is negative.
constexpr float kLargestScale = 3;
constexpr float kSmallestScale = 0.2f;

}  // namespace

KWTouchableSprite* StickerEditor::addSticker(std::string_view image, float scale) {
    auto* sticker = KWTouchableSprite::spriteWithFileName(image);
    if (!sticker) return nullptr;
    // On a mirrored claw the toe's scale of -1 and the sticker's -0.4 multiply to 0.4, so the
    // picture reads correctly.
    sticker->setScale(mirrored ? -scale : scale, scale);
    sticker->setDelegate(delegate);
    sticker->setPosition(toe->size().center());
    toe->stickers.push_back(toe->add(sticker, kStickerZ));
    return sticker;
}

void StickerEditor::select(KWTouchableSprite* sticker) {
    if (!sticker) return;
    currentSticker = sticker;
    // Comes before the slide because the first call creates editPanel and stickerPreview.
    showScaleTools();
    editPanel->run(moveTo(kSlideSeconds, kPanelIn));
    stickerPreview->setTexture(sticker->texture());
}

void StickerEditor::showScaleTools() {
    struct PanelButton {
        const char* normal;
        const char* pressed;
        float across;
        void (StickerEditor::*action)();
    };
    static constexpr PanelButton kButtons[] = {
        {"ui_ztl_2.png", "ui_ztl_2_1.png", 0.31f, &StickerEditor::zoomIn},
        {"ui_ztl_3.png", "ui_ztl_3_1.png", 0.47f, &StickerEditor::zoomOut},
        {"ui_ztl_4.png", "ui_ztl_4_1.png", 0.64f, &StickerEditor::rotationL},
        {"ui_ztl_5.png", "ui_ztl_5_1.png", 0.78f, &StickerEditor::rotationR},
        {"ui_ztl_6.png", "ui_ztl_6_1.png", 0.92f, &StickerEditor::deletion},
    };
    if (editPanel) return;
    editPanel = addSprite(panelLayer, "ui_ztl_1.png", kPanelStart, 12);
    editPanel->setScale(0.9f);

    Menu* menu = editPanel->add(Menu::create(), 5);
    for (const PanelButton& button : kButtons) {
        buttons.push_back(menu->add(MenuItem::create(button.normal, button.pressed, {this, button.action})));
        buttons.back()->setPosition(editPanel->size().at(button.across, 0.5f));
    }
    stickerPreview = editPanel->add(Sprite::create(), 1);
    stickerPreview->setPosition(editPanel->size().at(0.13f, 0.5f));
    stickerPreview->setScale(kStickerScale);
}

// Unlike closePanel(), this keeps the current sticker and leaves the buttons enabled.
void StickerEditor::sendPanelAway() {
    if (editPanel) editPanel->run(moveTo(kSlideSeconds, kPanelOut));
}

// With no current sticker the buttons have nothing to act on, and they stay disabled until the
// slide ends so that the panel is ready for the next select().
void StickerEditor::closePanel() {
    currentSticker = nullptr;
    if (!editPanel) return;
    enableButtons(false);
    editPanel->run(sequence(moveTo(kSlideSeconds, kPanelOut), call(this, &StickerEditor::resetButtonsEnble)));
}

void StickerEditor::enableButtons(bool enabled) {
    for (MenuItem* button : buttons) button->setEnabled(enabled);
}

void StickerEditor::removeAll() {
    removeStickers(toe);
    closePanel();
}

// The size is tested before the step. At 2.9 a press is accepted and grows the sticker to 3.19,
// after which further presses do nothing.
void StickerEditor::zoomIn() {
    if (currentSticker && currentSticker->scaleY() < kLargestScale)
        currentSticker->run(scaleBy(kEditSeconds, 1.1f));
}

void StickerEditor::zoomOut() {
    if (currentSticker && currentSticker->scaleY() >= kSmallestScale)
        currentSticker->run(scaleBy(kEditSeconds, 0.9f));
}

// A mirrored toe reverses the sense of rotation, so 10 degrees on screen has to be given as -10
// there.
void StickerEditor::turn(float degreesOnScreen) {
    if (currentSticker)
        currentSticker->run(rotateBy(kEditSeconds, mirrored ? -degreesOnScreen : degreesOnScreen));
}

// currentSticker holds its own reference, so the sprite can still be compared after it has left
// the toe.
void StickerEditor::deletion() {
    if (!currentSticker) return;
    currentSticker->removeFromParent();
    std::erase_if(toe->stickers,
                  [this](const auto& sticker) { return sticker.get() == currentSticker.get(); });
    if (toe->stickers.empty()) {
        closePanel();
    } else {
        // The newest remaining sticker takes over: with A, B and C on the nail, deleting B selects
        // C, and the panel stays open.
        currentSticker = toe->stickers.back();
        stickerPreview->setTexture(currentSticker->texture());
    }
}
