// What one node has going on over time: its actions, its timers and its per-frame update.
// The game uses it through `Node`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Agenda {
public:
    enum class Repeats { no, yes };

    /// One frame for all nodes on the stage: actions, then updates, then timers.
    static void advanceAll();

    void run(Node& node, ActionPtr action, int tag);
    void stopAction(int tag);
    void stopActions();
    bool hasActions() const { return !actions_.empty(); }

    void startTimer(std::string_view name, double interval, Repeats repeats, std::function<void()> function);
    void stopTimer(std::string_view name);
    void stopTimers();

    void startUpdates();
    void stopUpdates() { updateTicket_ = 0; }

    void clear();

private:
    struct Running {
        ActionPtr action;
        Performance performance;
        int tag;
        int frames = 0;
    };
    struct Timer {
        std::string name;
        double interval;
        Repeats repeats;
        std::function<void()> function;
        double elapsed = 0;
        bool stopped = false;
    };

    static void stepActions();
    static void runUpdates();
    static void stepTimers();
    void step(const std::shared_ptr<Running>& running);
    void step(Timer& timer);

    // Shared, so that one that is stopped from inside its own callback lasts until that returns.
    std::vector<std::shared_ptr<Running>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::uint64_t updateTicket_ = 0;  // its place in the order of updates; 0 for none
};

}  // namespace engine
