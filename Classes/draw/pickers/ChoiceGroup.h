// Buttons of which one is chosen: the pickers' grids and their rows of segments. The chosen button
// is the disabled one, so its disabled face is the chosen look and it cannot be pressed again.
#pragma once

#include "Classes/draw/widgets/ButtonFaces.h"

namespace PalvokDraw {

class ChoiceGroup : public Node {
public:
    ChoiceGroup() { setAnchor({0.5f, 0.5f}); }

    int getSelectedIndex() const { return selectedIndex; }
    /// Tells nobody.
    void setSelectedIndex(int index);
    /// Called when the player has chosen.
    void setValueChangedSelector(Callback<ChoiceGroup*> selector) { valueChanged = std::move(selector); }

    const std::vector<Ref<Button>>& getAllButtons() const { return buttons; }

protected:
    static constexpr int kFirstTag = 10086;

    /// A button that is chosen as soon as it is touched. Without a chosen face it keeps its normal one.
    Button* addChoice(NineSlice* normal, NineSlice* chosen);
    void removeChoices();
    /// Spreads the buttons over the node's size, with this many in each row from the top.
    void setLayout(const std::vector<int>& rows);

private:
    void penCellSelectedCallback(Control* sender);

    std::vector<Ref<Button>> buttons;
    int selectedIndex = -1;
    Callback<ChoiceGroup*> valueChanged;
};

}  // namespace PalvokDraw
