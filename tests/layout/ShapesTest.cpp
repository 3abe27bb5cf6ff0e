// Every screen on every shape of window that children hold, from a tall phone
// to a tablet, against the same screen at 2:3, where the art was drawn: no
// button or tool comes to lie on another or on the child's work, none is cut
// off at the sides or the top or goes under the banner, no play object goes
// under a mini-game's bar, a modal panel stays in the middle of the window, and
// the doodle screen shows all of the work that its display shows.
#include "Classes/frame/GameSharedService.h"
#include "Classes/minigames/shell/GameList.h"
#include "Classes/minigames/shell/MiniGameBoxScene.h"
#include "Classes/minigames/shell/MiniGameGameOver.h"
#include "Classes/minigames/shell/MiniGameMainPage.h"
#include "Classes/minigames/shell/MiniGameResult.h"
#include "Classes/minigames/shell/MiniGameSharedService.h"
#include "Classes/salon/flow/MRB_MiniGameTipLayer.h"
#include "Classes/salon/ornament/closeup/CloseUpStyle.h"
#include "Classes/toolkit/ui/QBPopLayer.h"
#include "Classes/toolkit/ui/QBUtilities.h"
#include "engine/render/Renderer.h"
#include "tests/draw/Doodling.h"
#include "tests/support/Play.h"
#include "tests/support/Screens.h"
#include "tests/support/System.h"

