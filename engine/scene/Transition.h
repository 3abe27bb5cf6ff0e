// How one scene gives way to the next.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Renderer;
class Node;

struct Transition {
    enum class Kind { cut, crossFade, moveIn, slideIn };
    enum class Edge { left, right, bottom, top };

    static Transition crossFade(float seconds) { return {Kind::crossFade, seconds}; }
    /// The new scene comes in from an edge, over the old one.
    static Transition moveIn(Edge from, float seconds) { return {Kind::moveIn, seconds, from}; }
    /// The new scene comes in from an edge and pushes the old one out.
    static Transition slideIn(Edge from, float seconds) { return {Kind::slideIn, seconds, from}; }

    /// Draws the two at `progress`, 0 to 1. The old scene is a still picture by then.
    void draw(Renderer& renderer, Node& oldPicture, Node& newScene, float progress) const;

    Kind kind = Kind::cut;
    float seconds = 0;
    Edge from = Edge::left;
};

}  // namespace engine
