/*
 * Deals sixteen cards, lets the player turn them up in twos and ends the game when every card is
 * up or the score has run out. init fills the deck before it deals from it. After that, taps
 * choose the first and second card, a card reports its own mismatch through a callback, and update
 * checks the outcome each frame.
 */
#include "Classes/minigames/cardmemory/MiniGameCardMemoryLayer.h"

#include "Classes/frame/RXAD.h"

using enum MiniGameCardItem::CardState;

namespace {

constexpr int kStartingScore = 60;
constexpr int kKinds = 9;  // each has two faces
constexpr int kPairs = 8;
constexpr int kColumns = 4;
constexpr Point kCellInArtPixels{125, 165};

}  // namespace

Scene* MiniGameCardMemoryLayer::scene() {
    return create()->stageWith(
        {.background = MiniGameUtil::getUICommonPath("gamebg.png"), .bestScoreKey = "GAME_TWO_HIGHSCORE"});
}

bool MiniGameCardMemoryLayer::init() {
    if (!MiniGameBaseLayer::init()) return false;
    RXAD::showAD(true);
    score = kStartingScore;
    MiniGameUtil::scaleLayerToMiddleBottom(this);
    resetCardTypeInfo();
    initAllCardItem();
    startUpdates();
    return true;
}

bool MiniGameCardMemoryLayer::bTypeSelected(int type) const {
    return std::ranges::count(cardMemoryPicTypeArry, type) > 0;
}

// Draws kinds until there are eight different ones and throws repeats away, so kPairs must not
// exceed kKinds or the loop would never end.
void MiniGameCardMemoryLayer::resetCardTypeInfo() {
    while (cardMemoryPicTypeArry.size() < kPairs) {
        const int kind = static_cast<int>(chance::next48() % kKinds);
        if (bTypeSelected(kind)) continue;
        cardMemoryPicTypeArry.push_back(kind);
        // One face is chosen for the kind and goes in twice: kind 4 gives two cards of type 9 for
        // the remainders 0 to 50, otherwise two of type 8. Both faces of a kind never appear in
        // the same game.
        const CarTpye card{chance::next48() % 100 < 51 ? 2 * kind + 1 : 2 * kind};
        undealt.insert(undealt.end(), {card, card});
    }
}

void MiniGameCardMemoryLayer::initAllCardItem() {
    const Point cell = kCellInArtPixels * dynamicValue(0.5f);
    const Point topLeft = kMiniGameSizeDevice.at(0.5f, 0.4f) + cell * Point{-1.5f, 1.5f};
    const std::string back = MiniGameUtil::getCardMemoryPath("p19.png");
    Menu* menu = add(Menu::create(), 3);
    for (int index = 0; index < 2 * kPairs; ++index) {
        auto* card = MiniGameCardItem::createCardItem(
            back, back, back, {this, &MiniGameCardMemoryLayer::selectCardItemMenuCallFunc});
        if (!card) continue;
        initCardInfo(card);
        card->onMismatch = {this, [this] { --score; }};
        // Fills the rows from the top down: index 6 goes to column 2, one row below the first.
        card->setPosition(topLeft + cell * Point{index % kColumns, -(index / kColumns)});
        cards.emplace_back(menu->add(card, 0, index + 1));
    }
}

// Takes a random card out of undealt, which must not be empty because its size is the divisor.
void MiniGameCardMemoryLayer::initCardInfo(MiniGameCardItem* card) {
    const auto drawn = undealt.begin() + chance::next48() % std::ssize(undealt);
    card->pictureType = drawn->pictureType;
    undealt.erase(drawn);
}

// A mismatched pair is settled once both cards are down again, a matching one once both are up.
// Both picks must be set.
bool MiniGameCardMemoryLayer::pickedPairIsSettled() const {
    const auto both = [this](auto wanted) {
        return firstCard->cardState == wanted && secondCard->cardState == wanted;
    };
    return both(faceDown) || (both(faceUp) && firstCard->isPair(secondCard));
}

void MiniGameCardMemoryLayer::selectCardItemMenuCallFunc(MenuItem* sender) {
    auto* card = static_cast<MiniGameCardItem*>(sender);
    if (!isPlaying() || card->cardState != faceDown) return;
    if (secondCard && !pickedPairIsSettled()) return;

    if (firstCard && !secondCard) {
        secondCard = card;
        card->turnFrontWithPreItem(firstCard);
    } else {
        // Starts a new pair. With secondCard cleared, the next tap counts as the second pick.
        firstCard = card;
        secondCard = nullptr;
        card->turnFrontWithPreItem(nullptr);
    }
}

void MiniGameCardMemoryLayer::update() {
    if (!isPlaying()) return;
    showScore();
    const auto isUp = [](const MiniGameCardItem* card) { return card->cardState == faceUp; };
    if (score == 0 || std::ranges::all_of(cards, isUp)) endGame();
}
