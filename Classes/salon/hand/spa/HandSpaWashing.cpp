// The hand spa's first three steps: soap turns the dirt into foam, the shower rinses the foam off and leaves
// drops, and the towel dries them.
#include "Classes/salon/care/Discard.h"
#include "Classes/salon/care/GetRandom.h"
#include "Classes/salon/care/WaterDrops.h"
#include "Classes/salon/hand/spa/MRB_HandSpaScene.h"

namespace {

struct SpotLook {
    const char* dirt;
    Point prompt;      ///< a fraction of the design size
    int largestFoamB;  ///< in percent of its picture
};

constexpr PerSpot<SpotLook> kSpots{{
    {"tool_zdx_1.png", {0.48f, 0.34f}, 140},
    {"tool_zdx_2.png", {0.32f, 0.2f}, 130},
    {"tool_zdx_3.png", {0.65f, 0.22f}, 130},
}};
constexpr int kLargestFoamA = 150;
constexpr float kScrubSeconds = 1.2f;

// Each move of the shower thins the foam, and one that finds it thinner than this washes it away.
constexpr int kThickFoam = 230;
constexpr int kFoamThinning = 15;

ActionPtr lather(int largestPercent) {
    return together(scaleTo(kScrubSeconds, getRandom(100, largestPercent) * 0.01f), fadeIn(kScrubSeconds));
}

ActionPtr washAway() {
    return together(scaleTo(0.5f, 0), fadeOut(0.5f));
}

}  // namespace

// --- Soap ---

void MRB_HandSpaScene::initDirtAndFoam() {
    const Point offset{layout.tabletOffsetX, 0};
    auto addFoam = [&](Point fraction) {
        Sprite* foam = addSprite(handLayer, "tool_ppy.png", place(fraction) + offset, kFoamZ);
        foam->setOpacity(0);
        foam->setScale(0);
        foam->setRotation(getRandom(0, 360));
        return foam;
    };
    for (std::size_t i = 0; i < spots.size(); ++i) {
        spots[i].dirt = addSprite(handLayer, kSpots[i].dirt, place(layout.dirt[i]) + offset, kDirtZ);
        spots[i].foamA = addFoam(layout.dirt[i]);
    }
    for (std::size_t i = 0; i < spots.size(); ++i) spots[i].foamB = addFoam(layout.secondFoam[i]);
}

void MRB_HandSpaScene::showDirtyPrompts() {
    if (spots[0].dirtPresent) showDirtyPrompt1();
    if (spots[1].dirtPresent) showDirtyPrompt2();
    if (spots[2].dirtPresent) showDirtyPrompt3();
}

void MRB_HandSpaScene::showDirtyPrompt(int spot) {
    discard(spots[spot].prompt);
    spots[spot].prompt = addBlinkingMark(kSpots[spot].prompt);
}

void MRB_HandSpaScene::removeDirtyPrompts() {
    for (DirtySpot& spot : spots) discard(spot.prompt);
}

// The soap leaves the child's hand and scrubs by itself, so she does one spot for each grab.
void MRB_HandSpaScene::scrubUnderSoap() {
    const auto spot = std::ranges::find_if(spots, [this](const DirtySpot& candidate) {
        return candidate.dirtPresent &&
               candidate.dirt->contentRect().contains(tipIn(candidate.dirt, soapTool));
    });
    if (spot == spots.end()) return;

    removeDirtyPrompts();
    spot->dirtPresent = false;
    spot->foamPresent = true;

    Sprite* dirt = spot->dirt;
    soapTool->setTouchEnabled(false);
    soapTool->run(
        repeat(2, sequence(moveTo(kScrubSeconds / 4, dirt->position() - dirt->size().at(0.6f, 0)),
                           moveTo(kScrubSeconds / 4, dirt->position() + dirt->size().at(0.4f, 0)))));
    dirt->run(sequence(fadeOut(kScrubSeconds), call(this, &MRB_HandSpaScene::judgeIsShowShower)));
    spot->foamA->run(lather(kLargestFoamA));
    spot->foamB->run(lather(kSpots[spot - spots.begin()].largestFoamB));
}

void MRB_HandSpaScene::judgeIsShowShower() {
    disappearIconPicture(soapTool);
    soapTool->run(goHome(soapTool));
    soapTool->setTouchEnabled(true);
    if (std::ranges::none_of(spots, &DirtySpot::dirtPresent)) unlockTool(showerTool);
}

// --- Shower ---

void MRB_HandSpaScene::rinseUnderShower() {
    const auto spot = std::ranges::find_if(spots, [this](const DirtySpot& candidate) {
        return candidate.foamPresent &&
               candidate.foamA->contentRect().contains(tipIn(candidate.foamA, showerTool));
    });
    if (spot == spots.end()) return;

    Sprite* foam = spot->foamA;
    if (foam->opacity() >= kThickFoam) {
        foam->setOpacity(foam->opacity() - kFoamThinning);
        foam->setScale(foam->scale() - 0.01f);
        return;
    }
    spot->foamPresent = false;
    foam->run(sequence(washAway(), call(this, &MRB_HandSpaScene::changeShowerPositionToBack)));
    spot->foamB->run(washAway());
}

void MRB_HandSpaScene::changeShowerPositionToBack() {
    // One quick sweep has several heaps fading at once, and each of them ends here.
    if (rinsed || std::ranges::any_of(spots, &DirtySpot::foamPresent)) return;
    rinsed = true;

    showerSpray->turnOff();
    showerTool->setTouchEnabled(false);
    showerTool->run(sequence(goHome(showerTool), call(this, &MRB_HandSpaScene::judgeIsShowTowel)));
}

void MRB_HandSpaScene::judgeIsShowTowel() {
    showerTool->setTouchEnabled(true);  // nothing is left to rinse, but it is fun
    unlockTool(towelTool);
    appearWaterDrops();
}

// --- Towel ---

void MRB_HandSpaScene::appearWaterDrops() {
    scatterWaterDrops(handLayer, {.picture = "tool_sd.png",
                                  .center = place(layout.dropsCenter),
                                  .reach = 80,
                                  .reachUp = 90,
                                  .spread = QBUtilities::shouldShowHighRetinaImages() ? 2.0f : 1.0f});
}

void MRB_HandSpaScene::dropsDisAppear() {
    for (Node* drop : waterDropsOn(handLayer)) {
        const bool underTowel =
            towelTool->contentRect().contains(handLayer->toNode(towelTool, drop->position()));
        if (underTowel && fadingDrops.insert(drop->tag()).second) {
            drop->run(sequence(fadeOut(0.5f), call(this, &MRB_HandSpaScene::removeElement)));
        }
    }
}

void MRB_HandSpaScene::removeElement(Node* drop) {
    drop->removeFromParent();
    if (!waterDropsOn(handLayer).empty()) return;

    initTool2();
    for (KWTouchableSprite* tool : {soapTool, showerTool, towelTool}) tool->setTouchEnabled(false);
    showerSpray->turnOff();  // if she has picked the shower up again, its drag has just ended unannounced
    towelTool->stopActions();
    towelTool->run(sequence(goHome(towelTool), call(this, &MRB_HandSpaScene::showSecondStep)));
}
