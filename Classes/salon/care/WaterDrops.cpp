/*
 * Scatters five drop sprites around a centre and finds them again by their consecutive tags, so
 * that no list of them has to be kept.
 */
#include "Classes/salon/care/WaterDrops.h"

#include "Classes/salon/care/GetRandom.h"

namespace {
constexpr std::array<Point, 5> kDirections{{{-1, -1}, {-1, -1}, {-1, 1}, {1, 1}, {1, 1}}};
constexpr int kNearest = 10;
constexpr int kNearestUp = 40;
constexpr int kDropZ = 17;
}  // namespace

void scatterWaterDrops(Node* layer, const DropScatter& scatter) {
    int tag = kWaterDropTagBase;
    for (Point direction : kDirections) {
        const int dx = getRandom(kNearest, scatter.reach);
        const int dy =
            direction.y > 0 ? getRandom(kNearestUp, scatter.reachUp) : getRandom(kNearest, scatter.reach);
        Sprite* drop = layer->add(Sprite::create(scatter.picture), kDropZ, tag++);
        // With direction {-1, 1}, dx 20, dy 50 and spread 2, the drop lands 40 points left of the
        // centre and 100 above it.
        drop->setPosition(scatter.center + direction * Point(dx, dy) * scatter.spread);
        drop->setOpacity(0);
        drop->run(together(fadeIn(1.0f), moveBy(1.0f, {0, -6})));
    }
}

std::vector<Node*> waterDropsOn(const Node* layer) {
    std::vector<Node*> drops;
    for (int i = 0; i < std::ssize(kDirections); ++i) {
        // A drop that is gone leaves a gap in the tags, so the search goes on past it.
        if (Node* drop = layer->childWithTag(kWaterDropTagBase + i)) drops.push_back(drop);
    }
    return drops;
}