namespace {

/// 2:3, and the others besides it. The masks are drawn at one pixel to a point.
constexpr ScreenSize kDesigned = kScreens.front();
constexpr std::span<const ScreenSize> kShapes{kScreens.begin() + 1, kScreens.end()};

/// How much more of a button may be covered, or cut off, than at 2:3 before it
/// counts, and how much of the work may be covered at all.
constexpr float kCoverAllowed = 0.03f;
constexpr float kCutAllowed = 2;
constexpr float kOffCentreAllowed = 3;

/// A screen, the way to it, and what on it must stay clear.
struct Place {
    std::string name;
    std::function<void(Player&)> reach;
    /// The pictures that make the child's work, of which no button or tool may
    /// cover more than a trace, not even at 2:3.
    std::vector<std::string> work = {};
    /// A modal panel, which belongs in the middle of the window.
    std::string panel = {};
    /// The bar along the top of a mini-game, and what is in play beneath it.
    std::string bar = {};
    std::vector<std::string> play = {};
};

const Screen& screenNamed(std::string_view name) {
    for (const Screen& screen : allScreens()) {
        if (screen.name == name) return screen;
    }
    throw std::logic_error(fmt::format("no screen {}", name));
}

std::function<void(Player&)> visiting(std::string_view name) {
    return [&screen = screenNamed(name)](Player& child) { screen.visit(child); };
}

MenuItem* item(Player& child, std::string_view picture) {
    return dynamic_cast<MenuItem*>(child.get(picture));
}

/// The child's work: the fingers, toes and claws, which are all of one class,
/// and the boy's face.
const std::vector<std::string> kNails{"ToeSprite"};
const std::vector<std::string> kFace{"boy1_eye_1.png", "boy1_mouth_1.png", "boy1_hair.png"};
/// The boy's face and his hand, of which the display shows the palm or the back.
const std::vector<std::string> kPatient{"boy1_eye_1.png", "boy1_mouth_1.png", "boy1_hair.png", "shouxin.png",
                                        "shoubei.png"};

/// How each level ends on its display, and what of the child's work it shows.
struct Ending {
    const char* display;
    const char* level;
    const char* finish;
    int presses;
    const std::vector<std::string>& work;
};
const Ending kEndings[] = {
    {"Display1", "HandSpa", "ui_right_1.png", 2, kNails},
    {"Display2", "HandOrnaments", "ui_next1.png", 1, kNails},
    {"Display3", "HandDoctor", "ui_right_1.png", 2, kPatient},
    {"Display4", "Fingertips", "ui_right_1.png", 1, kPatient},
    {"Display5", "PetSpa", "ui_next1.png", 1, kNails},
    {"Display6", "PawOrnaments", "ui_next1.png", 1, kNails},
};

/// The level is played no further than its start, and ended by its own button.
void finish(Player& child, const Ending& ending) {
    for (int press = 0; press < ending.presses; ++press) {
        item(child, ending.finish)->activate();
        child.wait(0.5s);
    }
    child.wait(2.5s);
}

Place display(const Ending& ending) {
    return {.name = ending.display,
            .reach =
                [&ending](Player& child) {
                    screenNamed(ending.level).visit(child);
                    finish(child, ending);
                },
            .work = ending.work};
}

/// A mini-game's overlay, put over a game in play as the game itself would put
/// it.
std::function<void(Player&)> overGame(std::function<Scene*()> overlay) {
    return [overlay](Player& child) {
        screenNamed("OddPictureOut").visit(child);
        child.scene()->add(overlay(), 10);
        child.wait(1s);
    };
}

void askForAShape(Player& child) {
    screenNamed("HandOrnaments").visit(child);
    GameSharedService::getGameInstance()->anyNailDecorated = true;
    child.tap("ui_zjq1.png").wait(0.4s).tap("sl_lx_lx_3.png").wait(1s);
}

std::string shell(std::string_view picture) {
    return fmt::format("MiniGames/UICommon/{}", picture);
}

/// A gem on the nail of a close-up, with the panel that edits it.
std::function<void(Player&)> withAGem(std::string_view closeUp, std::string_view gem) {
    return [closeUp, gem](Player& child) {
        screenNamed(closeUp).visit(child);
        for (int row = 0; row < kGem; ++row) child.tap("ui_right_1.png").wait(0.4s);
        child.tap(gem).wait(1s);
    };
}

/// A mini-game in play, and what in it must stay clear of its bar.
Place inPlay(std::string game, std::vector<std::string> play) {
    return {.name = game, .reach = visiting(game), .bar = shell("gamebar1.png"), .play = std::move(play)};
}

/// The sorting game as the prompt on the map opens it, with a key to win and
/// the target to reach.
void playingForAKey(Player& child) {
    MiniGamePropInfo* prize = MiniGamePropInfo::create();
    prize->setKeyName("LEVEL_3_MINI");
    prize->setBoxNum(3);
    MiniGameSharedService::getGameInstance()->propInfo = prize;
    stage().push(MiniGameMainPage::scene(4, true));
    child.tick();
    globle_GameId = 3;
    targetScore = target[globle_GameId - 1];
    stage().push(sceneOfGame(globle_GameId));
    child.wait(4.1s);
}

const std::vector<Place>& places() {
    static const std::vector<Place> list{
        {"Title", visiting("Title")},
        {"Map", visiting("Map")},
        {"Card", visiting("Card")},
        {"HandSpa", visiting("HandSpa"), kNails},
        {"Fingernail", visiting("Fingernail"), kNails},
        {"HandOrnaments", visiting("HandOrnaments"), kNails},
        {"NailPolish", visiting("NailPolish"), kNails},
        {"HandDoctor", visiting("HandDoctor"), kFace},
        {"Fingertips", visiting("Fingertips"), kFace},
        {"Microscope", visiting("Microscope")},
        {"PetSpa", visiting("PetSpa"), kNails},
        {"ClawClipping", visiting("ClawClipping"), kNails},
        {"PawOrnaments", visiting("PawOrnaments"), kNails},
        {"ClawPolish", visiting("ClawPolish"), kNails},
        display(kEndings[0]),
        display(kEndings[1]),
        display(kEndings[2]),
        display(kEndings[3]),
        display(kEndings[4]),
        display(kEndings[5]),
        {"Chooser", visiting("Chooser")},
        inPlay("OddPictureOut", {"Picture"}),
        inPlay("CardMemory", {"MiniGameCardItem"}),
        inPlay("Sorting", {"SortActor", "MiniGames/Sorting/xiangzi.png"}),
        inPlay("WhackAMole", {"MiniGames/WhackBoo/dong1.png"}),
        inPlay("Fishing", {"MiniGames/Fishing/chuan.png", "MiniGames/Fishing/gou.png"}),
        // The sky scrolls in under the bar; the one who climbs it must not.
        inPlay("Jumper", {"Jumper"}),
        inPlay("BirdFlight", {"Bird", "BirdFlyElement"}),
        inPlay("BrickBreaker", {"Brick"}),
        {"SortingForAKey",
         playingForAKey,
         {},
         {},
         shell("gamebar1.png"),
         {"SortActor", "MiniGames/Sorting/xiangzi.png"}},
        {"RingBox",
         [](Player& child) {
             screenNamed("HandOrnaments").visit(child);
             child.tap("ui_jzt1.png").wait(0.4s).tap("sl_jzt_jzt_2.png").wait(1s);
         },
         kNails},
        {"Pause", visiting("Pause"), {}, shell("pbar.png")},
        {"Countdown",
         [](Player& child) {
             screenNamed("Sorting").approach(child);
             screenNamed("Sorting").enter();
             child.wait(0.5s);
         },
         {},
         shell("daojishi_3.png")},
        {"GameOver", overGame([] { return MiniGameGameOver::scene(nullptr); }), {}, shell("newpannel.png")},
        {"Result", overGame([] { return MiniGameResult::scene(10, 0, 0); }), {}, shell("resultBar.png")},
        {"PrizeBoxes",
         overGame([] {
             MiniGameSharedService::getGameInstance()->propInfo = MiniGamePropInfo::create();
             return MiniGameBoxScene::scene(3);
         }),
         {},
         shell("boxBar.png")},
        {"Prompt",
         [](Player& child) {
             screenNamed("Map").visit(child);
             MRB_MiniGameTipLayer::open(1);
             child.wait(1s);
         },
         {},
         "ui_tcbg.png"},
        {"ShapeQuestion", askForAShape, {}, "ui_tck.png"},
        {"ShortcutOffer",
         [](Player& child) {
             screenNamed("Title").visit(child);
             child.wait(1s).tap("shortcut/add_2_screen.png").wait(0.5s);
         },
         {},
         "shortcut/ui_tkt.png"},
        {"ToenailGem", withAGem("NailPolish", "sl_zs_zs_1.png"), kNails},
        {"ClawGem", withAGem("ClawPolish", "szj_sl_zs_zs_1.png"), kNails},
    };
    return list;
}

/// What a node draws, with its children, as a set of the window's points.
struct Mask {
    int width = 0;
    std::vector<bool> points;
    int area = 0;

