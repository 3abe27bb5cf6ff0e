// What the hand spa's five tools have in common: their places, how they are picked up and put down, and how
// each announces its turn.
#include "Classes/salon/hand/spa/MRB_HandSpaScene.h"

namespace {

struct ToolKind {
    const char* picture;
    const char* icon;
    Point home;    ///< a fraction of the design size
    Point anchor;  ///< its working point
    float scale;
};

constexpr Point kCenter{0.5f, 0.5f};
constexpr std::array<ToolKind, 5> kTools{{
    {"tool_fz.png", "tsb_spa_1.png", {0.14f, 0.1f}, kCenter, 0.5f},
    {"tool_pt.png", "tsb_spa_2.png", {0.36f, 0.1f}, {0, 0.95f}, 1.0f},
    {"tool_mj_1.png", "tsb_spa_3.png", {0.85f, 0.1f}, kCenter, 0.35f},
    {"tool_hss_1.png", "tsb_spa_4.png", {0.2f, 0.1f}, kCenter, 0.45f},
    {"tool_xjy2.png", "tsb_spa_5.png", {0.7f, 0.2f}, {0.11f, 0.9f}, 0.6f},
}};

/// How a tool that had to wait calls for attention: it swings between two scales and gives off stars.
struct Pulse {
    float firstScale;
    float secondScale;
    Point starsAt;  ///< a fraction of its picture
};

constexpr Pulse kShowerPulse{0.6f, 1.0f, {0.1f, 0.95f}};
constexpr Pulse kTowelPulse{0.2f, 0.35f, kCenter};
constexpr Pulse kRemoverPulse{0.6f, 0.5f, kCenter};

// Off the screen, where tools wait for their turn or go when it is over.
constexpr Point kWashingToolsExit{-1.14f, 0.1f};
constexpr Point kCreamEntrance{1.4f, 0.1f};
constexpr Point kCreamExit{-1.3f, 0.1f};
constexpr Point kRemoverAway{1.7f, 0.2f};
constexpr Point kRemoverBaseAway{1.8f, 0.1f};

constexpr Point kRemoverBaseHome{0.8f, 0.1f};
constexpr Color kWaitingTint{50, 50, 50};
constexpr int kToolZ = 3;

void lockTool(KWTouchableSprite* tool) {
    tool->setTouchEnabled(false);
    tool->setColor(kWaitingTint);
}

}  // namespace

void MRB_HandSpaScene::initTool1() {
    soapTool = addTool();
    showerTool = addTool();
    towelTool = addTool();
    lockTool(showerTool);
    lockTool(towelTool);

    // Only the head can be grabbed: the handle reaches over to the towel.
    const auto [width, height] = showerTool->size();
    showerTool->setRect({0, 0.6f * height, 0.3f * width, 0.4f * height});
    showerSpray = showerTool->add(ShowerSpray::create(), -1);
    showerSpray->setPosition(showerTool->size().at(-0.02f, 0.95f));
}

// These start off the screen, and `showSecondStep` slides them in.
void MRB_HandSpaScene::initTool2() {
    creamTool = addTool();
    creamTool->setPosition(place(kCreamEntrance));

    removerBase = addSprite(toolLayer, "tool_xjy.png", place(kRemoverBaseAway), kToolZ);
    removerBase->setColor(kWaitingTint);

    removerTool = addTool();
    removerTool->setPosition(place(kRemoverAway));
    lockTool(removerTool);
}

// Makes the next tool of the table.
KWTouchableSprite* MRB_HandSpaScene::addTool() {
    const ToolKind& kind = kTools.at(tools.size());
    auto* tool = toolLayer->add(KWTouchableSprite::spriteWithFileName(kind.picture), kToolZ);
    tool->setPosition(place(kind.home));
    tool->setAnchor(kind.anchor);
    tool->setScale(kind.scale);
    tool->setDelegate(this);
    tools.push_back(tool);
    return tool;
}

int MRB_HandSpaScene::indexOf(const KWTouchableSprite* tool) const {
    return static_cast<int>(std::ranges::find(tools, tool) - tools.begin());
}

ActionPtr MRB_HandSpaScene::goHome(const KWTouchableSprite* tool) const {
    return moveTo(kSlideSeconds, place(kTools[indexOf(tool)].home));
}

void MRB_HandSpaScene::didStartMovingSprite(KWTouchableSprite* tool) {
    tool->stopActions();  // its pulse, which leaves it at any scale
    tool->setScale(kTools[indexOf(tool)].scale);
    showDirtyPrompts();
    if (tool == showerTool) showerSpray->turnOn();
    if (tool == towelTool) tool->setTexture("tool_mj_2.png");
    replaceIconPicture(tool);
}

void MRB_HandSpaScene::didMoveSprite(KWTouchableSprite* tool) {
    if (tool == soapTool) scrubUnderSoap();
    if (tool == showerTool) rinseUnderShower();
    if (tool == towelTool) dropsDisAppear();
    if (tool == creamTool) dropCreamOnMark();
    if (tool == removerTool) wipePolishUnderRemover();
}

// Not called for a tool that a step takes out of the child's hand by switching its touch off.
void MRB_HandSpaScene::didEndMovingSprite(KWTouchableSprite* tool) {
    tool->run(goHome(tool));
    removeDirtyPrompts();
    if (tool == showerTool) showerSpray->turnOff();
    if (tool == towelTool) tool->setTexture("tool_mj_1.png");
    if (tool == removerTool) removePrompt();
    disappearIconPicture(tool);
}

void MRB_HandSpaScene::unlockTool(KWTouchableSprite* tool) {
    tool->setTouchEnabled(true);
    tool->setColor(kWhite);
    playToolAnimation(tool);
}

void MRB_HandSpaScene::playToolAnimation(KWTouchableSprite* tool) {
    const Pulse& pulse = tool == showerTool ? kShowerPulse : tool == towelTool ? kTowelPulse : kRemoverPulse;
    tool->run(
        forever(sequence(scaleTo(0.3f, pulse.firstScale), wait(0.1f), scaleTo(0.3f, pulse.secondScale))));

    Particles* stars = tool->add(Particles::create("jilu_ok.plist"), 11);
    stars->setPosition(tool->size().at(pulse.starsAt.x, pulse.starsAt.y));
    stars->setRemovesWhenFinished(true);
}

void MRB_HandSpaScene::replaceIconPicture(const KWTouchableSprite* tool) {
    stepIcon->replaceIconPicture(kTools[indexOf(tool)].icon);
}

void MRB_HandSpaScene::disappearIconPicture(const KWTouchableSprite* tool) {
    stepIcon->disappearIconPicture(kTools[indexOf(tool)].icon);
}

void MRB_HandSpaScene::showSecondStep() {
    disappearIconPicture(towelTool);
    for (Node* tool : {soapTool, showerTool, towelTool})
        tool->run(moveTo(kSlideSeconds, place(kWashingToolsExit)));

    showHandCreamPrompt();
    creamTool->run(goHome(creamTool));
    removerBase->run(moveTo(kSlideSeconds, place(kRemoverBaseHome)));
    removerTool->run(goHome(removerTool));
}

void MRB_HandSpaScene::putSecondToolsAway() {
    creamTool->run(moveTo(kSlideSeconds, place(kCreamExit)));
    removerBase->run(moveTo(kSlideSeconds, place(kRemoverBaseAway)));
    removerTool->run(moveTo(kSlideSeconds, place(kRemoverAway)));
    creamTool->setTouchEnabled(false);
    removerTool->setTouchEnabled(false);
    disappearIconPicture(removerTool);
}
