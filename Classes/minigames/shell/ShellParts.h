// The pieces that the shell's screens and overlays are put together from. Pictures are named
// without their folder, which is the common one.
#pragma once

#include "Classes/minigames/shell/MiniGameImageLabelSprite.h"
#include "Classes/minigames/shell/MiniGameLayers.h"

namespace shell {

using Alignment = MiniGameImageLabelSprite::Alignment;

Sprite* addPicture(Node* parent, std::string_view image, Point at, int z = 0);
/// At these fractions of a panel's width and height.
Sprite* addOnPanel(Node* panel, std::string_view image, float x, float y);
MenuItem* makeItem(std::string_view normal, std::string_view pressed, MenuItem::Handler handler);
/// Alone in a menu, in the middle of a panel at this fraction of its height.
MenuItem* addItem(Node* panel, std::string_view normal, std::string_view pressed, float y,
                  MenuItem::Handler handler);
/// `digits` is what the names of its pictures begin with.
MiniGameImageLabelSprite* addNumber(Node* parent, std::string_view digits, int number, Point at,
                                    Alignment alignment);

/// A bar from edge to edge of the window, `drop` below the top of its 320 x 480 layer. What it
/// returns is 320 wide and not stretched, so that buttons and titles on it keep their shape.
Node* addBar(Node* layer, std::string_view image, float drop = 0, int z = 0);
/// At the right end of a bar, its middle `lift` times its own height up.
MenuItem* addBarItem(Node* bar, std::string_view normal, std::string_view pressed, float lift,
                     MenuItem::Handler handler);

/// Blocks all touches to the game behind an overlay. It is transparent, and its 320 x 480 are fitted to the
/// middle of the window, so that what it holds is centred on any shape.
MINIGAMEUI::MiniGamePopLayer* addModal(Node* overlay);
/// Dims the game, and lets a panel grow in the middle.
Sprite* popUpPanel(Node* modal, std::string_view image);

/// Overlays come wrapped in a scene of their own, which the game adds to its scene as a child.
Scene* wrapped(Node* overlay, int z);
/// A full screen: background, held against `side` of the window, page and the layer along its top.
Scene* screenOf(std::string_view background, Point side, Node* page, Node* topLayer);

void click();

}  // namespace shell
