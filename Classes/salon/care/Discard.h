// For the hints and crumbs that come and go in the spas, each remembered by a pointer while it is there.
#pragma once

#include <utility>

/// Takes the node, if there is one, out of the scene, and forgets it.
template <class T>
void discard(T*& node) {
    if (node) std::exchange(node, nullptr)->removeFromParent();
}
