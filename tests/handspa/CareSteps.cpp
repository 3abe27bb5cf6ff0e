/*
 * Plays the care steps by touch, each one ending with a wait for what the next step needs, so they
 * have to run in order. atStep builds on this: it opens the level and then runs the steps that
 * come before the wanted one. Steps look at what is still on the screen, so a half-done one can be
 * finished. A turn that never comes throws.
 */
#include "tests/handspa/CareSteps.h"

#include "Classes/salon/hand/spa/MRB_HandSpaScene.h"

namespace handspa {

namespace {
void waitToGrab(Player& child, const char* tool) {
    if (!child.waitUntil([&] { return child.canGrab(tool); })) {
        throw std::runtime_error(fmt::format("the turn of {} never came", tool));
    }
    child.wait(0.7s);  // it may still be sliding in
}
}  // namespace

Visit atStep(Step step) {
    Visit visit = inScene(&MRB_HandSpaScene::scene);
    // The old arrive is copied into the lambda before being replaced. Step::towel is 2, so scrub
    // and rinse run; Step::fingerChoice is 5 and runs all five.
    visit.arrive = [open = visit.arrive, step](Player& child) {
        constexpr std::array kSteps{scrub, rinse, dry, applyCream, removePolish};
        open(child);
        for (int done = 0; done < static_cast<int>(step); ++done) kSteps[done](child);
    };
    return visit;
}

void scrub(Player& child) {
    for (const char* dirt : kDirt) {
        // In one stride, or the soap would stop at any spot on the way.
        if (child.sees(dirt)) child.drag(kSoap).stride(500).onto(dirt).wait(1.6s);
    }
    waitToGrab(child, kShower);
}

void rinse(Player& child) {
    auto shower = child.drag(kShower);
    for (const char* dirt : kDirt) shower.onto(dirt).rub(4);
    waitToGrab(child, kTowel);
}

void dry(Player& child) {
    std::vector<Point> drops;
    // The places are noted first, because a drop's node may be gone once the towel has wiped it.
    for (Node* drop : child.all(kDrop)) drops.push_back(child.center(drop));
    auto towel = child.drag(kTowel);
    for (Point drop : drops) towel.onto(drop);
    waitToGrab(child, kCream);
}

void squeezeCream(Player& child) {
    child.drag(kCream).onto(kMark);
    child.waitFor("signal.png").wait(0.4s);
}

void applyCream(Player& child) {
    if (!child.find(kBlob)) squeezeCream(child);
    child.drag(child.center(kBlob)).rub(28, 10);
    waitToGrab(child, kRemover);
}

void loosenPolish(Drag& remover, Node* polish) {
    remover.onto(polish);
    if (!remover.rubUntil([&] { return polish->hasActions(); }, 30)) {
        throw std::runtime_error("the polish did not come off");
    }
}

void removePolish(Player& child) {
    auto remover = child.drag(kRemover);
    for (const char* polish : kPolish) {
        if (child.sees(polish)) loosenPolish(remover, child.get(polish));
    }
    child.waitFor(kNext).wait(1s);
}

Node* finger(Player& child, int index) {
    return child.get(kPolish.at(index))->parent();
}

void coverForAWhile(Player& child) {
    stage().push(Scene::create());
    child.wait(5s);
    stage().pop();
    child.tick();
}

}  // namespace handspa
