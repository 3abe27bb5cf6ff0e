// The nine letters on the promotion button. They stand in a row or on an arc and pop one after another.
#pragma once

#include "Classes/Prelude.h"

class QBvextuSprite : public Node {
public:
    /// A radius of 0 gives a straight row.
    static QBvextuSprite* create(float offsetAlpha, float radius, float animStartDelay);

    // The setters do not move letters that are already there.
    float getRadius() const { return radius; }
    void setRadius(float points) { radius = points; }
    float getOffsetAlpha() const { return offsetAlpha; }
    void setOffsetAlpha(float offset) { offsetAlpha = offset; }
    float getAnimStartDelay() const { return animStartDelay; }
    void setAnimStartDelay(float seconds) { animStartDelay = seconds; }

private:
    void initSprite();
    void placeInARow(float length);
    void placeOnAnArc(float length);

    std::vector<Ref<Sprite>> letters;
    float radius = 0;
    float offsetAlpha = 0;
    float animStartDelay = 0;
};
