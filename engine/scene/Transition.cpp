/*
 * Paints one step of a scene change, either fading the old picture out over the new scene or
 * moving the new scene in from beyond one edge of the window.
 */
#include "engine/scene/Transition.h"

#include "engine/scene/Stage.h"

namespace engine {
namespace {

Point beyond(Transition::Edge edge) {
    switch (edge) {
        case Transition::Edge::left: return windowSize().at(-1, 0);
        case Transition::Edge::right: return windowSize().at(1, 0);
        case Transition::Edge::bottom: return windowSize().at(0, -1);
        case Transition::Edge::top: return windowSize().at(0, 1);
    }
    return {};
}

}  // namespace

void Transition::draw(Renderer& renderer, Node& oldPicture, Node& newScene, float progress) const {
    if (kind == Kind::crossFade) {
        newScene.render(renderer, translation({}));
        oldPicture.setFade(static_cast<int>(255 * (1 - progress)));
        oldPicture.render(renderer, translation({}));
        return;
    }
    const float wayLeft = (1 - progress) * (1 - progress);  // fast at first, gentle on arrival
    const Point offset = beyond(from) * wayLeft;
    // Halfway, a quarter of the way is left: from the right in a window 480 wide, the new scene is
    // at x 120 and, for slideIn, the old picture at -360, so their edges stay joined.
    oldPicture.render(renderer, translation(kind == Kind::slideIn ? offset - beyond(from) : Point{}));
    newScene.render(renderer, translation(offset));
}

}  // namespace engine
