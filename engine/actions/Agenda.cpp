/*
 * Moves the nodes on the stage forward by one fixed frame and keeps each node's list of work.
 * Apart from an action's cue, run(), startTimer() and startUpdates() only file work, which
 * advanceAll() later steps. Stopping an action or a timer both flags its entry and takes it off
 * the list, because a phase under way may still hold the entry.
 */
#include "engine/actions/Agenda.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace engine {
namespace {

// Shared by all nodes and raised before use, so the first ticket is 1 and 0 stays free to mean "no
// updates".
std::uint64_t lastUpdateTicket = 0;

}  // namespace

// Each phase lists its work before it starts, so whatever a callback sets going waits for its turn
// in the next frame, and whatever it ends or takes off the stage is passed over.
void Agenda::advanceAll() {
    stepActions();
    runUpdates();
    stepTimers();
}

void Agenda::stepActions() {
    std::vector<std::shared_ptr<Running>> due;
    stage().forEachNode([&](Node& node) {
        due.insert(due.end(), node.agenda_.actions_.begin(), node.agenda_.actions_.end());
    });
    for (const auto& running : due) {
        Node& node = running->performance.node;
        if (!running->performance.stopped && node.isOnStage()) node.agenda_.step(running);
    }
}

void Agenda::runUpdates() {
    std::vector<std::pair<std::uint64_t, Node*>> due;
    stage().forEachNode([&](Node& node) {
        if (node.agenda_.updateTicket_ != 0) due.emplace_back(node.agenda_.updateTicket_, &node);
    });
    // Updates run in the order in which the nodes asked for them, not in the order of the tree.
    std::ranges::sort(due);
    for (const auto& [ticket, node] : due) {
        // A node that stopped and restarted its updates during this phase has a new ticket, so it
        // waits for the next frame.
        if (node->agenda_.updateTicket_ == ticket && node->isOnStage()) node->update();
    }
}

void Agenda::stepTimers() {
    std::vector<std::pair<Node*, std::shared_ptr<Timer>>> due;
    stage().forEachNode([&](Node& node) {
        for (const auto& timer : node.agenda_.timers_) due.emplace_back(&node, timer);
    });
    for (const auto& [node, timer] : due) {
        if (node->isOnStage()) node->agenda_.step(*timer);
    }
}

void Agenda::step(const std::shared_ptr<Running>& running) {
    Action& action = *running->action;
    // The count is raised before the time is worked out, so the first seek is already one frame
    // in. An action of no length starts and ends in this one step.
    if (running->frames++ == 0) action.start(running->performance.node);
    const double time = running->frames * kFrameSeconds;
    const bool ends = hasElapsed(time, action.duration());
    action.seek(running->performance, ends ? action.duration() : time);
    // Looks the entry up again by identity, since a callback in seek() may have changed the list
    // or already removed it.
    if (ends) std::erase(actions_, running);
}

void Agenda::step(Timer& timer) {
    timer.elapsed += kFrameSeconds;
    // An interval shorter than a frame gets several calls in one step: if 2.5 intervals have built
    // up, the function runs twice and half an interval is kept. A function that stops its own
    // timer ends the loop.
    while (!timer.stopped && hasElapsed(timer.elapsed, timer.interval)) {
        // What is left over counts towards the next call, unless it is only a rounding error.
        timer.elapsed = hasElapsed(timer.interval, timer.elapsed) ? 0 : timer.elapsed - timer.interval;
        // Taken off before the call, so that the function can start a new timer under the same
        // name. Otherwise startTimer() would find this entry and only change its interval.
        if (timer.repeats == Repeats::no) stopTimer(timer.name);
        timer.function();
    }
}

void Agenda::run(Node& node, ActionPtr action, int tag) {
    if (!action) return;
    action->cue(node);
    actions_.push_back(std::make_shared<Running>(std::move(action), Performance{node}, tag));
}

void Agenda::stopAction(int tag) {
    for (const auto& running : actions_) running->performance.stopped = running->tag == tag;
    std::erase_if(actions_, [](const auto& running) { return running->performance.stopped; });
}

void Agenda::stopActions() {
    for (const auto& running : actions_) running->performance.stopped = true;
    actions_.clear();
}

void Agenda::startTimer(std::string_view name, double interval, Repeats repeats,
                        std::function<void()> function) {
    // Zero would keep the loop in step() going for ever. The negated test catches NaN as well.
    if (!(interval >= 1e-4)) interval = kFrameSeconds;  // "no interval" means every frame
    const auto timer = std::ranges::find(timers_, name, &Timer::name);
    // For a name already in use only the interval changes: the time built up, the repeat mode and
    // the old function all stay.
    if (timer != timers_.end()) {
        (*timer)->interval = interval;
    } else {
        timers_.push_back(std::make_shared<Timer>(std::string{name}, interval, repeats, std::move(function)));
    }
}

void Agenda::stopTimer(std::string_view name) {
    const auto timer = std::ranges::find(timers_, name, &Timer::name);
    if (timer == timers_.end()) return;
    (*timer)->stopped = true;
    timers_.erase(timer);
}

void Agenda::stopTimers() {
    for (const auto& timer : timers_) timer->stopped = true;
    timers_.clear();
}

void Agenda::startUpdates() {
    // Asking again while updates are on keeps the node's place in the order.
    if (updateTicket_ == 0) updateTicket_ = ++lastUpdateTicket;
}

void Agenda::clear() {
    stopActions();
    stopTimers();
    stopUpdates();
}

}  // namespace engine
