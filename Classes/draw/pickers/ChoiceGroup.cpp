/*
 * A button's place in the list is its identity: tags count up from kFirstTag in the order of
 * adding, and a touch turns the tag back into an index. The touch stores the new index before it
 * tells the listener, so the listener already reads the new choice.
 */
#include "Classes/draw/pickers/ChoiceGroup.h"

#include "Classes/draw/widgets/LWControlButtons.h"

namespace PalvokDraw {

Button* ChoiceGroup::addChoice(NineSlice* normal, NineSlice* chosen) {
    Button* button = withFaces(LWPlusControlButton::create(), normal, Control::State::disabled, chosen);
    button->on(Control::Event::touchDown, {this, &ChoiceGroup::penCellSelectedCallback});
    return buttons.emplace_back(add(button, 0, kFirstTag + static_cast<int>(buttons.size())));
}

void ChoiceGroup::removeChoices() {
    // The next choices added are numbered from kFirstTag again, but selectedIndex keeps its old
    // value.
    for (Button* button : std::exchange(buttons, {})) button->removeFromParent();
}

void ChoiceGroup::setLayout(const std::vector<int>& rows) {
    const Size cell{width() / std::ranges::max(rows), height() / rows.size()};
    auto button = buttons.begin();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row] && button != buttons.end(); ++column) {
            (*button++)->setPosition(cell.at(column + 0.5f, rows.size() - row - 0.5f));
        }
    }
}

void ChoiceGroup::setSelectedIndex(int index) {
    selectedIndex = index;
    for (Button* button : buttons) button->setEnabled(button->tag() != kFirstTag + index);
}

void ChoiceGroup::penCellSelectedCallback(Control* sender) {
    setSelectedIndex(sender->tag() - kFirstTag);
    valueChanged(this);
}

}  // namespace PalvokDraw
