/*
 * Turns the scene tree into a flat list of sights and hands such lists out late. Name patterns
 * pick sights from a list, and finding the same name in two lists tells how far a picture moved.
 * Reaction queues one list per call, so its delay only holds if it is asked once a frame.
 */
#include "tests/support/bots/Bot.h"

#include <fnmatch.h>

View View::ofScreen() {
    View view;
    stage().forEachNode([&](Node& node) {
        const std::string_view name = node.imageName();
        if (name.empty() || !dynamic_cast<Sprite*>(&node) || !host::isSeen(&node)) return;
        view.sights.push_back(
            {std::string{name.substr(name.rfind('/') + 1)}, node.boxInWindow(), node.opacity()});
    });
    return view;
}

std::vector<Sight> View::all(const char* pattern) const {
    std::vector<Sight> matches;
    std::ranges::copy_if(sights, std::back_inserter(matches),
                         [&](const Sight& sight) { return fnmatch(pattern, sight.picture.c_str(), 0) == 0; });
    return matches;
}

std::optional<Sight> View::first(const char* pattern) const {
    const auto matches = all(pattern);
    return matches.empty() ? std::nullopt : std::optional{matches.front()};
}

std::optional<Point> View::stepTo(const Sight& later) const {
    // A namesake 12 points or more away counts as a different picture, so the result can stay
    // empty.
    constexpr float kLongestStep = 12;
    std::optional<Point> shortest;
    for (const Sight& sight : all(later.picture.c_str())) {
        const Point step = later.center() - sight.center();
        if (glm::length(step) < (shortest ? glm::length(*shortest) : kLongestStep)) shortest = step;
    }
    return shortest;
}

View Reaction::look() {
    views.push_back(View::ofScreen());
    // The 16th call is the first to return a real view, the one taken 15 calls earlier.
    if (views.size() <= kReactionFrames) return {};
    View oldest = std::move(views.front());
    views.pop_front();
    return oldest;
}
