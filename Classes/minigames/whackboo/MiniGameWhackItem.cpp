/*
 * Carries one item through its cycle from hidden to up and back. goOut chains the rise, the wait
 * and goIn as actions, and a hit cuts that chain short through bSelectedAndFadeOut. Both ways end
 * in initSprite, which alone makes the item free again, so a path that skipped it would keep the
 * hole busy for good. Picture, points, seconds and sound come from one table, looked up by kind.
 */
#include "Classes/minigames/whackboo/MiniGameWhackItem.h"

#include "Classes/minigames/shell/MiniGameCommomBgLayer.h"
#include "Classes/minigames/shell/ShellParts.h"

namespace {

// Indexed by whackType, so the rows must keep the order of that enum.
constexpr std::array<MiniGameWhackItem::Traits, kWhackTypes> kTraits{{
    {"coins1.png", 40, 0, "WhackBoo_normal.mp3"},
    {"coinsx2.png", 200, 0, "WhackBoo_coin.mp3"},
    {"coins2.png", 100, 0, "WhackBoo_normal.mp3"},
    {"time.png", 5, 5, "WhackBoo_time.mp3"},
    {"bomb.png", -5, -5, "WhackBoo_boom.mp3"},
}};

constexpr float kRise = 140;  // in pixels of the art
constexpr float kMoveSeconds = 0.3f;
constexpr int kHurryAfterSeconds = 20;

Node* pointsLabel(int points) {
    auto* label = MiniGameImageLabelSprite::node();
    label->mapDigits(MiniGameUtil::getWhackBooPath("h_"));
    label->showNumber(points, shell::Alignment::center);
    return label;
}

Node* secondsLabel(int seconds) {
    Node* both = Node::create();
    auto* label = both->add(MiniGameImageLabelSprite::node());
    label->mapDigits(MiniGameUtil::getWhackBooPath(""));
    for (const auto& [character, image] : {std::pair{"+", "jia.png"}, {"-", "jian.png"}, {"s", "s.png"}}) {
        label->mapTextWithImageName(character, MiniGameUtil::getWhackBooPath(image));
    }
    // The + in the format forces a sign: 5 becomes "+5s" and -5 becomes "-5s", which is why those
    // characters need pictures.
    label->setTextWithSpace(fmt::format("{:+}s", seconds), 0, MiniGameImageLabelSprite::FileType::file,
                            shell::Alignment::left);

    Sprite* clock = shell::addPicture(both, "clock.png", {});
    clock->setScale(0.8f);
    clock->setAnchor(kBottomRight);
    for (Node* part : both->children()) part->setX(-clock->width() / 4);
    return both;
}

}  // namespace

MiniGameWhackItem* MiniGameWhackItem::createCardItem(Point home, Handler handler) {
    auto* item = make<MiniGameWhackItem>();
    item->setHandler(std::move(handler));
    item->showPicture(kTraits[kArmouredCoin].picName);
    // Must be set before initSprite, which places the item there.
    item->home = home;
    item->initSprite();
    return item;
}

void MiniGameWhackItem::initSprite() {
    state = State::inHole;
    setPosition(home);
    // A hit has faded the item to nothing, so the next outing needs this.
    setOpacity(255);
    setVisible(false);
}

float MiniGameWhackItem::dynamicValue(float artPixels) {
    // Without the leading :: this would call itself without end.
    return ::dynamicValue(artPixels * sizeScale);
}

const MiniGameWhackItem::Traits& MiniGameWhackItem::traits() const {
    return kTraits[kind];
}

void MiniGameWhackItem::showPicture(std::string_view name) {
    setNormalImage(MiniGameUtil::getWhackBooPath(name));
}

void MiniGameWhackItem::goOut(whackType newKind, int secondsPlayed) {
    kind = newKind;
    hasArmour = kind == kArmouredCoin;
    state = State::moving;
    showPicture(traits().picName);
    setVisible(true);
    // Coins wait 2 seconds up to second 20 and 1.5 from second 21; clocks and bombs are brief from
    // the start.
    const bool brief = secondsPlayed > kHurryAfterSeconds || traits().bonusSeconds != 0;
    // The item counts as up only when the 0.3 second rise is over, so a tap before that does
    // nothing.
    run(sequence(together(scaleTo(kMoveSeconds, 1), moveBy(kMoveSeconds, {0, dynamicValue(kRise)})),
                 call(this, [this] { state = State::up; }), wait(brief ? 1.5f : 2.0f),
                 call(this, &MiniGameWhackItem::goIn)));
}

void MiniGameWhackItem::goIn() {
    state = State::moving;
    run(sequence(together(scaleTo(kMoveSeconds, 0), moveTo(kMoveSeconds, home)),
                 call(this, &MiniGameWhackItem::initSprite)));
}

bool MiniGameWhackItem::breakArmour() {
    if (!std::exchange(hasArmour, false)) return false;
    // Only the picture changes. The kind stays kArmouredCoin, so the next tap still earns 100
    // points.
    showPicture(kTraits[kCoin].picName);
    return true;
}

void MiniGameWhackItem::bSelectedAndFadeOut() {
    state = State::moving;
    // Drops the pending goIn, which would otherwise sink the item in the middle of its flourish.
    stopActions();
    displayScore();
    if (kind == kBomb) {
        showPicture("boom.png");
        setScale(0);
    }
    run(sequence(scaleTo(0.1f, kind == kBomb ? 1.1f : 1.4f), scaleTo(0.1f, 1), fadeOut(0.1f)));
}

// The label stands beside the item rather than on it, or it would fade with it. The hole is free once it has
// gone.
void MiniGameWhackItem::displayScore() {
    Node* label = parent()->add(traits().bonusSeconds != 0 ? secondsLabel(traits().bonusSeconds)
                                                           : pointsLabel(traits().points));
    label->setPosition(position() + size().at(0, 0.3f));
    // The item has faded after 0.3 seconds, but its hole stays busy for 0.9, while the label
    // rises, fades and waits (0.3 + 0.1 + 0.5).
    label->run(sequence(moveBy(0.3f, {0, MiniGameCommomBgLayer::riseBelowBar(label, dynamicValue(70))}),
                        fadeOut(0.1f), wait(0.5f), call(this, &MiniGameWhackItem::initSprite), removeSelf()));
}
