/*
 * Describes how a simulated player gets to a level or scene, and measures from screenshots what
 * nodes paint there. A `Visit` pairs launch options with steps to run later, so building one plays
 * nothing. The measurements hide nodes, take a screenshot, show them again and count pixels that
 * `differs` tells apart. They leave those nodes visible, so the nodes must be visible to begin
 * with.
 */
#include "tests/support/Play.h"

namespace {

constexpr const char* kPlayButton = "ui_start_1.png";
constexpr const char* kStartButton = "ui_tsjm_button_3.png";
constexpr int kFirstMiniGameSpot = 11;

void playFromTitleToLevel(Player& child) {
    child.wait(0.5s).tap(kPlayButton).waitFor(kStartButton);
    child.takeEvents();
    child.tap(kStartButton);
    if (!child.waitUntil([&] { return !child.find(kStartButton); })) {
        throw std::runtime_error("the level's card did not give way to the level");
    }
}

// Adds the gaps in red, green and blue and ignores alpha. Gaps of 8, 8 and 8 make 24 and pass as
// equal; 9, 8 and 8 make 25 and differ.
bool differs(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
}

}  // namespace

Visit atLevel(int level) {
    LaunchOptions options;
    for (int passed = 1; passed < level; ++passed) {
        options.stored[fmt::format("LEVEL_{}_PASSED", passed)] = true;
        options.stored[fmt::format("LEVEL_{}_MINI", passed)] = true;
        // Overwritten in each round, so the last passed level decides: for level 3 it ends as 11 +
        // 2 - 1 = 12.
        options.stored["LevelIndexCarIn"] = kFirstMiniGameSpot + passed - 1;
    }
    return {options, playFromTitleToLevel};
}

double changeIn(Rect area, const Image& before, const Image& after) {
    int changed = 0;
    int looked = 0;
    for (float y = area.y; y < area.top(); ++y) {
        for (float x = area.x; x < area.right(); ++x, ++looked) {
            const Rgba a = Player::pixelOf(before, {x, y});
            const Rgba b = Player::pixelOf(after, {x, y});
            changed += differs(a, b);
        }
    }
    return static_cast<double>(changed) / looked;
}

double shareCoveredBy(const std::vector<Node*>& covers, Rect area, Player& child) {
    for (Node* cover : covers) cover->setVisible(false);
    const Image uncovered = child.screenshot();
    for (Node* cover : covers) cover->setVisible(true);
    return changeIn(area, uncovered, child.screenshot());
}

namespace {

/// Of the pixels where `first` differs from `second`, the share where `third` differs from `fourth`.
double shareOfChange(const Image& first, const Image& second, const Image& third, const Image& fourth,
                     Rect area) {
    int counted = 0;
    int changed = 0;
    area = overlap(area, Rect::of(windowSize()));
    for (float y = area.y; y < area.top(); ++y) {
        for (float x = area.x; x < area.right(); ++x) {
            const Point at{x, y};
            if (!differs(Player::pixelOf(first, at), Player::pixelOf(second, at))) continue;
            ++counted;
            changed += differs(Player::pixelOf(third, at), Player::pixelOf(fourth, at));
        }
    }
    return counted ? static_cast<double>(changed) / counted : 0;
}

/// The window as it is, without the first node, and without both.
std::array<Image, 3> peelingOff(Node* first, Node* second, Player& child) {
    std::array<Image, 3> shots{child.screenshot()};
    first->setVisible(false);
    shots[1] = child.screenshot();
    second->setVisible(false);
    shots[2] = child.screenshot();
    second->setVisible(true);
    first->setVisible(true);
    return shots;
}

}  // namespace

double shareHiddenBy(Node* cover, Node* subject, Player& child) {
    const auto [both, uncovered, neither] = peelingOff(cover, subject, child);
    // With the cover gone, the subject's pixels are those that change when it goes too. If there
    // are 200 and the cover alters 50 of them, the result is 0.25.
    return shareOfChange(uncovered, neither, both, uncovered, subject->boxInWindow());
}

double shareLyingOn(Node* ground, Node* node, Player& child) {
    const auto [both, bare, neither] = peelingOff(node, ground, child);
    // The node's pixels are found with the ground in place; those that change again when the
    // ground goes have ground beneath them.
    return shareOfChange(both, bare, bare, neither, node->boxInWindow());
}

Rect drawnBox(Node* node, Player& child) {
    const Image shown = child.screenshot();
    node->setVisible(false);
    const Image hidden = child.screenshot();
    node->setVisible(true);
    // The edges start inside out, so the first differing pixel sets all four, and with none the
    // box stays empty. Pixels 10 to 19 across give left 10, right 20 and width 10.
    float left = windowSize().width, bottom = windowSize().height, right = 0, top = 0;
    const Rect area = overlap(node->boxInWindow(), Rect::of(windowSize()));
    for (float y = area.y; y < area.top(); ++y) {
        for (float x = area.x; x < area.right(); ++x) {
            if (!differs(Player::pixelOf(shown, {x, y}), Player::pixelOf(hidden, {x, y}))) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            bottom = std::min(bottom, y), top = std::max(top, y + 1);
        }
    }
    return right > left ? Rect{left, bottom, right - left, top - bottom} : Rect{};
}

Visit inScene(std::function<Scene*()> makeScene) {
    return {{}, [makeScene](Player& child) {
                child.takeEvents();
                child.open(makeScene());
            }};
}

Visit onEmptyStage() {
    return inScene(&Scene::create);
}

// GoogleTest finds this through the argument's namespace and prints, for example, 640x960.
void host::PrintTo(ScreenSize size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}
