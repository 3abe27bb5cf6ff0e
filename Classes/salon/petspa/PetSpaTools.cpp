// What the pet spa's six tools do from the moment they are picked up until they are home again.
#include "Classes/salon/care/WaterDrops.h"
#include "Classes/salon/petspa/MRB_AniSpaScene.h"

namespace {

// Fractions of the design size.
// A little below its home, and like it clear of the last claw.
constexpr Point kShowerRest{0.9f, 0.5f};
constexpr Point kBurrBin{-2.1f, 0.15f};
constexpr Point kDropsCenter{0.475f, 0.26f};
constexpr int kDropsReach = 70;

// A tool wipes drops in a rectangle as large as its picture. These fractions of it lie left of and below the
// tip.
constexpr Point kSoapReach{0.21f, 0.36f};
constexpr Point kShowerReach{0.8f, 0.55f};
constexpr Point kTowelReach{0.8f, 0.1f};

constexpr double kSpraySeconds = 0.7;
constexpr std::string_view kSprayTimer = "spray";

}  // namespace

void MRB_AniSpaScene::didStartMovingSprite(KWTouchableSprite* tool) {
    tool->stopActions();  // it may have been caught on its way home
    toolCaption->replaceIconPicture(kindOf(tool).caption);
    bubblesSprite->setVisible(tool == soapTool);
    if (tool == clipperTool) {
        changeTexture();
        setButtonEnable(false);
    }
    if (tool == sprayTool) runfuEffect();
    if (tool == showerTool) showerSpray->turnOn();
    lastToolPoint[tool] = tool->position();
}

void MRB_AniSpaScene::didMoveSprite(KWTouchableSprite* tool) {
    if (tool == clipperTool) pullBurr();
    if (tool == soapTool) wash(tool, kSoapReach);
    if (tool == showerTool) wash(tool, kShowerReach);
    if (tool == towelTool) wash(tool, kTowelReach);
    if (tool == clawCleanerTool) cleanClaws(tool, kToePaintTagBase);
    if (tool == sprayTool) cleanClaws(tool, kToeSecondPaintTagBase);
}

void MRB_AniSpaScene::didEndMovingSprite(KWTouchableSprite* tool) {
    bakeDirt();
    if (tool == clipperTool) {
        releaseClipper();
    } else if (tool == showerTool) {
        showerSpray->turnOff();
        moveShuizhu();
        dropsAppears();
        tool->run(slideTo(kShowerRest));
    } else {
        tool->run(slideTo(kindOf(tool).home));
    }
    if (tool == sprayTool) stopTimer(kSprayTimer);
    toolCaption->disappearIconPicture(kindOf(tool).caption);
}

// --- Burrs ---

void MRB_AniSpaScene::pullBurr() {
    if (!clipperOpen) return;
    const Point tip = toolLayer->toNode(burrContainer, clipperTool->position());
    const Rect reach = Rect::around({0, 0}, pictureSize("spa_tool_mc_2.png"));
    for (Node* burr : burrContainer->children()) {
        if (!reach.contains(glm::trunc(burr->position() - tip))) continue;
        burr->removeFromParent();
        clipperTool->setTexture("spa_tool_nzzkc.png");
        clipperOpen = false;
        return;
    }
}

// With a burr in its jaws, it first carries that off the screen.
void MRB_AniSpaScene::releaseClipper() {
    ActionPtr wayHome = slideTo(kindOf(clipperTool).home);
    if (!std::exchange(clipperOpen, true)) {
        wayHome =
            sequence(slideTo(kBurrBin), call(this, &MRB_AniSpaScene::changeTexture), std::move(wayHome));
    }
    clipperTool->run(sequence(std::move(wayHome), call(this, [this] { setButtonEnable(); })));
}

void MRB_AniSpaScene::changeTexture() {
    clipperTool->setTexture(kindOf(clipperTool).picture);
}

// --- Washing ---

void MRB_AniSpaScene::wash(const KWTouchableSprite* tool, Point reach) {
    const Point to = tool->position();
    const Point corner = to - tool->size().at(reach.x, reach.y);
    dropsDisAppearByMove({corner.x, corner.y, tool->width(), tool->height()});

    const Point from = std::exchange(lastToolPoint[tool], to);
    const float distance = glm::distance(from, to);
    if (distance <= 1) return;
    const RenderTexture::Pass pass{dirtTexture};
    for (int dab = 0; dab < static_cast<int>(distance); ++dab) {
        eraserBrush->setPosition(glm::mix(from, to, static_cast<float>(dab) / distance));
        pass.draw(eraserBrush);
    }
}

// Fills the erased holes with what showed through them. So foam stays when the soap is put down, and is
// itself erased by the next tool. The layers go under the mud where it lies, from the top one down, so the
// mud need not be copied and only its holes take any drawing.
void MRB_AniSpaScene::bakeDirt() {
    const RenderTexture::Pass pass{dirtTexture};
    for (Sprite* layer : {bubblesSprite, bodyTopSprite, bodyBaseSprite}) {
        layer->setBlend(kBlendUnder);
        pass.draw(layer);
        layer->setBlend(kBlendNormal);
    }
    // Drawn over itself at every release, the paw's soft edge would turn jagged unless it is trimmed again.
    bodyBaseSprite->setBlend(kBlendMask);
    pass.draw(bodyBaseSprite);
    bodyBaseSprite->setBlend(kBlendNormal);
}

void MRB_AniSpaScene::dropsAppears() {
    scatterWaterDrops(bodyLayer, {"spa_tool_sd_1.png", place(kDropsCenter), kDropsReach, kDropsReach});
}

void MRB_AniSpaScene::dropsDisAppearByMove(Rect wiped) {
    for (Node* drop : waterDropsOn(bodyLayer)) {
        const Rect box = Rect::around(bodyLayer->toNode(toolLayer, drop->position()), drop->size());
        if (wiped.meets(box)) drop->run(sequence(fadeOut(0.8f), removeSelf()));
    }
}

void MRB_AniSpaScene::moveShuizhu() {
    for (Node* drop : waterDropsOn(bodyLayer)) drop->removeFromParent();
}

// --- Claws ---

void MRB_AniSpaScene::cleanClaws(const KWTouchableSprite* tool, int layerTagBase) {
    for (int tag = layerTagBase; ToeSprite * toe : pawToes) {
        eraserBrush->setPosition(toolLayer->toNode(toe, tool->position()));
        toe->childWithTag<RenderTexture>(tag++)->paint({eraserBrush});
    }
}

void MRB_AniSpaScene::runfuEffect() {
    audio().playEffect("ranfa.mp3");
    Particles* sprayParticle = sprayTool->add(Particles::create("penwu.plist"), 2);
    sprayParticle->setPosition(sprayTool->size().at(0.26f, 0.96f));
    sprayParticle->setRemovesWhenFinished(true);
    every(kSpraySeconds, kSprayTimer, &MRB_AniSpaScene::runfuEffect);
}
