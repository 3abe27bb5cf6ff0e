// Reading the running scene: how the player and salon-drive find nodes and say where they are.
#pragma once

#include "engine/Engine.h"

namespace host {

/// Without its namespace.
std::string className(const engine::Node& node);
engine::Point positionInWindow(const engine::Node& node);
bool isSeen(const engine::Node* node);
bool takesTouch(const engine::Node* node);

std::vector<engine::Node*> nodesShowing(std::string_view picture);
engine::Node* bestNodeShowing(std::string_view picture);

/// The classes of the running scene's layers, to say in a message where the game was.
std::string sceneSummary();

/// Somewhere on the screen: a picture's name, a node, or a point of the window.
class Spot {
public:
    /// These throw when there is no such node.
    Spot(const engine::Node* node);
    Spot(std::string_view picture);
    Spot(const char* picture) : Spot(std::string_view{picture}) {}
    Spot(const std::string& picture) : Spot(std::string_view{picture}) {}
    template <class T>
    Spot(const engine::Ref<T>& node) : Spot(node.get()) {}
    Spot(engine::Point point) : point_(point) {}
    Spot(double x, double y) : point_(x, y) {}

    bool isNode() const { return node_; }
    engine::Node* node() const;
    engine::Point center() const;
    /// Where a finger goes: at these fractions of the area in which the node takes touches.
    engine::Point grip(engine::Point fraction = {0.5f, 0.5f}) const;

private:
    engine::Node* node_ = nullptr;
    engine::Point point_{};
};

}  // namespace host
