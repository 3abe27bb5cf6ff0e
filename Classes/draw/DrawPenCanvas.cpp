/*
 * Turns finger moves into rows of sprites painted into a texture. setBrush prepares the sprites,
 * the touch handlers decide which finger may draw and where its line begins, and drawLine spaces
 * the sprites along the way. Outer lines go straight into renderTexture, inner ones wait in
 * auxRenderTexture until finishLines lays them on top. All fingers share lastPoint, so a change of
 * finger drops it.
 */
#include "Classes/draw/DrawPenCanvas.h"

#include "Classes/draw/ResourcesLoader.h"

namespace PalvokDraw {
namespace {

enum DabPicture { kRoundDab = 1, kChalkDab, kGlowDab, kMarkerDab };

constexpr int kGlowOpacity = 8;  // it builds up where dabs overlap
constexpr float kChalkDabsPerWidth = 2.5f;

}  // namespace

bool DrawPenCanvas::init(int width, int height) {
    setSize({static_cast<float>(width), static_cast<float>(height)});
    renderTexture = add(RenderTexture::create(size()));
    auxRenderTexture = add(RenderTexture::create(size()));
    renderTexture->setPosition(size().center());
    auxRenderTexture->setPosition(size().center());
    // The touch handlers use the brush without a test for null, so one is in place before touches
    // are watched.
    setBrush(make<NormalPen>(Color{166, 166, 166}));
    watchTouches();
    return true;
}

void DrawPenCanvas::setStartNode(Node* node, Point at) {
    if (!node) return;
    node->setPosition(at);
    renderTexture->paint({node});
}

Sprite* DrawPenCanvas::makeDab(int picture, Color color) const {
    Sprite* dab = Sprite::create(fmt::format("DrawResources/brush/pen_brush_{}.png", picture));
    dab->setColor(color);
    dab->setScale(brush->getScale());
    return dab;
}

// A brush that is already set is passed over, so a new scale or colour on the same object does not
// reach the dabs. The type picks the cast, and must therefore match the object's class.
void DrawPenCanvas::setBrush(Brush* newBrush) {
    if (newBrush == brush) return;
    // makeDab reads the scale from this member, so it changes before any dab is made.
    brush = newBrush;
    // Pens with one line leave it null; otherwise the last pen's inner line would go on.
    innerDab = nullptr;
    switch (brush->getBrushType()) {
        case kNormalPen: dabs = {makeDab(kRoundDab, static_cast<NormalPen*>(newBrush)->color)}; break;
        case kChalkPen: dabs = {makeDab(kChalkDab, static_cast<ChalkPen*>(newBrush)->color)}; break;
        case kRandomColorPen: dabs = {makeDab(kRoundDab)}; break;
        case kLightPen: {
            const auto* pen = static_cast<LightPen*>(newBrush);
            dabs = {makeDab(kMarkerDab, pen->mainColor), makeDab(kGlowDab, pen->shadowColor)};
            dabs.back()->setOpacity(kGlowOpacity);
            innerDab = makeDab(kRoundDab, pen->centerColor);
            break;
        }
        case kDoubleColorPen: {
            const auto* pen = static_cast<DoubleColorPen*>(newBrush);
            dabs = {makeDab(kRoundDab, pen->outsideColor)};
            // At a scale of 0.5 the outer dab is drawn at 1 and the inner at 0.5, so a rim shows
            // on both sides.
            dabs.back()->setScale(2 * brush->getScale());
            innerDab = makeDab(kRoundDab, pen->insideColor);
            break;
        }
        case kStamp:
            dabs = {Sprite::createFromFrame(static_cast<Stamp*>(newBrush)->fileName)};
            dabs.back()->setScale(brush->getScale());
            break;
        case kEraser:
            dabs = {makeDab(kRoundDab)};
            dabs.back()->setBlend(kBlendErase);
            break;
    }
}

void DrawPenCanvas::touchesBegan(Touches touches) {
    const Touch& touch = touches.front();
    paintingFingers.erase(touch.id);
    // What lies under the bar shows only later, on the display and in its pictures.
    if (touch.location.y >= uncoveredHeight) return;
    paintingFingers.insert(touch.id);
    lastFinger = touch.id;
    touchBeganAtPoint(touch.location);
}

void DrawPenCanvas::touchesMoved(Touches touches) {
    const Touch& touch = touches.front();
    // A stamp prints once, where the finger comes down.
    if (brush->getBrushType() == kStamp || !paintingFingers.contains(touch.id)) return;
    // A second finger draws a line of its own, or the two would scribble to and fro between them.
    if (std::exchange(lastFinger, touch.id) != touch.id) lastPoint.reset();
    touchMovedAtPoint(lastPoint.value_or(touch.previous), touch.location);
}

void DrawPenCanvas::touchesEnded(Touches touches) {
    // Lifting one finger also lays down the inner line of another that still draws; that one's
    // next move starts from its own previous place.
    if (paintingFingers.erase(touches.front().id)) finishLines();
}

void DrawPenCanvas::endStrokes() {
    paintingFingers.clear();
    finishLines();
}

void DrawPenCanvas::finishLines() {
    renderTexture->paint({auxRenderTexture});
    auxRenderTexture->clear();
    lastPoint.reset();
}

void DrawPenCanvas::touchBeganAtPoint(Point point) {
    // A tap is a line without length, for which drawLine still lays one dab.
    touchMovedAtPoint(point, point);
}

void DrawPenCanvas::touchMovedAtPoint(Point from, Point to) {
    if (brush->getBrushType() == kRandomColorPen) dabs.front()->setColor(resources().randomColor());
    {
        const RenderTexture::Pass pass{renderTexture};
        for (Sprite* dab : dabs) drawLine(pass, from, to, dab);
    }
    if (innerDab) drawLine(RenderTexture::Pass{auxRenderTexture}, from, to, innerDab);
    lastPoint = to;
}

/// A dab for each point of the way, but not at its end: the next line starts there.
void DrawPenCanvas::drawLine(const RenderTexture::Pass& pass, Point from, Point to, Sprite* dab) const {
    const bool grainy = brush->getBrushType() == kChalkPen;
    // A chalk dab 20 wide gives 20 / 2.5 = 8 points from dab to dab. Tiny ones are held at 1,
    // since a step of 0 would never end the loop.
    const int step =
        grainy ? std::max(1, static_cast<int>(dab->width() * dab->scale() / kChalkDabsPerWidth)) : 1;
    // At least 1, so that a tap passes the loop's test once and does not divide by 0. On a way
    // from x = 0 to 10, a step of 1 puts dabs on 0 to 9.
    const float length = std::max(glm::distance(from, to), 1.0f);
    for (int along = 0; along + 1 <= length; along += step) {
        dab->setPosition(glm::mix(from, to, along / length));
        if (grainy) dab->setRotation(static_cast<float>(chance::next48()));
        pass.draw(dab);
    }
}

}  // namespace PalvokDraw
