// The pet spa's four steps: which tools and buttons each one shows, and how they come and go.
#include "Classes/salon/petspa/MRB_AniSpaScene.h"

// clang-format off
const std::array<MRB_AniSpaScene::ToolKind, 6> MRB_AniSpaScene::kTools{{
    // anchor, scale, home, away forward, away back
    {&MRB_AniSpaScene::clipperTool, kBurrs, "spa_tool_nzzk.png", "tsb_dws_1.png",
     {0.325f, 0.96f},   0.8f, {0.1f, 0.15f}, {-2.0f, 0.2f},  {-2.0f, 0.2f}},
    {&MRB_AniSpaScene::soapTool, kWashing, "spa_tool_fz.png", "tsb_dws_2.png",
     {0.21f, 0.36f},    0.8f, {0.1f, 0.1f},  {-1.1f, 0.1f},  {-1.1f, 0.1f}},
    {&MRB_AniSpaScene::showerTool, kWashing, "spa_tool_pt.png", "tsb_dws_3.png",
     {0.012f, 0.94f},   1.0f, {0.9f, 0.55f},  {2.75f, 0.5f},  {2.75f, 0.5f}},
    {&MRB_AniSpaScene::towelTool, kWashing, "spa_tool_mj.png", "tsb_dws_4.png",
     {0.2f, 0.5f},      0.5f, {0.8f, 0.1f},  {2.8f, 0.1f},   {2.8f, 0.1f}},
    {&MRB_AniSpaScene::clawCleanerTool, kClawCleaning, "spa_tool_nz_1.png", "tsb_dws_5.png",
     {0.3143f, 0.907f}, 0.8f, {0.1f, 0.2f},  {-1.1f, 0.2f},  {-1.1f, 0.1f}},
    {&MRB_AniSpaScene::sprayTool, kClawCleaning, "spa_tool_yp.png", "tsb_dws_6.png",
     {0.37f, 0.974f},   1.0f, {0.8f, 0.28f}, {2.75f, 0.28f}, {2.75f, 0.5f}},
}};
// clang-format on

namespace {
constexpr int kToolZ = 20;
}

const MRB_AniSpaScene::ToolKind& MRB_AniSpaScene::kindOf(const KWTouchableSprite* tool) const {
    return *std::ranges::find(kTools, tool, [this](const ToolKind& kind) { return this->*kind.member; });
}

void MRB_AniSpaScene::selectNextStepCallback() {
    changeStep(step + 1);
}

void MRB_AniSpaScene::selectUpStepCallback() {
    changeStep(step - 1);
}

void MRB_AniSpaScene::changeStep(int next) {
    // Another finger may still hold a tool. That comes first, because the shower silences all sounds as it
    // stops, and leaves drops.
    for (const ToolKind& kind : kTools) {
        if (kind.step == step) putToolAway(kind, next > step ? kind.awayForward : kind.awayBack);
    }
    moveShuizhu();
    audio().playEffect("sub_button.wav");

    step = game().aniSpaStep = next;
    showStep();
    stopPrompt();
    if (step == kClawChoice && game().showPawPrompt) showPrompt();
}

void MRB_AniSpaScene::showStep() {
    leftArrowItem->setVisible(step != kBurrs);
    rightArrowItem->setVisible(step != kClawChoice);
    doneItem->setVisible(step == kClawChoice);
    if (step == kClawChoice) holdDone();
    step == kClawChoice ? watchTouches() : ignoreTouches();

    for (const ToolKind& kind : kTools) {
        if (kind.step == step) bringTool(kind);
    }
}

// Done comes up where the right arrow was, and where the claw close-up had its own button, so the second tap
// of a double tap on either would end the level before a claw is cut.
void MRB_AniSpaScene::holdDone() {
    doneItem->setEnabled(false);
    stopTimer("done");
    after(kDoneHoldSeconds, "done", [this] { doneItem->setEnabled(true); });
}

// A new tool stands at its home at once, and one that was put away slides in.
void MRB_AniSpaScene::bringTool(const ToolKind& kind) {
    KWTouchableSprite*& tool = this->*kind.member;
    if (tool) {
        tool->stopActions();
        tool->setTouchEnabled(true);
        tool->run(slideTo(kind.home));
        return;
    }

    tool = toolLayer->add(KWTouchableSprite::spriteWithFileName(kind.picture), kToolZ);
    tool->setPosition(place(kind.home));
    tool->setAnchor(kind.anchor);
    tool->setScale(kind.scale);
    tool->setDelegate(this);
    if (tool == showerTool) {
        showerSpray = tool->add(ShowerSpray::create(), -1);
        showerSpray->setPosition(tool->size().at(-0.02f, 0.91f));
    }
}

void MRB_AniSpaScene::putToolAway(const ToolKind& kind, Point away) {
    KWTouchableSprite* tool = this->*kind.member;
    if (tool->isDragging()) didEndMovingSprite(tool);
    tool->setTouchEnabled(false);  // or it could be caught on its way out
    tool->stopActions();
    tool == clipperTool ? tool->setPosition(place(away)) : tool->run(slideTo(away));
}

void MRB_AniSpaScene::setButtonEnable(bool enabled) {
    leftArrowItem->setEnabled(enabled);
    rightArrowItem->setEnabled(enabled);
}
