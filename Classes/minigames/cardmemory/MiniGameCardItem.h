// One card of the memory game, which turns itself over and back.
#pragma once

#include "Classes/Prelude.h"

class MiniGameCardItem : public MenuItem {
public:
    enum class CardState { faceUp, faceDown, turning };

    /// Face down. Null when a picture cannot be loaded.
    static MiniGameCardItem* createCardItem(std::string_view normal, std::string_view selected,
                                            std::string_view disabled, Handler handler);

    /// Turns it up. If it then does not match the card before it, both turn back.
    void turnFrontWithPreItem(MiniGameCardItem* cardBefore);
    void turnBack();
    bool isPair(const MiniGameCardItem* other) const { return pictureType == other->pictureType; }

    CardState cardState = CardState::faceDown;
    int pictureType = 0;
    Callback<> onMismatch;

private:
    ActionPtr flipTo(int pictureNumber);
    void judge();

    Weak<MiniGameCardItem> preItem;
};
