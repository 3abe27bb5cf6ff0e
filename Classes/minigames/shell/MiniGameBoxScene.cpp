/*
 * Lays out the boxes and draws the winning one before the player picks. OpenBox settles the
 * outcome at once, and the lid, the message and the Done button only play it out on a timed
 * sequence. The `won` flag steers all of that, down to how many scenes Done leaves.
 */
#include "Classes/minigames/shell/MiniGameBoxScene.h"

#include "Classes/frame/RXAD.h"
#include "Classes/minigames/shell/MiniGameSharedService.h"
#include "Classes/minigames/shell/ShellParts.h"

namespace {

constexpr int kFirstBoxTag = 10;
constexpr int kMostBoxes = 3;

/// As a fraction of the bar's width.
float boxPlace(int index, int boxCount) {
    // Two boxes stand at 0.3 and 0.7, three at 0.25, 0.5 and 0.75; a fourth would sit on the bar's
    // edge at 1.0.
    if (boxCount == 1) return 0.5f;
    return boxCount == 2 ? 0.3f + 0.4f * index : 0.25f * (index + 1);
}

}  // namespace

Scene* MiniGameBoxScene::scene(int boxNum) {
    MiniGameBoxScene* boxes = create();
    boxes->InitBox(boxNum);
    return shell::wrapped(boxes, 0);
}

bool MiniGameBoxScene::init() {
    RXAD::showAD(false);
    bar = shell::popUpPanel(shell::addModal(this), "boxBar.png");
    shell::addOnPanel(bar, "choose.png", 0.5f, 0.84f);
    const MenuItem* done =
        shell::addItem(bar, "done1.png", "done2.png", 0.18f, {this, &MiniGameBoxScene::DoneProcess});
    doneMenu = static_cast<Menu*>(done->parent());
    // Hidden and disabled apart: the button fades in with the outcome but takes taps only when the
    // sequence in OpenBox has ended.
    doneMenu->setVisible(false);
    doneMenu->setEnabled(false);
    return true;
}

void MiniGameBoxScene::InitBox(int boxCount) {
    boxMenu = bar->add(Menu::create());
    for (int i = 0; i < boxCount; ++i) {
        MenuItem* box = boxMenu->add(
            shell::makeItem("xz1.png", "xz1.png", {this, &MiniGameBoxScene::OpenBox}), 0, kFirstBoxTag + i);
        box->setScale(0.5f);
        box->setPosition(bar->size().at(boxPlace(i, boxCount), 0.3f));
    }
    // Three boxes carry the tags 10 to 12, and one of these is drawn. A box beyond the third can't
    // win, and boxCount must be at least 1 for the range to hold a tag.
    winningTag = createRandomInt(kFirstBoxTag, kFirstBoxTag + std::min(boxCount, kMostBoxes) - 1);
}

void MiniGameBoxScene::OpenBox(MenuItem* sender) {
    // With no prize held, every box loses; showOutcome relies on this when it reads the prize
    // after a win.
    won = sender->tag() == winningTag && heldPrize();
    // All the boxes go with their menu, so no second one can be opened; a plain picture takes the
    // place of the chosen one.
    boxMenu->removeFromParent();
    openedBox = shell::addPicture(bar, "xz1.png", sender->position());
    openedBox->setScale(0.5f);
    openedBox->run(
        together(moveTo(0.5f, {bar->x(), 0.35f * kMiniGameSizeDevice.height}), scaleTo(0.5f, 0.85f)));
    // The lid lifts at 0.5 s, when the box has arrived, the outcome shows at 1 s, and Done works
    // from 3 s, when its fade-in is over.
    run(sequence(wait(0.5f), call(this, &MiniGameBoxScene::liftLid),      //
                 wait(0.5f), call(this, &MiniGameBoxScene::showOutcome),  //
                 wait(2.0f), call(this, [this] { doneMenu->setEnabled(true); })));
}

void MiniGameBoxScene::liftLid() {
    std::vector<std::string> frames;
    for (int n = 1; n <= (won ? 5 : 3); ++n)
        frames.push_back(MiniGameUtil::getUICommonPath(fmt::format("xz{}.png", n)));
    openedBox->run(animate(0.1f, frames));
}

void MiniGameBoxScene::showOutcome() {
    doneMenu->setVisible(true);
    doneMenu->run(fadeIn(2));
    shell::addPicture(bar, won ? "congrat.png" : "sorry.png", bar->size().at(0.5f, 0.72f), 1)->run(fadeIn(2));
    openedBox->run(fadeOut(1));
    if (!won) return;

    Sprite* prize = addSprite(bar, heldPrize()->getPicName(), bar->size().center(), 2);
    prize->setScale(0.05f);
    prize->run(together(fadeIn(2), scaleTo(2, 1)));
    // The key is stored as soon as the prize appears, without waiting for Done.
    settings().setBool(heldPrize()->getKeyName(), true);
    settings().flush();
}

void MiniGameBoxScene::DoneProcess() {
    stage().pop();  // back to the chooser, for another try
    if (!won) return;
    // A win leaves the chooser as well.
    stage().pop();
    RXAD::endFlurryTimedEvent("MiniGames");
    RXAD::logFlurryEvent("UnlockKeySuccessful!");
}
