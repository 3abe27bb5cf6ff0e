// The ready-made actions, named so that a script reads like what it does:
//
//     gift->run(forever(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1.0f), wait(2.0f))));
//
// Times are in seconds. An action takes its starting values at its first step.
#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/render/Pictures.h"

namespace engine {

// --- Changes over time ---

/// Ends on the target bit for bit.
ActionPtr moveTo(float seconds, Point target);
ActionPtr moveBy(float seconds, Point offset);
ActionPtr jumpTo(float seconds, Point target, float height, int jumps);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float scaleX, float scaleY);
ActionPtr scaleBy(float seconds, float factor);
/// Takes the short way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
/// Always from 0 to 255.
ActionPtr fadeIn(float seconds);
/// Always from 255 to 0.
ActionPtr fadeOut(float seconds);
/// From the present opacity.
ActionPtr fadeTo(float seconds, int opacity);
/// Leaves the node as visible as it found it.
ActionPtr blink(float seconds, int times);
/// For sprites: shows each picture for `secondsEach`, and keeps the last.
ActionPtr animate(float secondsEach, const std::vector<std::string>& files);
ActionPtr animateFrames(float secondsEach, std::vector<Frame> frames);
ActionPtr wait(float seconds);

// --- Things that happen at once ---

/// The function may take the node that runs the action: `call(this, &Spa::removeElement)`.
ActionPtr call(Callback<Node*> callback);
template <class Target, class Function>
ActionPtr call(Target* target, Function function) {
    return call(Callback<Node*>{target, std::move(function)});
}
ActionPtr removeSelf();

// --- Actions made of actions ---

ActionPtr sequenceOf(std::vector<ActionPtr> actions);
/// Lasts as long as the longest.
ActionPtr allOf(std::vector<ActionPtr> actions);
ActionPtr repeat(int times, ActionPtr action);
ActionPtr forever(ActionPtr action);

/// Progress is raised to `rate` (in), to 1 / `rate` (out), or in for one half and mirrored for the other.
ActionPtr easeIn(float rate, ActionPtr action);
ActionPtr easeOut(float rate, ActionPtr action);
ActionPtr easeInOut(float rate, ActionPtr action);

template <class... Actions>
std::vector<ActionPtr> listOf(Actions... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Actions>
ActionPtr sequence(Actions... actions) {
    return sequenceOf(listOf(std::move(actions)...));
}

template <class... Actions>
ActionPtr together(Actions... actions) {
    return allOf(listOf(std::move(actions)...));
}

}  // namespace engine
