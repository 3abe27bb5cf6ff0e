// The surface that a finger paints on, with dabs of the brush along its path. Its lower left corner
// must lie at the window's.
#pragma once

#include <limits>
#include <optional>
#include <set>

#include "Classes/draw/Brush.h"

namespace PalvokDraw {

class DrawPenCanvas : public Sprite {
public:
    static DrawPenCanvas* create(int width, int height) { return build<DrawPenCanvas>(width, height); }
    bool init(int width, int height);

    /// Paints an earlier doodle into the canvas, with its middle at `at`. Null is passed over.
    void setStartNode(Node* node, Point at);
    Brush* getBrush() const { return brush; }
    void setBrush(Brush* newBrush);
    /// Above this the canvas lies under the screen's bar, and a finger that comes down there paints nothing.
    void setUncoveredHeight(float height) { uncoveredHeight = height; }
    /// Finishes the lines being drawn, as if their fingers had lifted; those fingers paint no more.
    void endStrokes();

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    Sprite* makeDab(int picture, Color color = kWhite) const;
    void touchBeganAtPoint(Point point);
    void touchMovedAtPoint(Point from, Point to);
    /// Lays the inner lines onto the picture; the next move starts a line of its own.
    void finishLines();
    void drawLine(const RenderTexture::Pass& pass, Point from, Point to, Sprite* dab) const;

    Ref<Brush> brush;
    std::vector<Ref<Sprite>> dabs;  // made once for a brush, and moved from place to place
    Ref<Sprite> innerDab;           // of the pens with two lines

    Ref<RenderTexture> renderTexture;
    /// Holds the inner line while the finger is down, or the next outer dab would cover it.
    Ref<RenderTexture> auxRenderTexture;
    std::optional<Point> lastPoint;
    int lastFinger = 0;
    std::set<int> paintingFingers;  // those that came down where the canvas shows
    float uncoveredHeight = std::numeric_limits<float>::infinity();
};

}  // namespace PalvokDraw
