// What each tool under the microscope does to its kind of dirt.
#include "Classes/salon/hand/microscope/MRB_MicroscopeTestScene.h"

using namespace clinic;

namespace {

constexpr int kFiledPerMove = 5;
// From full opacity, 255, the 49th move leaves 10 and the fungus is still there; the 50th would
// leave 5, which counts as gone. Stopping at 9 also keeps the subtraction from going below zero.
constexpr int kFungusGoneAt = 9;
constexpr Point kNozzle = Point{46, 352} * sizeScale;
constexpr Point kDirtSuckedTo{0.5f, 0.3f};  // in sizes of the dirt
constexpr Point kInsectsLetOutAt = kDesignSize.at(1.2f, 0.1f);

void fileDown(DirtItem& fungus) {
    const int left = fungus.sprite->opacity() - kFiledPerMove;
    fungus.cleaned = left <= kFungusGoneAt;
    fungus.sprite->setOpacity(fungus.cleaned ? 0 : left);
}

}  // namespace

// The file works for as long as it is rubbed. The others are taken out of the player's hand, which leaves
// every tool locked, and finish the job by themselves.
void MRB_MicroscopeTestScene::clean(DirtItem& item, KWTouchableSprite* tool) {
    if (item.kind != DirtKind::fungus) {
        // Marked before the animation starts, so that `itemUnder` doesn't offer the same thing
        // again while it is still in sight.
        item.cleaned = true;
        tool->setTouchEnabled(false);
    }
    switch (item.kind) {
        case DirtKind::germ: sprayGerm(item, tool); break;
        case DirtKind::dirt: suckUpDirt(item.sprite, tool); break;
        case DirtKind::fungus: fileDown(item); break;
        case DirtKind::crack: salveCrack(item.sprite, tool); break;
        case DirtKind::insect: catchInsect(item, tool); break;
    }
}

// The offset is in sizes of the item, counted from its position: {1, 0.3f} means one width to the
// right and 0.3 of a height up. The place is worked out at the time of the call, so an item that
// moves afterwards isn't followed.
ActionPtr MRB_MicroscopeTestScene::approach(const Sprite* item, Point offsetInSizes) const {
    return moveTo(
        0.2f, skin->toNode(skinLayer, item->position() + item->size().at(offsetInSizes.x, offsetInSizes.y)));
}

void MRB_MicroscopeTestScene::sprayGerm(const DirtItem& germ, KWTouchableSprite* spray) {
    spray->run(approach(germ.sprite, {1, 0.3f}));
    // The steps are timed against each other: the spray arrives at 0.2 s and the mist shows, the
    // germ vanishes at 0.3 s, and its dizzy picture appears in the same place at 0.4 s.
    germ.sprite->run(sequence(wait(0.3f), fadeTo(0, 0)));

    Sprite* dizzy = addSprite(skin, germ.beatenPicture, germ.sprite->position());
    dizzy->setScale(0.8f);
    dizzy->setOpacity(0);
    dizzy->run(sequence(wait(0.4f), fadeTo(0, 255), scaleTo(0.4f, 1.1f), scaleTo(0.1f, 1.0f), wait(2.0f),
                        fadeOut(0.5f), removeSelf()));

    // The mist hangs on the spray so that it moves along with it, and so that
    // `penxiaoduyeAnimationEnd` can find the tool through its parent.
    Sprite* mist = addSprite(spray, "xiaoduye3.png", kNozzle, -1, {1, 0.5f});
    mist->setOpacity(0);
    mist->run(sequence(wait(0.2f), fadeTo(0, 255), call(this, [this, spray] { soundPenyao(spray); }),
                       repeat(3, animate(0.2f, {"xiaoduye3.png", "xiaoduye4.png"})),
                       call(this, &MRB_MicroscopeTestScene::penxiaoduyeAnimationEnd)));
}

void MRB_MicroscopeTestScene::soundPenyao(Sprite* spray) {
    audio().playEffect("penwu.mp3");
    spray->setTexture("xiaoduye2.png");
}

void MRB_MicroscopeTestScene::penxiaoduyeAnimationEnd(Node* mist) {
    // The parent has to be read before the mist is removed, since removal cuts that link.
    KWTouchableSprite* spray = tools[indexOf(mist->parent())];
    mist->removeFromParent();
    spray->run(goHome(spray));
}

void MRB_MicroscopeTestScene::suckUpDirt(Sprite* dirt, KWTouchableSprite* straw) {
    straw->run(sequence(approach(dirt, kDirtSuckedTo), call(this, &MRB_MicroscopeTestScene::playXiguanSound),
                        wait(0.4f), call(this, &MRB_MicroscopeTestScene::stopXiguanSound), goHome(straw)));
    // The wait matches the straw's 0.2 s approach. The dirt then moves by the same share of its
    // size that the straw was sent to, and so shrinks away right at the mouth.
    dirt->run(sequence(wait(0.2f), together(moveBy(0.3f, dirt->size().at(kDirtSuckedTo.x, kDirtSuckedTo.y)),
                                            scaleTo(0.3f, 0))));
}

void MRB_MicroscopeTestScene::playXiguanSound() {
    strawSoundId = audio().playEffect("shui.mp3");
}

void MRB_MicroscopeTestScene::stopXiguanSound() {
    // The id is kept from `playXiguanSound`, so this cuts off the straw's own sound and leaves
    // others playing.
    audio().stopEffect(strawSoundId);
    strawSoundId = -1;
}

void MRB_MicroscopeTestScene::salveCrack(Sprite* crack, KWTouchableSprite* ointment) {
    // The ointment is home after 1 s and the tools unlock then, while the crack is only starting
    // to fade. The dab holds until 1.5 s, when the crack has gone, and fades by 2.5 s.
    ointment->run(sequence(approach(crack, {0, 0.5f}), wait(0.5f), goHome(ointment)));
    Sprite* dab = addSprite(crack, "yaogao2.png", crack->size().center());
    dab->setOpacity(0);
    dab->run(sequence(fadeIn(0.5f), wait(1.0f), fadeOut(1.0f)));
    crack->run(sequence(wait(1.0f), fadeOut(0.5f)));
}

// A closed pair of tweezers carries a copy of the insect off the screen, and the open pair reappears at home.
void MRB_MicroscopeTestScene::catchInsect(const DirtItem& insect, KWTouchableSprite* tweezers) {
    // Stopping the actions ends both the wriggling and the endless walk, which would otherwise go
    // on behind the hidden sprite.
    insect.sprite->stopActions();
    insect.sprite->setVisible(false);

    Sprite* closed =
        addSprite(skinLayer, "niezi2.png", placeIn(skinLayer, insect.sprite), 8, kTweezersAnchor);
    addSprite(closed, "niezi3.png", closed->size().center(), -2);
    // At z -1 the insect lies between the two arms, in front of the one at -2 and behind the
    // closed pair itself. It takes over the rotation, so it is held at the angle it was walking.
    addSprite(closed, insect.beatenPicture, placeIn(closed, insect.sprite), -1)
        ->setRotation(insect.sprite->rotation());
    closed->run(sequence(wait(0.1f), moveTo(0.3f, kInsectsLetOutAt), removeSelf()));

    tweezers->setOpacity(0);
    tweezers->setPosition(homePoints[indexOf(tweezers)]);
    // The closed pair is gone after 0.4 s and the open one starts to show at 0.5 s, so the two are
    // never seen together. Being at home already, it skips `goHome` and calls the callback
    // directly.
    tweezers->run(
        sequence(wait(0.5f), fadeIn(0.1f), call(this, &MRB_MicroscopeTestScene::toolBackDeskCallback)));
}
