// The five tools under the microscope, from being picked up to lying at home again. One is in use at a time.
#include "Classes/salon/hand/microscope/MRB_MicroscopeTestScene.h"

using namespace clinic;

namespace {

// A tool stands to the right of the one before it, by shares of their two unscaled widths.
struct BenchSlot {
    const char* picture;
    Point anchor;
    // Worked through for the first two slots: the spray stands at half its width, and the straw
    // half a spray's width further on, at one full width. As the straw is anchored by its left
    // edge, it begins where the unscaled spray ends.
    float ofPreviousWidth, ofOwnWidth;
    float ofOwnHeight;
    float scale;
};

// A row's position is the tool's index. It picks the tag, the home point, the picture put back
// after use and the hint, from tsb_xwj_1.png to tsb_xwj_5.png, so moving a row means renumbering
// the hints.
constexpr BenchSlot kBench[] = {
    {"xiaoduye1.png", {0.5f, 1}, 0, 0.5f, 0.7f, 0.7f},        // spray
    {"xiguan.png", {0, 1}, 0.5f, 0, 0.2f, 0.8f},              // straw
    {"moshabang.png", {0.5f, 1}, 1, 0.5f, 0.6f, 0.8f},        // file
    {"yaogao1.png", {0.5f, 1}, 0.5f, 0.5f, 0.7f, 0.8f},       // ointment
    {"niezi1.png", kTweezersAnchor, 0.5f, 0.3f, 0.6f, 0.8f},  // tweezers
};

constexpr int kRestingZ = 8;
constexpr int kHeldZ = 9;
// So much of the straw's hose always hangs below the screen, so that its end never shows.
constexpr float kHoseOutOfSight = 260 * sizeScale;

}  // namespace

void MRB_MicroscopeTestScene::createToolsBar() {
    float x = QBUtilities::isIpadShow() ? windowSize().width / 2 - kDesignSize.width : 0;
    float previousWidth = 0;
    for (const BenchSlot& slot : kBench) {
        // The tag is taken before the tool is pushed, so the first tool gets `kFirstToolTag`
        // itself and tags run in step with `tools` and `homePoints`.
        const int tag = kFirstToolTag + static_cast<int>(tools.size());
        auto* tool = skinLayer->add(KWTouchableSprite::spriteWithFileName(slot.picture), kRestingZ, tag);
        x += slot.ofPreviousWidth * previousWidth + slot.ofOwnWidth * tool->width();
        previousWidth = tool->width();
        tool->setDelegate(this);
        tool->setAnchor(slot.anchor);
        tool->setPosition({x, slot.ofOwnHeight * tool->height()});
        tool->setScale(slot.scale);
        tools.push_back(tool);
        homePoints.push_back(tool->position());
    }
}

void MRB_MicroscopeTestScene::didStartMovingSprite(KWTouchableSprite* tool) {
    if (targetOf(tool) == DirtKind::dirt) checkXiguanMove(tool);
    backItem->setVisible(false);
    joystick->setVisible(false);
    hint->popUp(fmt::format("tsb_xwj_{}.png", indexOf(tool) + 1));
    tool->setZ(kHeldZ);
    // Locking the others keeps a second finger from starting another tool while this one is held.
    for (KWTouchableSprite* other : tools) other->setTouchEnabled(other == tool);
}

void MRB_MicroscopeTestScene::didMoveSprite(KWTouchableSprite* tool) {
    if (targetOf(tool) == DirtKind::dirt) checkXiguanMove(tool);
    // At most one thing is cleaned per move, even where several of a kind overlap.
    if (DirtItem* item = itemUnder(tool)) clean(*item, tool);
}

void MRB_MicroscopeTestScene::didEndMovingSprite(KWTouchableSprite* tool) {
    tool->setTouchEnabled(false);
    hint->dismiss();
    tool->run(goHome(tool));
}

// The straw is anchored at its top left corner, so the clamped y is that of its mouth.
void MRB_MicroscopeTestScene::checkXiguanMove(KWTouchableSprite* straw) {
    straw->setY(glm::clamp(straw->y(), 0.1f * kDesignSize.height, straw->height() - kHoseOutOfSight));
}

DirtItem* MRB_MicroscopeTestScene::itemUnder(const KWTouchableSprite* tool) {
    const Point tip = placeIn(skin, tool);
    for (DirtItem& item : allItems) {
        // Things already cleaned are passed over here because their sprites stay on the skin and
        // in the list, merely hidden or shrunk.
        if (item.kind != targetOf(tool) || item.cleaned) continue;
        if (item.sprite->box().contains(tip) && checkDirtyInJintou(item.sprite)) return &item;
    }
    return nullptr;
}

ActionPtr MRB_MicroscopeTestScene::goHome(const KWTouchableSprite* tool) {
    // The target is read when the action is built, from the stored home and not from where the
    // tool happens to be.
    return sequence(moveTo(0.3f, homePoints[indexOf(tool)]),
                    call(this, &MRB_MicroscopeTestScene::toolBackDeskCallback));
}

// Each cleaning ends here too, not just a drag that was let go. Without this call the tools would
// stay locked and the back button and joystick hidden.
void MRB_MicroscopeTestScene::toolBackDeskCallback(Node* tool) {
    tool->setZ(kRestingZ);
    // `soundPenyao` swaps the spray's picture while it works; this puts the resting one back. For
    // a tool whose picture never changed it makes no difference.
    tools[indexOf(tool)]->setTexture(kBench[indexOf(tool)].picture);
    hint->dismiss();
    for (KWTouchableSprite* each : tools) each->setTouchEnabled(true);
    backItem->setVisible(true);
    joystick->setVisible(true);
}
