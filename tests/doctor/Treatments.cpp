// The treatments, played out. Tools are carried in single strides, so that each meets only its target.
#include "tests/doctor/Treatments.h"

#include "Classes/salon/hand/doctor/MRB_HandOperateScene.h"

namespace {

constexpr float kInOneStride = 1000;
// The laser pen and the drip hang off the screen, and are picked up near their points.
constexpr Point kNearThePoint{0.5f, 0.9f};

// Wears away the injuries whose picture name begins with `injuryName`, with a fresh drag for each.
// The list is made once, before the first drag, and lives as long as the loop. Settling between
// two injuries matters, because a tool cannot be grabbed while another treatment is under way.
void rubAway(Player& child, const char* tool, std::string_view injuryName) {
    for (Node* injury : injuries(child, injuryName)) {
        EXPECT_TRUE(child.drag(tool, kNearThePoint).onto(injury).rubUntil([&] {
            return injury->opacity() == 0;
        })) << injury->imageName();
        settle(child);
    }
}

}  // namespace

Visit atDoctor() {
    return inScene(&MRB_HandOperateScene::scene);
}

// Goes through the sprites of the scene and keeps those that are seen and whose name begins this
// way, so "hongzhong1.png" finds one finger's swelling and "shangkou" every wound. With no match
// the list is empty, and a loop over it does nothing and reports nothing.
std::vector<Ref<Node>> injuries(Player& child, std::string_view beginning) {
    std::vector<Ref<Node>> found;
    for (Sprite* sprite : child.all<Sprite>()) {
        if (sprite->imageName().starts_with(beginning) && host::isSeen(sprite)) found.push_back(sprite);
    }
    return found;
}

// The next-page button serves as the sign, since it is away while a treatment runs.
void settle(Player& child) {
    child.waitFor(kNext);
}

void turnPage(Player& child, const char* button) {
    settle(child.tap(button));
}

// Does not settle, because some treatments still need a tap or a shake before they end; the caller
// settles when its treatment is complete.
void touchWith(Player& child, const char* tool, const host::Spot& place) {
    child.drag(tool, kNearThePoint).stride(kInOneStride).onto(place).rub(2, 0.5f);
}

void sprayBite(Player& child, int times) {
    for (int spray = 0; spray < times; ++spray) {
        touchWith(child, "pengyaohu1.png", "yayin.png");
        settle(child.wait(0.6s));
    }
}

// The numbers come out in rising order, so two results can be compared directly. They are read
// before settling, while the X-ray is still up.
std::vector<int> takeXray(Player& child) {
    child.drag("Xguangyi.png", {0.95f, 0.4f}).by({200, 0});
    child.waitFor("Xguang1.png").wait(0.6s);
    std::vector<int> cracks;
    for (int crack = 1; crack <= 4; ++crack) {
        if (child.sees(fmt::format("Xguang1_{}.png", crack))) cracks.push_back(crack);
    }
    settle(child);
    return cracks;
}

void holdPlasterTo(Player& child, int crack) {
    // For the plaster's lower left corner, in the palm's space: places where it covers a single finger.
    constexpr Point kFingers[] = {{200, 320}, {152, 372}, {84, 364}, {20, 290}};
    // Cracks count from 1 and the array from 0, so crack 3 takes {84, 364}. A number outside 1 to
    // 4 would read past the array.
    touchWith(child, "shigao.png", child.get("shouxin.png")->toWindow(kFingers[crack - 1]));
    settle(child);
}

void healPalm(Player& child) {
    for (int finger = 1; finger <= 4; ++finger)
        rubAway(child, "bingkuai.png", fmt::format("hongzhong{}.png", finger));
    rubAway(child, "cuozi.png", "laojian");

    touchWith(child, "diguan1.png", "hongpao.png");
    // The pause before each tap is needed, as a hasty tap does not count as a drop.
    for (int drop = 0; drop < 3; ++drop) child.wait(0.6s).tap("diguan1.png");
    settle(child);

    for (Node* wound : injuries(child, "shangkou")) {
        touchWith(child, "chuangketie.png", wound);
        settle(child);
    }
    for (Node* splinter : injuries(child, "ci.png")) {
        touchWith(child, "niezi1.png", splinter);
        settle(child.wait(0.3s).shake(0.1s));
    }
    for (const int crack : takeXray(child)) holdPlasterTo(child, crack);
}

void healBack(Player& child) {
    for (Node* spot : injuries(child, "heiban")) {
        // The pen has to be held off the spot so that its beam lands there. If the beam lies at
        // {-40, 60} from the pen and the spot at {300, 200}, the pen goes to {340, 140}.
        const Point beam = child.at("jiguang3.png") - child.at("jiguang1.png");
        touchWith(child, "jiguang1.png", child.center(spot) - beam);
        settle(child);
    }
    rubAway(child, "yaomian.png", "cashang");

    // Five puffs must come before the gauze, which otherwise only points back to the spray.
    sprayBite(child, 5);
    touchWith(child, "shabu.png", "yayin1.png");
    settle(child.wait(0.3s).tap("shabu.png").waitFor("clock.png"));

    touchWith(child, "diaopin2.png", "zhezhao.png");
    child.waitFor("clock.png");
    EXPECT_TRUE(child.sees("diaopin1.png"));
    settle(child);
}
