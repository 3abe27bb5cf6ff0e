// The doodle screen. A result display pushes it and lends it its picture to draw on; on leaving, it
// hands the picture back with a doodle that holds all strokes so far.
#pragma once

#include "Classes/draw/DrawPenCanvas.h"
#include "Classes/draw/DrawSceneDelegate.h"
#include "Classes/draw/DrawTopBar.h"
#include "Classes/draw/pickers/DrawPensMenu.h"
#include "Classes/draw/pickers/DrawStampsMenu.h"
#include "Classes/draw/widgets/LWPopLayer.h"

namespace PalvokDraw {

class DrawScene : public Layer {
public:
    static Scene* scene(DrawSceneDelegate* delegate);
    static DrawScene* create(DrawSceneDelegate* delegate);
    bool initWithDelegate(DrawSceneDelegate* delegate);

    /// While a picker is open the key is the picker's.
    void backKeyPressed() override;

protected:
    ~DrawScene() override;

private:
    void loadTopBar();
    void loadBackground();
    void loadCanvas();
    void loadTopbarPenButton();
    void loadTopbarStampButton();
    void loadBursh();
    RenderTexture* saveCanvas();
    Size doodleSize() const;

    void select(DrawTopBar::SelectedButtonType tool);
    void openPicker(PickerPanel* picker);
    void closePicker(PickerPanel* picker);

    void backButtonPressedCallback();
    void penButtonPressedCallback();
    void stampButtonPressedCallback();
    void eraserButtonPressedCallback();
    void pensMenuPenStypeChangedCallback(DrawPensMenu* picker);
    void pensMenuClosedCallback(PickerPanel* picker);
    void stampsMenuPenStypeChangedCallback(DrawStampsMenu* picker);
    void stampsMenuClosedCallback(PickerPanel* picker) { closePicker(picker); }
    void hidePopLayerCallback() { popLayer = nullptr; }

    Weak<DrawSceneDelegate> drawDelegate;
    Ref<DrawTopBar> drawTopBar;
    Ref<Node> backgroundNode;
    Ref<DrawPenCanvas> drawPenCanvas;
    Ref<LWPopLayer> popLayer;  // until it starts to hide

    DrawTopBar::SelectedButtonType selectedButtonType = DrawTopBar::kPenButton;
    PenChoice pen;
    int stampIndex = 0;
};

}  // namespace PalvokDraw