    int overlap(const Mask& other) const {
        int both = 0;
        for (std::size_t i = 0; i < points.size(); ++i) both += points[i] && other.points[i];
        return both;
    }
};

Mask maskOf(Node* node) {
    const Size window = windowSize();
    auto* target = RenderTexture::create({window.width / 2, window.height / 2});
    {
        const RenderTexture::Pass pass(target);
        const Transform toTarget =
            Transform{glm::vec3{0.5f, 0, 0}, glm::vec3{0, 0.5f, 0}, glm::vec3{0, 0, 1}} *
            node->parent()->transformToWindow();
        node->render(engine::renderer(), toTarget);
    }
    const Image picture = target->readBack();
    Mask mask{picture.width, std::vector<bool>(picture.pixels.size()), 0};
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        mask.points[i] = picture.pixels[i].a > 64;
        mask.area += mask.points[i];
    }
    return mask;
}

struct Thing {
    std::string name;
    Rect box;
    Mask mask;
    /// For a picture that shows more than once: where in the tree this copy is, which is the same on every
    /// shape, as the same code builds it. Empty for one that shows once.
    std::string copy = {};

    std::string label() const { return copy.empty() ? name : fmt::format("{} at {}", name, copy); }
};

/// A node as large as half the screen is a surface, not a button. Half of the
/// designed screen at the layers' scale, not of the window, so that a node is one
/// or the other on every shape alike.
bool isButtonOrTool(const Node& node) {
    if (dynamic_cast<const Layer*>(&node) || dynamic_cast<const Menu*>(&node)) return false;
    if (!host::takesTouch(&node) || !host::isSeen(&node)) return false;
    const Size box = node.boxInWindow().size();
    const float scale = QBUtilities::calculateFitScaleTimes(kDesignSize);
    return box.width * box.height < 0.5f * kDesignSize.width * kDesignSize.height * scale * scale;
}

