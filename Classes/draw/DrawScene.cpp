#include "Classes/draw/DrawScene.h"

#include "Classes/draw/ResourcesLoader.h"
#include "Classes/frame/RXAD.h"
#include "Classes/frame/RXLoadingIndicator.h"

namespace PalvokDraw {
namespace {

constexpr float adStripHeight = 50 * RXConstant::s_scale;
constexpr float topBarHeight = 57 * RXConstant::s_scale;
/// How much lower than on the display the lent picture lies here, and every stroke with it. Below the bar
/// there is room for all of the picture but a band along its top, where the display has its buttons, and
/// one along its foot, where it has the done button; between them lies what the child made, at every shape.
constexpr float pictureDrop = adStripHeight + topBarHeight / 2;
constexpr float eraserScale = 3;

constexpr std::array kSheets{"DrawResources/ui/common.plist", "DrawResources/ui/draw.plist",
                             "DrawResources/stamp/stamp.plist"};

}  // namespace

Scene* DrawScene::scene(DrawSceneDelegate* delegate) {
    Scene* scene = Scene::create();
    scene->add(create(delegate));
    return scene;
}

DrawScene* DrawScene::create(DrawSceneDelegate* delegate) {
    RXLoadingIndicator::showLoadingIndicator();
    auto* screen = make<DrawScene>();
    return screen->initWithDelegate(delegate) ? screen : nullptr;
}

bool DrawScene::initWithDelegate(DrawSceneDelegate* delegate) {
    drawDelegate = delegate;
    RXAD::showAD(true);
    RXAD::logFlurryTimedEvent("DrawScene");
    watchKeys();
    for (const char* sheet : kSheets) pictures().loadSheet(sheet);

    Node* adStrip = add(ColorLayer::create({128, 128, 128}, 255, {width(), adStripHeight}), 3);
    adStrip->setY(height() - adStripHeight);
    // The band that tops the other screens covers the strip's grey, so the screen does not look unfinished.
    Sprite* band = adStrip->add(Sprite::create("ui_ad.png"));
    band->setAnchor({0, 0});
    band->setScale(adStrip->width() / band->width(), adStrip->height() / band->height());
    loadTopBar();
    loadBackground();
    loadCanvas();
    loadBursh();
    RXLoadingIndicator::hideLoadingIndicator();
    return true;
}

DrawScene::~DrawScene() {
    for (const char* sheet : kSheets) pictures().unloadSheet(sheet);
    pictures().purgeUnused();
}

void DrawScene::loadTopBar() {
    drawTopBar = add(DrawTopBar::create(width(), topBarHeight), 3);
    drawTopBar->setY(height() - adStripHeight - topBarHeight);
    loadTopbarPenButton();
    loadTopbarStampButton();
    drawTopBar->getBackButton()->on(Control::Event::touchUpInside,
                                    {this, &DrawScene::backButtonPressedCallback});
    drawTopBar->getEraserButton()->on(Control::Event::touchUpInside,
                                      {this, &DrawScene::eraserButtonPressedCallback});
}

void DrawScene::loadBackground() {
    backgroundNode = add(drawDelegate->backgroundNode(this), 1);
    if (backgroundNode) backgroundNode->setPosition({width() / 2, height() / 2 - pictureDrop});
}

void DrawScene::loadCanvas() {
    drawPenCanvas =
        add(DrawPenCanvas::create(static_cast<int>(width()), static_cast<int>(height() - topBarHeight)), 2);
    drawPenCanvas->setPosition(drawPenCanvas->size().center());
    drawPenCanvas->setUncoveredHeight(drawTopBar->y());

    Node* earlier = drawDelegate->coverDoodleNode(this);
    if (earlier) earlier->removeFromParent();
    drawPenCanvas->setStartNode(earlier, doodleSize().center() - Point{0, pictureDrop});
}

// The doodle is as large as the window, and the display shows it in the middle. So the strokes move up by
// as much as the lent picture was moved down, and stay on what they were drawn on.
RenderTexture* DrawScene::saveCanvas() {
    auto* doodle = RenderTexture::create(doodleSize());
    drawPenCanvas->setPosition(drawPenCanvas->position() + Point{0, pictureDrop});
    doodle->paint({drawPenCanvas});
    return doodle;
}

Size DrawScene::doodleSize() const {
    return {std::trunc(width()), std::trunc(height())};
}

void DrawScene::loadTopbarPenButton() {
    drawTopBar->setSelectedButtonType(selectedButtonType);
    drawTopBar->setPenTypeSelectedIndex(pen.penType);
    // The colour pen has no colour of its own, so the bar keeps the one it had.
    if (PenChoice::hasColor(pen.penType)) drawTopBar->setPenColorSelectedIndex(pen.colorIndexOf(pen.penType));
    drawTopBar->reloadPenButton();
    drawTopBar->getPenButton()->on(Control::Event::touchUpInside,
                                   {this, &DrawScene::penButtonPressedCallback});
}

void DrawScene::loadTopbarStampButton() {
    drawTopBar->setStampSelectedIndex(stampIndex);
    drawTopBar->reloadStampButton();
    drawTopBar->getStampButton()->on(Control::Event::touchUpInside,
                                     {this, &DrawScene::stampButtonPressedCallback});
}

void DrawScene::loadBursh() {
    if (selectedButtonType == DrawTopBar::kPenButton) return drawPenCanvas->setBrush(pen.makeBrush());
    if (selectedButtonType == DrawTopBar::kStampButton) {
        return drawPenCanvas->setBrush(make<Stamp>(resources().getStampFiles()[stampIndex].fileName));
    }
    Brush* eraser = make<Eraser>();
    eraser->setScale(eraserScale);
    drawPenCanvas->setBrush(eraser);
}

void DrawScene::select(DrawTopBar::SelectedButtonType tool) {
    selectedButtonType = tool;
    drawTopBar->setSelectedButtonType(tool);
}

// In these three, a picker may be open already: two fingers can hold two buttons at once.

void DrawScene::penButtonPressedCallback() {
    if (popLayer) return;
    select(DrawTopBar::kPenButton);
    DrawPensMenu* picker = DrawPensMenu::create();
    picker->setCloseSelector({this, &DrawScene::pensMenuClosedCallback});
    picker->setPenStyleChangedSelector({this, &DrawScene::pensMenuPenStypeChangedCallback});
    picker->setDataControl(pen);
    openPicker(picker);
}

void DrawScene::stampButtonPressedCallback() {
    if (popLayer) return;
    select(DrawTopBar::kStampButton);
    DrawStampsMenu* picker = DrawStampsMenu::create();
    picker->setCloseSelector({this, &DrawScene::stampsMenuClosedCallback});
    picker->setStampChangedSelector({this, &DrawScene::stampsMenuPenStypeChangedCallback});
    picker->setSelectedIndex(stampIndex);
    openPicker(picker);
}

void DrawScene::eraserButtonPressedCallback() {
    if (popLayer) return;
    select(DrawTopBar::kEraserButton);
    loadBursh();
}

void DrawScene::openPicker(PickerPanel* picker) {
    // The picker hides the canvas, so a finger that is drawing would paint unseen.
    drawPenCanvas->endStrokes();
    LWDropDownPopLayer* layer = LWDropDownPopLayer::create(width(), height());
    layer->setSubNode(picker);
    layer->setWillHideTarget({this, &DrawScene::hidePopLayerCallback});
    popLayer = add(layer, 9999);
    layer->show(true);
}

void DrawScene::closePicker(PickerPanel* picker) {
    static_cast<LWPopLayer*>(picker->parent())->hide(true, true);
    loadBursh();
}

void DrawScene::pensMenuPenStypeChangedCallback(DrawPensMenu* picker) {
    pen = picker->dataControl;
    loadTopbarPenButton();
}

void DrawScene::pensMenuClosedCallback(PickerPanel* picker) {
    pen = static_cast<DrawPensMenu*>(picker)->dataControl;
    closePicker(picker);
}

void DrawScene::stampsMenuPenStypeChangedCallback(DrawStampsMenu* picker) {
    stampIndex = picker->getSelectedIndex();
    loadTopbarStampButton();
}

void DrawScene::backKeyPressed() {
    if (!popLayer) backButtonPressedCallback();
}

// No input arrives between the pop and the next frame, so this cannot run twice.
void DrawScene::backButtonPressedCallback() {
    RenderTexture* doodle = saveCanvas();
    RXAD::endFlurryTimedEvent("DrawScene");
    RXAD::showAD(false);
    if (drawDelegate) drawDelegate->didDoodleFinish(backgroundNode, doodle);
    stage().pop();
}

}  // namespace PalvokDraw
