// The bar across the top of the doodle screen: back, pen, stamp and eraser. It only shows what it is
// told; the screen listens to its buttons, anew after each reload.
#pragma once

#include "Classes/draw/widgets/ButtonFaces.h"

namespace PalvokDraw {

/// Its look follows the selection, not the finger.
class DrawTopBarButton : public Button {
public:
    static DrawTopBarButton* create() { return make<DrawTopBarButton>(); }
    void setHighlighted(bool) override {}
};

class DrawTopBar : public Layer {
public:
    enum SelectedButtonType { kNoButton = -1, kPenButton, kStampButton, kEraserButton };

    static DrawTopBar* create(float width, float height);
    bool initWithWidthAndHeight(float width, float height);

    Button* getBackButton() const { return backButton; }
    Button* getPenButton() const { return toolButtons[kPenButton]; }
    Button* getStampButton() const { return toolButtons[kStampButton]; }
    Button* getEraserButton() const { return toolButtons[kEraserButton]; }

    SelectedButtonType getSelectedButtonType() const { return selectedButtonType; }
    void setSelectedButtonType(SelectedButtonType type);

    // These show at the next reload of their button.
    void setPenTypeSelectedIndex(BrushType pen) { penType = pen; }
    int getPenColorSelectedIndex() const { return penColorIndex; }
    void setPenColorSelectedIndex(int index) { penColorIndex = index; }
    void setStampSelectedIndex(int index) { stampIndex = index; }

    void reloadBackButton();
    void reloadPenButton() { reloadTool(kPenButton, penIcon(penType, penColorIndex), 0.7f, 1.0f); }
    void reloadStampButton() { reloadTool(kStampButton, stampIcon(stampIndex), 0.5f, 0.65f); }
    void reloadEraserButton() { reloadTool(kEraserButton, Icon{IconPart{"draw_xp.png"}}, 0.7f, 1.0f); }

private:
    void reloadTool(SelectedButtonType tool, const Icon& icon, float scale, float selectedScale);
    void replace(Ref<Button>& slot, Button* button, int place);

    Ref<Button> backButton;
    std::array<Ref<Button>, 3> toolButtons;
    SelectedButtonType selectedButtonType = kNoButton;
    BrushType penType = kNormalPen;
    int penColorIndex = 0;
    int stampIndex = 0;
};

}  // namespace PalvokDraw
