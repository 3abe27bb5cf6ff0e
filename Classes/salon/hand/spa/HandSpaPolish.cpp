// The hand spa's last step: the remover wipes the old polish off the five nails.
#include "Classes/salon/care/Discard.h"
#include "Classes/salon/hand/spa/MRB_HandSpaScene.h"

namespace {

// Each move over a nail takes some opacity off its polish. After 26 the rest fades by itself.
constexpr int kPolishPerWipe = 5;
constexpr int kPolishLoosened = 125;

/// In the finger's own space. It reaches out to the left, from where the swab still lies over the nail.
Rect wipeArea(const Node* finger) {
    return {-0.7f * finger->width(), 0, 1.4f * finger->width(), finger->height()};
}

}  // namespace

void MRB_HandSpaScene::judgeIsShowPolish() {
    unlockTool(removerTool);
    removerBase->setColor(kWhite);
    showPrompt();
}

void MRB_HandSpaScene::wipePolishUnderRemover() {
    const auto finger = std::ranges::find_if(fingers, [this](const ToeSprite* candidate) {
        return !candidate->nailDone && wipeArea(candidate).contains(tipIn(candidate, removerTool));
    });
    if (finger == fingers.end()) return;

    const auto index = finger - fingers.begin();
    Sprite* polish = polishSprites[index];
    if (polish->opacity() > kPolishLoosened) {
        polish->setOpacity(polish->opacity() - kPolishPerWipe);
        return;
    }
    polish->run(sequence(fadeTo(1.0f, 0), call(this, &MRB_HandSpaScene::judgeIsShowNext)));
    (*finger)->nailDone = true;
    discard(fingerPrompts[index]);
}

// A quick child can leave while the last nail is still fading, and a finger's actions end when it changes
// scene.
void MRB_HandSpaScene::finishPolishFades() {
    for (Sprite* polish : polishSprites) {
        if (polish) polish->setOpacity(0);
    }
}
