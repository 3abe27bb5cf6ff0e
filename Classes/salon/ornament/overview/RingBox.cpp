/*
 * Lets a ring be dragged from a sliding box onto a toe, and keeps the ring sprites on the toes in
 * line with the play state. Offering a ring shows it faintly on each bare toe; dragging it over a
 * toe shows it there in full, and letting go there records it. The flag for a toe, not its stored
 * name, tells whether a ring is worn, because previews write names too. The toe rings must be
 * added to the body layer before a ring is offered or cleared.
 */
#include "Classes/salon/ornament/overview/RingBox.h"

#include "Classes/frame/SalonApplication.h"
#include "Classes/salon/care/Discard.h"
#include "Classes/salon/ornament/Nail.h"
#include "Classes/toolkit/ui/Layout.h"

using namespace ornament;

namespace {

constexpr const char* kRingFormat = "xzt_jzt_jzt_%d.png";
constexpr int kPreviewOpacity = 80;
constexpr int kWornOpacity = 255;

constexpr float kSlideSeconds = 0.3f;
constexpr Point kBoxIn = kDesignSize.at(0.2f, 0.03f);
// More than two screen widths to the left, so the box waits out of sight.
constexpr Point kBoxOut = kDesignSize.at(-2.2f, 0.03f);
constexpr Point kBoxOutAfterUndo = kDesignSize.at(-2.2f, 0.07f);

struct RingPlace {
    Point corner;  // top left, in art pixels
    float rotation;
    float slotWidth;  // the part of its picture that takes a drop: neighbours overlap
};
// One place for each toe, in slot order. The first toe takes a drop on its whole picture, the
// others on four fifths of its width.
constexpr PerNail<RingPlace> kRingPlaces{{
    {{86, 425}, -10, 1.0f},
    {{174, 544}, -6, 0.8f},
    {{252, 544}, 0, 0.8f},
    {{330, 538}, 8, 0.8f},
    {{403, 496}, 8, 0.8f},
}};

Point ringHome(const Node* box) {
    return box->size().at(0.5f, 0.64f);
}

Point hintHome(const Node* box) {
    return box->size().at(0.84f, 0.1f);
}

}  // namespace

RingBox::RingBox() {
    showFile("tool_zjh.png");
    setPosition(kBoxOut);
    dragRing = add(make<KWTouchableSprite>(), 4);
    // Stands in until a ring is offered, which swaps the picture. The box's own picture is loaded
    // earlier because ringHome measures the box.
    dragRing->showFile(numbered(kRingFormat, 1));
    dragRing->initSprite();
    dragRing->setPosition(ringHome(this));
    dragRing->setDelegate(this);
}

void RingBox::addToeRings(Node* bodyLayer) {
    for (std::size_t slot = 0; slot < toeRings.size(); ++slot) {
        // The name alone is not enough: it may be left over from a preview that was never dropped.
        const std::string image = game().toeHasRing[slot] ? game().toeRingNames[slot] : LevelRun::kNoRing;
        Sprite* ring = toeRings[slot] = bodyLayer->add(Sprite::create(image), 3);
        // Turns the top left corner into a centre: a ring picture 60 wide and 40 high is centred
        // 30 to the right of the corner and 20 below it.
        ring->setPosition(kRingPlaces[slot].corner * sizeScale + ring->size().at(0.5f, -0.5f));
        ring->setRotation(kRingPlaces[slot].rotation);
    }
}

void RingBox::offer(int ring) {
    run(moveTo(kSlideSeconds, kBoxIn));
    chosenRingName = numbered(kRingFormat, ring);
    dragRing->setTexture(chosenRingName);
    // Ring 0 stands for no ring. The box still slides in, but every toe is cleared and no hint is
    // shown.
    if (ring == 0) {
        removeHint();
        takeRingsOff();
    } else {
        showHint();
        resetRing();
    }
}

void RingBox::slideOut() {
    run(moveTo(kSlideSeconds, kBoxOut));
}

void RingBox::putEverythingAway() {
    run(moveTo(kSlideSeconds, kBoxOutAfterUndo));
    removeHint();
    takeRingsOff();
}

void RingBox::takeRingsOff() {
    // The flags are cleared before the previews, because removePreviews blanks only the toes whose
    // flag is down.
    game().toeHasRing = {};
    game().toeRingNames.fill(LevelRun::kNoRing);
    removePreviews();
}

void RingBox::removePreviews() {
    for (std::size_t slot = 0; slot < toeRings.size(); ++slot) {
        if (!game().toeHasRing[slot]) toeRings[slot]->setTexture(LevelRun::kNoRing);
    }
}

// Repaints every toe from the records: a worn ring in full, and the chosen ring at opacity 80 on
// the rest. Worn names are never overwritten here.
void RingBox::resetRing() {
    for (std::size_t slot = 0; slot < toeRings.size(); ++slot) {
        const bool worn = game().toeHasRing[slot];
        if (!worn) game().toeRingNames[slot] = chosenRingName;
        showRing(slot, game().toeRingNames[slot], worn ? kWornOpacity : kPreviewOpacity);
    }
}

void RingBox::showRing(std::size_t slot, std::string_view image, int opacity) {
    toeRings[slot]->setTexture(image);
    toeRings[slot]->setOpacity(opacity);
}

std::optional<std::size_t> RingBox::hoveredSlot() const {
    for (std::size_t slot = 0; slot < toeRings.size(); ++slot) {
        const Sprite* ring = toeRings[slot];
        Rect target = Rect::around(ring->position(), ring->size());
        target.width *= kRingPlaces[slot].slotWidth;
        // The dragged ring is placed in the box's space and the toe rings in the body layer's, so
        // its position is converted first. If two targets overlap, the lower slot wins.
        if (target.contains(toNode(ring->parent(), dragRing->position()))) return slot;
    }
    return std::nullopt;
}

void RingBox::didMoveSprite(KWTouchableSprite*) {
    // Checked before the hint is removed: a drag made while the hint shows proves it was
    // understood, and it is not shown again.
    if (ringHint) game().showRingHint = false;
    removeHint();
    // Repainting all toes first takes back the full ring from a toe that the finger has just left.
    resetRing();
    if (const auto slot = hoveredSlot()) showRing(*slot, chosenRingName, kWornOpacity);
}

// A drop on a toe records the ring, replacing one already worn there. A drop elsewhere records
// nothing, and in both cases the dragged ring returns to the box.
void RingBox::didEndMovingSprite(KWTouchableSprite*) {
    if (const auto slot = hoveredSlot()) {
        game().toeHasRing[*slot] = true;
        game().toeRingNames[*slot] = chosenRingName;
        showRing(*slot, chosenRingName, kWornOpacity);
    }
    dragRing->setPosition(ringHome(this));
}

void RingBox::showHint() {
    if (!game().showRingHint || ringHint) return;
    ringHint = addSprite(this, "signal.png", hintHome(this), 8);
    // One pass takes 0.7 + 0.2 = 0.9 seconds, so it is over before the timer starts the next.
    every(1.0, "hint", &RingBox::updatePicture);
}

void RingBox::updatePicture() {
    ringHint->run(sequence(moveTo(0.7f, kDesignSize.at(0.3f, 0.3f)), moveTo(0.2f, hintHome(this))));
}

void RingBox::removeHint() {
    // The timer goes first, because its callback uses the hint sprite without checking it.
    stopTimer("hint");
    discard(ringHint);
}
