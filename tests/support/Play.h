// All that a test needs to play the game: the player, the ways to where it begins, and matchers for what she
// sees.
#pragma once

#include <gmock/gmock.h>

#include "Classes/Prelude.h"
#include "host/headless/Player.h"
#include "tests/support/Matchers.h"
#include "tests/support/Shapes.h"

using host::Drag;
using host::LaunchOptions;
using host::Player;
using host::ScreenSize;
using host::Visit;
using namespace std::chrono_literals;

/// Level 1 to 6, reached as a child would: with the earlier levels and their keys won, she presses play,
/// rides the car to the card and presses start. The level has run one frame, and the events begin at that
/// last press.
Visit atLevel(int level);

/// Straight into a scene: `inScene(&MRB_HandSpaScene::scene)`. The events begin with its making.
Visit inScene(std::function<Scene*()> makeScene);
Visit onEmptyStage();

/// A file or frame that the package lacks fails the test in which the game asks for it. This turns that
/// around for one name, for the rest of the test.
void expectMissing(std::string name);

/// The share of an area of the window, from 0 to 1, in which two screenshots clearly differ.
double changeIn(engine::Rect area, const engine::Image& before, const engine::Image& after);
/// The share of an area that would look different without these nodes.
double shareCoveredBy(const std::vector<engine::Node*>& covers, engine::Rect area, Player& child);
/// The share of what the subject shows of itself that the cover hides: 0 when nothing of it is hidden.
double shareHiddenBy(engine::Node* cover, engine::Node* subject, Player& child);
/// The share of what the node shows of itself under which the ground is drawn: 1 when it lies wholly on it.
double shareLyingOn(engine::Node* ground, engine::Node* node, Player& child);
/// Around what the node shows of itself in the window, to a point.
engine::Rect drawnBox(engine::Node* node, Player& child);

/// `ON_EVERY_SCREEN(Suite);` once, then `TEST_P(Suite, Name) { Player child{atLevel(1).on(GetParam())}; ...
/// }`.
#define ON_EVERY_SCREEN(Suite)                        \
    using Suite = testing::TestWithParam<ScreenSize>; \
    INSTANTIATE_TEST_SUITE_P(Screens, Suite, testing::ValuesIn(kScreens), testing::PrintToStringParamName())

namespace host {
void PrintTo(ScreenSize size, std::ostream* out);
}