/// Buttons and tools that would take a touch now. Layers that take every touch
/// are not buttons, and nothing drawn before the last modal layer, which may be
/// clear, can be touched.
std::vector<Node*> liveNodes() {
    std::vector<Node*> nodes;
    stage().forEachNode([&](Node& node) {
        if (dynamic_cast<const QBUI::QBPopLayer*>(&node) && node.isInSight()) nodes.clear();
        if (isButtonOrTool(node)) nodes.push_back(&node);
    });
    return nodes;
}

/// By picture or by class.
std::vector<Node*> nodesShowing(const std::vector<std::string>& names) {
    std::vector<Node*> nodes;
    stage().forEachNode([&](Node& node) {
        const bool named = std::ranges::any_of(names, [&](const std::string& name) {
            return name == node.imageName() || name == host::className(node);
        });
        if (named && host::isSeen(&node)) nodes.push_back(&node);
    });
    return nodes;
}

/// The place of a node in the tree: its index among its parent's children, and so on up to the scene.
std::string pathOf(const Node* node) {
    std::string path;
    for (; node->parent(); node = node->parent()) {
        const auto& siblings = node->parent()->children();
        const auto at = std::ranges::find(siblings, node, [](const Ref<Node>& child) { return child.get(); });
        path.insert(0, fmt::format(".{}", at - siblings.begin()));
    }
    return path.substr(1);
}

/// Named by picture; a picture that shows more than once is told apart by its
/// place in the tree.
std::vector<Thing> thingsOf(const std::vector<Node*>& nodes) {
    const auto nameOf = [](const Node* node) {
        return node->imageName().empty() ? host::className(*node) : std::string{node->imageName()};
    };
    std::map<std::string, int> copies;
    for (const Node* node : nodes) ++copies[nameOf(node)];
    std::vector<Thing> things;
    for (Node* node : nodes) {
        const std::string name = nameOf(node);
        things.push_back(
            {name, node->boxInWindow(), maskOf(node), copies[name] > 1 ? pathOf(node) : std::string{}});
    }
    return things;
}

/// One screen as the child sees it, in the design points of the window.
struct Look {
    Size window;
    std::vector<Thing> live;
    std::vector<Thing> work;
    std::vector<Thing> play;
    std::optional<Thing> bar;
    /// Where the host's banner goes, on the screens that keep a strip for it.
    std::optional<Rect> banner;
    /// From the middle of the window to the middle of the panel, in the points of
    /// the panel's layer.
    std::optional<Point> panelOffset;
};

bool isWithin(const Node* node, const Node* ancestor) {
    for (const Node* up = node->parent(); up; up = up->parent()) {
        if (up == ancestor) return true;
    }
    return false;
}

Look lookAt(Player& child, const Place& place) {
    const std::vector<Node*> work = nodesShowing(place.work);
    // What the child has stuck on a nail is part of the work, though it can still
    // be dragged.
    std::vector<Node*> live = liveNodes();
    std::erase_if(live, [&](const Node* node) {
        return std::ranges::any_of(work, [&](const Node* piece) { return isWithin(node, piece); });
    });
    Look look{windowSize(), thingsOf(live), thingsOf(work), thingsOf(nodesShowing(place.play))};
    if (!place.bar.empty()) look.bar = thingsOf({child.get(place.bar)}).front();
    if (const auto strips = child.all("ui_ad.png"); !strips.empty())
        look.banner = strips.front()->boxInWindow();
    if (!place.panel.empty()) {
        Node* panel = child.get(place.panel);
        const float scale = panel->parent()->transformToWindow()[0][0];
        look.panelOffset = (child.box(panel).center() - windowSize().center()) / scale;
    }
    return look;
}

