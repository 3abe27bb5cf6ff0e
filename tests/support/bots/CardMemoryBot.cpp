// Plays card memory: it remembers every face that it has seen, and turns a new card when it knows no pair.
#include "tests/support/bots/Bots.h"

namespace {

constexpr const char* kBack = "p19.png";
/// Long enough to see a card come up; and for a pair to be judged and, if need be, turn back.
constexpr int kFramesAfterFirstCard = 40;
constexpr int kFramesAfterSecondCard = 120;

class CardMemoryBot : public Bot {
    void act(const View& view, Player& hands) override {
        cards = view.all("p[0-9]*.png");
        faces.resize(cards.size());
        for (int i = 0; i < std::ssize(cards); ++i) {
            if (cards[i].picture != kBack) faces[i] = cards[i].picture;
        }
        if (--framesToWait > 0) return;

        const std::optional<int> card = turned ? secondCard(*turned) : firstCard();
        if (!card) return;
        hands.down(cards[*card].center()).up(cards[*card].center());
        framesToWait = turned ? kFramesAfterSecondCard : kFramesAfterFirstCard;
        turned = turned ? std::nullopt : card;
    }

    std::optional<int> faceDownCard(const std::function<bool(int)>& wanted) const {
        for (int i = 0; i < std::ssize(cards); ++i) {
            if (cards[i].picture == kBack && wanted(i)) return i;
        }
        return std::nullopt;
    }
    std::optional<int> twinOf(int card) const {
        return faceDownCard([&](int i) { return i != card && !faces[i].empty() && faces[i] == faces[card]; });
    }
    std::optional<int> orNewCard(std::optional<int> known) const {
        return known ? known : faceDownCard([&](int i) { return faces[i].empty(); });
    }
    std::optional<int> firstCard() const {
        return orNewCard(faceDownCard([&](int i) { return twinOf(i).has_value(); }));
    }
    std::optional<int> secondCard(int first) const { return orNewCard(twinOf(first)); }

    std::vector<Sight> cards;
    std::vector<std::string> faces;  // empty for a card not yet seen
    std::optional<int> turned;
    int framesToWait = 0;
};

}  // namespace

std::unique_ptr<Bot> cardMemoryBot() {
    return std::make_unique<CardMemoryBot>();
}
