/*
 * Finds nodes of the running scene by the picture they show, judges whether they can be seen or
 * touched, and gives their places in window coordinates. A Spot made from a picture takes the best
 * of the nodes that nodesShowing gathers, ranked by takesTouch and isSeen; one made from a point
 * skips the search. All of it reads the live stage, so a scene must be running, and the nodes
 * found are plain pointers that a Spot does not keep alive.
 */
#include "host/headless/SceneSearch.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "Classes/minigames/shell/MiniGameCommomBgLayer.h"

using namespace engine;

namespace host {
namespace {

/// Where a node is hidden because the top bar of a mini-game is drawn over it: all of the window above the
/// bar's lower edge, as the game reckons it. Empty where no bar is drawn after the node.
Rect coveredByBar(const Node* node) {
    const Node* scene = stage().runningScene();
    const Node* layer = node;
    while (layer->parent() && layer->parent() != scene) layer = layer->parent();
    // The scene itself, or a node outside it, ends the climb without the scene as parent.
    if (layer->parent() != scene) return {};

    const auto& layers = scene->children();
    // Starts one past the node's own layer, so a bar never covers the nodes of its own layer.
    for (auto later = std::ranges::find(layers, layer) + 1; later < layers.end(); ++later) {
        if (dynamic_cast<const MiniGameCommomBgLayer*>(later->get())) {
            const float bottom = MiniGameCommomBgLayer::bottomEdge();
            return {0, bottom, windowSize().width, windowSize().height - bottom};
        }
    }
    return {};
}

// The face repeats its button's picture. Leaving it out makes a search find the button once, as
// the node that is the button.
bool isFaceOfButton(const Node& node) {
    const Node* parent = node.parent();
    return (dynamic_cast<const MenuItem*>(parent) || dynamic_cast<const Button*>(parent)) &&
           parent->imageName() == node.imageName();
}

}  // namespace

std::string className(const Node& node) {
    // The demangler allocates its result with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free};
    const std::string name = demangled.get();
    // Looks no further than the first '<', so a:🅱️:Box<c::D> gives Box<c::D>, not D>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Point positionInWindow(const Node& node) {
    return node.parent() ? node.parent()->toWindow(node.position()) : node.position();
}

bool isSeen(const Node* node) {
    if (!node->isInSight() || node->opacity() <= 0) return false;
    const Rect inWindow = overlap(node->boxInWindow(), Rect::of(windowSize()));
    if (inWindow.empty()) return false;
    const Rect covered = coveredByBar(node);
    // The lower edge decides: with the bar's edge at 430, a box from 400 to 450 is seen and one
    // from 430 up is not.
    return covered.empty() || inWindow.y < covered.y;
}

bool takesTouch(const Node* node) {
    const auto* touchable = dynamic_cast<const Touchable*>(node);
    return touchable && touchable->wouldTakeTouch();
}

std::vector<Node*> nodesShowing(std::string_view picture) {
    std::vector<Node*> nodes;
    stage().forEachNode([&](Node& node) {
        if (node.imageName() == picture && !isFaceOfButton(node)) nodes.push_back(&node);
    });
    return nodes;
}

Node* bestNodeShowing(std::string_view picture) {
    const auto nodes = nodesShowing(picture);
    // Touch outweighs sight: a touchable node out of sight scores 2, a visible one that takes no
    // touch 1. Among equals the first found wins.
    const auto merit = [](const Node* node) { return 2 * takesTouch(node) + isSeen(node); };
    return nodes.empty() ? nullptr : *std::ranges::max_element(nodes, {}, merit);
}

std::string sceneSummary() {
    std::vector<std::string> layers;
    for (const Node* layer : stage().runningScene()->children()) layers.push_back(className(*layer));
    return fmt::format("a scene of [{}]", fmt::join(layers, ", "));
}

Spot::Spot(const Node* node) : node_(const_cast<Node*>(node)) {
    if (!node) throw std::runtime_error("there is no such node in " + sceneSummary());
}

Spot::Spot(std::string_view picture) : node_(bestNodeShowing(picture)) {
    if (!node_) throw std::runtime_error(fmt::format("nothing shows {} in {}", picture, sceneSummary()));
}

Node* Spot::node() const {
    if (!node_) throw std::logic_error("a point is not a node");
    return node_;
}

Point Spot::center() const {
    // Worked out at each call, so it follows a node that has moved since.
    return node_ ? node_->toWindow(node_->size().center()) : point_;
}

Point Spot::grip(Point fraction) const {
    if (!node_) return point_;
    const auto* touchable = dynamic_cast<const Touchable*>(node_);
    const Rect area = touchable ? touchable->hitRect() : node_->contentRect();
    return node_->toWindow(area.origin() + area.size().at(fraction.x, fraction.y));
}

}  // namespace host