std::map<std::string, Look> survey(ScreenSize size, const std::vector<Place>& list = places()) {
    Player child{LaunchOptions{.size = size}};
    std::map<std::string, Look> looks;
    for (const Place& place : list) {
        returnToTitle(child);
        MiniGameSharedService::getGameInstance()->propInfo = nullptr;
        place.reach(child);
        looks[place.name] = lookAt(child, place);
    }
    return looks;
}

const std::map<std::string, Look>& asDesigned() {
    static const std::map<std::string, Look> looks = survey(kDesigned);
    return looks;
}

/// The same thing as `thing` on another shape, or null.
const Thing* named(const std::vector<Thing>& things, const Thing& thing) {
    const auto found = std::ranges::find_if(
        things, [&](const Thing& each) { return each.name == thing.name && each.copy == thing.copy; });
    return found == things.end() ? nullptr : &*found;
}

/// How much of `under` lies under `over`.
float share(const Thing& under, const Thing& over) {
    return under.mask.area
               ? static_cast<float>(under.mask.overlap(over.mask)) / static_cast<float>(under.mask.area)
               : 0;
}

/// How much of the smaller of the two lies under the other.
float cover(const Thing& a, const Thing& b) {
    const int least = std::min(a.mask.area, b.mask.area);
    return least ? static_cast<float>(a.mask.overlap(b.mask)) / static_cast<float>(least) : 0;
}

float coverAsDesigned(const std::vector<Thing>& as, const std::vector<Thing>& bs, const Thing& a,
                      const Thing& b) {
    const Thing* a0 = named(as, a);
    const Thing* b0 = named(bs, b);
    return a0 && b0 ? cover(*a0, *b0) : 0;
}

/// How far it reaches out of the window at the left, the right and the top. The
/// long tools may hang off the bottom.
float cutOff(const Rect& box, Size window) {
    return std::max({0.0f, -box.x, box.right() - window.width, box.top() - window.height});
}

float underBanner(const Rect& box, const Rect& banner) {
    return overlap(box, banner).size().height;
}

/// What holds on every shape, 2:3 included: no button or tool covers the work, and nothing in play goes
/// under the bar.
void expectClear(const Place& place, const Look& look) {
    for (const Thing& a : look.live) {
        for (const Thing& work : look.work) {
            EXPECT_LE(share(work, a), kCoverAllowed) << place.name << ": " << a.label() << " covers "
                                                     << share(work, a) * 100 << "% of " << work.label();
        }
    }
    if (look.bar) {
        for (const Thing& object : look.play) {
            EXPECT_LE(cover(object, *look.bar), kCoverAllowed)
                << place.name << ": " << object.label() << " is under the bar";
        }
    }
}

