/*
 * Builds the recurring pieces of the shell's screens, the larger ones out of the smaller.
 * addPicture supplies the folder for pictures, and addItem makes the buttons that addBarItem then
 * moves to the end of a bar. An overlay calls addModal first and hands the result to popUpPanel,
 * which dims it and puts a panel on it.
 */
#include "Classes/minigames/shell/ShellParts.h"

namespace shell {

Sprite* addPicture(Node* parent, std::string_view image, Point at, int z) {
    return addSprite(parent, MiniGameUtil::getUICommonPath(image), at, z);
}

Sprite* addOnPanel(Node* panel, std::string_view image, float x, float y) {
    return addPicture(panel, image, panel->size().at(x, y));
}

MenuItem* makeItem(std::string_view normal, std::string_view pressed, MenuItem::Handler handler) {
    return MenuItem::create(MiniGameUtil::getUICommonPath(normal), MiniGameUtil::getUICommonPath(pressed),
                            std::move(handler));
}

MenuItem* addItem(Node* panel, std::string_view normal, std::string_view pressed, float y,
                  MenuItem::Handler handler) {
    MenuItem* item = makeItem(normal, pressed, std::move(handler));
    item->setPosition(panel->size().at(0.5f, y));
    panel->add(Menu::create({item}));
    return item;
}

MiniGameImageLabelSprite* addNumber(Node* parent, std::string_view digits, int number, Point at,
                                    Alignment alignment) {
    auto* label = parent->add(MiniGameImageLabelSprite::node());
    const std::string prefix = MiniGameUtil::getUICommonPath(digits);
    label->mapDigits(prefix);
    // Lets a negative number be shown; for the digits "time_" the file is time_minus.png.
    label->mapTextWithImageName("-", prefix + "minus.png");
    label->setPosition(at);
    label->showNumber(number, alignment);
    return label;
}

Node* addBar(Node* layer, std::string_view image, float drop, int z) {
    Node* bar = layer->add(Node::create(), z);
    Sprite* picture = addPicture(bar, image, {}, -1);
    bar->setSize({kMiniGameSizeDevice.width, picture->height()});
    // A bar 60 high with no drop gets y = 480 - 0 - 60 = 420, so its top edge meets the layer's.
    bar->setY(kMiniGameSizeDevice.height - drop - bar->height());
    picture->setPosition(bar->size().center());
    // Only the picture is widened, not the bar. The layer's scale goes into it, so a layer has to
    // be fitted before a bar is added to it.
    spanWindow(picture, layer->scale());
    return bar;
}

MenuItem* addBarItem(Node* bar, std::string_view normal, std::string_view pressed, float lift,
                     MenuItem::Handler handler) {
    MenuItem* item = addItem(bar, normal, pressed, 0, std::move(handler));
    // Replaces the place that addItem gave. On a bar 320 wide, an item 40 wide has its middle at
    // 300, so its right edge ends flush with the bar.
    item->setPosition(Point{bar->width(), 0} + item->size().at(-0.5f, lift));
    return item;
}

MINIGAMEUI::MiniGamePopLayer* addModal(Node* overlay) {
    auto* modal = overlay->add(MINIGAMEUI::MiniGamePopLayer::create());
    // The owner of an overlay decides when it goes, so the modal must not close by itself at a
    // touch.
    modal->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToMiddle(modal, kMiniGameSizeDevice);
    return modal;
}

Sprite* popUpPanel(Node* modal, std::string_view image) {
    modal->run(fadeTo(0.3f, 150));
    Sprite* panel = addPicture(modal, image, kMiniGameSizeDevice.center());
    // The panel grows from 0.3 to full size in the same 0.3 seconds that the dimming takes.
    panel->setScale(0.3f);
    panel->run(scaleTo(0.3f, 1));
    return panel;
}

Scene* wrapped(Node* overlay, int z) {
    Scene* scene = Scene::create();
    scene->add(overlay, z);
    return scene;
}

Scene* screenOf(std::string_view background, Point side, Node* page, Node* topLayer) {
    Scene* scene = wrapped(page, 1);
    scene->add(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath(background), side));
    // With the page at 1 and this at 4, a screen can slip further layers in between, as the
    // reminder does with its panel.
    scene->add(topLayer, 4);
    return scene;
}

void click() {
    audio().playEffect("button.wav");
}

}  // namespace shell
