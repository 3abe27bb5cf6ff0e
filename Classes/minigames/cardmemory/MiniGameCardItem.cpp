/*
 * Flips a card by squeezing it, swapping its picture while narrow and widening it again. The card
 * turned second does the judging: it holds a weak link to the one before and, on a mismatch, turns
 * both back.
 */
#include "Classes/minigames/cardmemory/MiniGameCardItem.h"

#include "Classes/minigames/shell/MiniGameUtil.h"

namespace {

constexpr int kBackPicture = 19;

}  // namespace

MiniGameCardItem* MiniGameCardItem::createCardItem(std::string_view normal, std::string_view selected,
                                                   std::string_view disabled, Handler handler) {
    auto* card = make<MiniGameCardItem>();
    card->setNormalImage(normal);
    card->setPressedImage(selected);
    card->setDisabledImage(disabled);
    card->setHandler(std::move(handler));
    // The normal picture alone decides whether there is a card.
    return card->normalImage()->texture() ? card : nullptr;
}

ActionPtr MiniGameCardItem::flipTo(int pictureNumber) {
    const auto swapPicture = [this,
                              file = MiniGameUtil::getCardMemoryPath(fmt::format("p{}.png", pictureNumber))] {
        setNormalImage(file);
        setPressedImage(file);
    };
    return sequence(scaleTo(0.3f, 0.2f, 1), call(this, swapPicture), scaleTo(0.3f, 1));
}

void MiniGameCardItem::turnFrontWithPreItem(MiniGameCardItem* cardBefore) {
    preItem = cardBefore;
    cardState = CardState::turning;
    // Type 0 shows p1.png. As p19.png is the back, types have to stay below 18. Judging comes 0.3
    // + 0.3 + 0.5 = 1.1 seconds after the tap.
    run(sequence(flipTo(pictureType + 1), wait(0.5f), call(this, &MiniGameCardItem::judge)));
}

void MiniGameCardItem::judge() {
    cardState = CardState::faceUp;
    // The first card of a pair has none before it and just stays up.
    if (!preItem || isPair(preItem)) return;
    onMismatch();
    turnBack();
    preItem->turnBack();
}

void MiniGameCardItem::turnBack() {
    // Two cards tapped in one frame finish together, and the first must not come up as it turns back.
    stopActions();
    cardState = CardState::turning;
    run(sequence(flipTo(kBackPicture), call(this, [this] { cardState = CardState::faceDown; })));
}