/// And on another shape than 2:3, against the same screen at 2:3: every button is still there, lies on
/// no other more than it did, goes no further under the banner or off the window, and a panel stays
/// where it was in the middle.
void expectLikeTheDesign(const Place& place, const Look& look, const Look& designed, bool is2by3) {
    expectClear(place, look);
    if (is2by3) return;
    for (const Thing& before : designed.live) {
        EXPECT_TRUE(named(look.live, before)) << place.name << ": " << before.label() << " is gone";
    }
    for (std::size_t i = 0; i < look.live.size(); ++i) {
        const Thing& a = look.live[i];
        for (std::size_t j = i + 1; j < look.live.size(); ++j) {
            const Thing& b = look.live[j];
            const float now = cover(a, b);
            EXPECT_LE(now, coverAsDesigned(designed.live, designed.live, a, b) + kCoverAllowed)
                << place.name << ": " << a.label() << " and " << b.label() << " lie on each other";
        }
        const Thing* before = named(designed.live, a);
        if (look.banner) {
            const float then = before && designed.banner ? underBanner(before->box, *designed.banner) : 0;
            EXPECT_LE(underBanner(a.box, *look.banner), then + kCutAllowed)
                << place.name << ": " << a.label() << " is under the banner";
        }
        EXPECT_LE(cutOff(a.box, look.window),
                  (before ? cutOff(before->box, designed.window) : 0) + kCutAllowed)
            << place.name << ": " << a.label() << " is cut off";
    }
    if (look.panelOffset && designed.panelOffset) {
        EXPECT_LE(glm::distance(*look.panelOffset, *designed.panelOffset), kOffCentreAllowed)
            << place.name << ": " << place.panel << " is off the middle by "
            << glm::distance(*look.panelOffset, *designed.panelOffset);
    }
}

void expectAllLikeTheDesign(const std::map<std::string, Look>& looks, bool is2by3) {
    for (const Place& place : places()) {
        expectLikeTheDesign(place, looks.at(place.name), asDesigned().at(place.name), is2by3);
    }
}

class Shapes : public testing::TestWithParam<ScreenSize> {};

INSTANTIATE_TEST_SUITE_P(Windows, Shapes, testing::ValuesIn(kShapes), testing::PrintToStringParamName());

TEST(AsDrawn, NothingCoversTheWork) {
    expectAllLikeTheDesign(asDesigned(), true);
}

TEST_P(Shapes, EveryScreenKeepsItsButtonsClearAndItsPanelsInTheMiddle) {
    expectAllLikeTheDesign(survey(GetParam()), false);
}

std::vector<Point> whereTheWorkIs(const std::vector<std::string>& work) {
    std::vector<Point> centres;
    for (const Node* node : nodesShowing(work)) centres.push_back(node->boxInWindow().center());
    return centres;
}

/// The patient's display lays his hand on a table of its own, so only his face stays where the level left it.
const std::vector<std::string>& keptInPlace(const Ending& ending) {
    return &ending.work == &kPatient ? kFace : ending.work;
}

ON_EVERY_SCREEN(Endings);

TEST_P(Endings, TheDisplayShowsTheWorkWhereTheLevelLeftIt) {
    Player child{LaunchOptions{.size = GetParam()}};
    for (const Ending& ending : kEndings) {
        returnToTitle(child);
        screenNamed(ending.level).visit(child);
        const std::vector<Point> inTheLevel = whereTheWorkIs(keptInPlace(ending));
        finish(child, ending);
        const std::vector<Point> onTheDisplay = whereTheWorkIs(keptInPlace(ending));
        ASSERT_EQ(onTheDisplay.size(), inTheLevel.size()) << ending.display;
        for (std::size_t i = 0; i < inTheLevel.size(); ++i) {
            EXPECT_LT(glm::distance(onTheDisplay[i], inTheLevel[i]), 0.5f)
                << ending.display << " moves " << keptInPlace(ending)[0] << " #" << i + 1;
        }
    }
}

/// Screens that the survey above does not look at so closely, looked at on every shape.
const std::vector<Place>& closerLooks() {
    static const std::vector<Place> list{
        {"Card", visiting("Card"), {}, "ui_tsjm_2.png"},
        {"HowToPlay", visiting("HowToPlay"), {}, shell("tsbar.png")},
        display(kEndings[2]),
        {"Display3Back",
         [](Player& child) {
             display(kEndings[2]).reach(child);
             child.tap("bt_shoubei.png").wait(0.5s);
         },
         kPatient},
    };
    return list;
}

class EveryShape : public testing::TestWithParam<ScreenSize> {};

INSTANTIATE_TEST_SUITE_P(Windows, EveryShape, testing::ValuesIn(kScreens), testing::PrintToStringParamName());

