// A control button: a nine-slice background for each state, and perhaps a title on top.
#pragma once

#include <map>
#include <optional>

#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSlice.h"

namespace engine {

class Button : public Control {
public:
    static Button* create(NineSlice* background = nullptr);

    /// A state without a background shows the normal one. Icons go on a background, as its children.
    void setBackground(State state, NineSlice* background);
    NineSlice* background(State state) const;
    void setTitle(Label* title);
    /// Without one, the button is as large as its normal background.
    void setPreferredSize(Size size);
    /// On at first: the button grows a little under the finger.
    void setZoomsWhenPressed(bool zooms) { zooms_ = zooms; }

    void setHighlighted(bool highlighted) override;
    std::string_view imageName() const override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    void showState() override;

private:
    std::map<State, Ref<NineSlice>> backgrounds_;
    Ref<Label> title_;
    std::optional<Size> preferredSize_;
    bool zooms_ = true;
};

}  // namespace engine