TEST_P(EveryShape, CardsAndHowToPlayAreInTheMiddleAndNoButtonLiesOnThePatient) {
    static const std::map<std::string, Look> designed = survey(kDesigned, closerLooks());
    const std::map<std::string, Look> looks = survey(GetParam(), closerLooks());
    const bool is2by3 = GetParam().width == kDesigned.width && GetParam().height == kDesigned.height;
    for (const Place& place : closerLooks()) {
        const Look& look = looks.at(place.name);
        expectLikeTheDesign(place, look, designed.at(place.name), is2by3);
        // A button on the tip of a finger covers little of a whole hand, and yet hides that tip: here no
        // point of a button may lie on the boy or his hand.
        for (const Thing& button : look.live) {
            for (const Thing& work : look.work) {
                EXPECT_EQ(work.mask.overlap(button.mask), 0)
                    << place.name << ": " << button.name << " lies on " << work.name;
            }
        }
    }
}

/// What the child sees of each piece of the work, to a point.
constexpr float kDrawnToAPoint = 1.5f;
std::vector<Rect> drawnWork(Player& child, const std::vector<std::string>& work) {
    std::vector<Rect> boxes;
    for (Node* node : nodesShowing(work)) boxes.push_back(drawnBox(node, child));
    return boxes;
}

TEST_P(EveryShape, TheDoodleScreenShowsAllOfTheWorkThatTheDisplayShows) {
    Player child{LaunchOptions{.size = GetParam()}};
    for (const Ending& ending : kEndings) {
        returnToTitle(child);
        display(ending).reach(child);
        const std::vector<Rect> onTheDisplay = drawnWork(child, ending.work);
        const std::vector<Rect> whileDoodling = drawnWork(startDoodling(child), ending.work);
        ASSERT_EQ(whileDoodling.size(), onTheDisplay.size()) << ending.display;
        for (std::size_t i = 0; i < onTheDisplay.size(); ++i) {
            EXPECT_GE(whileDoodling[i].height, onTheDisplay[i].height - kDrawnToAPoint)
                << ending.display << ": " << onTheDisplay[i].height - whileDoodling[i].height << " of "
                << onTheDisplay[i].height << " points of piece " << i + 1 << " are hidden";
            EXPECT_GE(whileDoodling[i].width, onTheDisplay[i].width - kDrawnToAPoint)
                << ending.display << " #" << i + 1;
        }
    }
}

Rgba pixelIn(const Image& picture, Point at) {
    const glm::ivec2 pixel = at * kPixelsPerPoint;
    return picture.at(pixel.x, picture.height - 1 - pixel.y);
}

TEST_P(EveryShape, AStrokeOnTheWorkStaysOnItInTheDisplayAndItsPictures) {
    Player child{LaunchOptions{.size = GetParam()}};
    for (const Ending& ending : kEndings) {
        returnToTitle(child);
        display(ending).reach(child);
        Node* piece = nodesShowing(ending.work).front();
        const Point onTheDisplay = drawnBox(piece, child).center();
        stopDoodling(startDoodling(child).tap(drawnBox(piece, child).center()));
        EXPECT_THAT(child.pixel(onTheDisplay), IsColor(kFirstPencil, 40)) << ending.display;

        const bool patient = child.sees("ui_button_xc.png");
        const std::string album = QBUtilities::albumFileName();
        child.tap(patient ? "ui_button_xc.png" : "ui_save_1.png")
            .tap(patient ? "ui_button_yj.png" : "ui_mail_1.png");
        for (const auto& file : {child.albumDir() / album, child.dataDir() / QBUtilities::kMailFileName}) {
            const Image picture = Image::decode(contentOf(file)).value();
            EXPECT_THAT(pixelIn(picture, onTheDisplay), IsColor(kFirstPencil))
                << ending.display << " " << file;
        }
    }
}

}  // namespace
