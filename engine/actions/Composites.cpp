// The actions that are made of other actions.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

/// An inner action and how far it has got. It gets its exact end once, however large the step.
class Leg {
public:
    // The duration is read once and kept, so an inner action must not change its length later. It
    // relies on action_ being declared before duration_.
    explicit Leg(ActionPtr action) : action_(std::move(action)), duration_(action_->duration()) {}

    double duration() const { return duration_; }
    void cue(Node& node) { action_->cue(node); }
    // Only clears the flags; the inner action's start() runs at the next playTo(), where it reads
    // its starting values afresh.
    void rewind() { started_ = ended_ = false; }

    /// Returns whether the action has ended.
    bool playTo(Performance& performance, double time) {
        // An ended leg is not sought again, so a callback fires once per round. A stopped one
        // reports that it has not ended, which keeps a sequence from moving on to its next leg.
        if (ended_ || performance.stopped) return ended_;
        if (!std::exchange(started_, true)) action_->start(performance.node);
        ended_ = hasElapsed(time, duration_);
        // The time can be slightly negative, because the leg before may end up to 1e-5 seconds
        // early.
        action_->seek(performance, ended_ ? duration_ : std::max(time, 0.0));
        return ended_;
    }

private:
    ActionPtr action_;
    double duration_;
    bool started_ = false;
    bool ended_ = false;
};

class Group : public Action {
public:
    explicit Group(std::vector<ActionPtr> actions) {
        for (ActionPtr& action : actions) legs_.emplace_back(std::move(action));
    }
    void start(Node&) override {
        for (Leg& leg : legs_) leg.rewind();
    }

protected:
    std::vector<Leg> legs_;
};

class OneAfterAnother : public Group {
public:
    using Group::Group;

    double duration() const override {
        double sum = 0;
        for (const Leg& leg : legs_) sum += leg.duration();
        return sum;
    }
    void cue(Node& node) override {
        // Only the first leg is cued; a later one would otherwise show its opening look while the
        // earlier legs still play.
        if (!legs_.empty()) legs_.front().cue(node);
    }
    // Each ended leg passes on the time left over. With legs of 1 and 2 seconds, time 2.5 finishes
    // the first and puts the second at 1.5. A call after a move therefore happens in the frame in
    // which the move ends.
    void seek(Performance& performance, double time) override {
        for (Leg& leg : legs_) {
            if (!leg.playTo(performance, time)) return;
            time -= leg.duration();
        }
    }
};

class AllAtOnce : public Group {
public:
    using Group::Group;

    double duration() const override {
        double longest = 0;
        for (const Leg& leg : legs_) longest = std::max(longest, leg.duration());
        return longest;
    }
    void cue(Node& node) override {
        for (Leg& leg : legs_) leg.cue(node);
    }
    void seek(Performance& performance, double time) override {
        // Shorter legs ignore further steps once they have ended. If a callback stops the run, the
        // remaining legs do nothing.
        for (Leg& leg : legs_) leg.playTo(performance, time);
    }
};

class Rounds : public Action {
public:
    Rounds(double rounds, ActionPtr action) : rounds_(rounds), leg_(std::move(action)) {}

    // The endless case is separate because infinity times a duration of 0 is NaN.
    double duration() const override { return rounds_ == kEndless ? kEndless : rounds_ * leg_.duration(); }
    void cue(Node& node) override { leg_.cue(node); }
    void start(Node&) override {
        played_ = 0;
        leg_.rewind();
    }
    void seek(Performance& performance, double time) override {
        // The first round skips the subtraction, since 0 times an endless duration would be NaN.
        const auto intoRound = [&] { return played_ == 0 ? time : time - played_ * leg_.duration(); };
        // A step may finish several rounds: with rounds of 0.5 seconds, time 1.2 completes two and
        // puts the third at 0.2. With 0 rounds nothing is played.
        while (played_ < rounds_ && leg_.playTo(performance, intoRound())) {
            ++played_;
            leg_.rewind();
            // Without this return, an endless repeat of an instant would never leave the loop. A
            // counted repeat of an instant does all its rounds in one step.
            if (rounds_ == kEndless && leg_.duration() <= 0) return;  // an instant: once a frame
        }
    }

private:
    double rounds_;
    double played_ = 0;
    Leg leg_;
};

class Eased : public Action {
public:
    Eased(std::function<double(double)> curve, ActionPtr action)
        : curve_(std::move(curve)), leg_(std::move(action)) {}

    double duration() const override { return leg_.duration(); }
    void cue(Node& node) override { leg_.cue(node); }
    void start(Node&) override { leg_.rewind(); }
    void seek(Performance& performance, double time) override {
        // At the end the time goes through uncurved, so the inner action gets its exact end, and a
        // duration of 0 is never divided by.
        leg_.playTo(performance, time >= duration() ? time : curve_(time / duration()) * duration());
    }

private:
    std::function<double(double)> curve_;
    Leg leg_;
};

}  // namespace

ActionPtr sequenceOf(std::vector<ActionPtr> actions) {
    return std::make_unique<OneAfterAnother>(std::move(actions));
}

ActionPtr allOf(std::vector<ActionPtr> actions) {
    return std::make_unique<AllAtOnce>(std::move(actions));
}

ActionPtr repeat(int times, ActionPtr action) {
    return std::make_unique<Rounds>(times, std::move(action));
}

ActionPtr forever(ActionPtr action) {
    return std::make_unique<Rounds>(kEndless, std::move(action));
}

// With a rate of 2, half of the time gives a quarter of the way: a slow beginning.
ActionPtr easeIn(float rate, ActionPtr action) {
    return std::make_unique<Eased>([rate](double t) { return std::pow(t, rate); }, std::move(action));
}

// A rate of 2 becomes the power 0.5, so a quarter of the time already gives half of the way.
ActionPtr easeOut(float rate, ActionPtr action) {
    return easeIn(1 / rate, std::move(action));
}

// With a rate of 2, progress is 0.125 at a quarter of the time and 0.875 at three quarters; the
// halves meet at 0.5.
ActionPtr easeInOut(float rate, ActionPtr action) {
    const auto curve = [rate](double t) {
        return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
    };
    return std::make_unique<Eased>(curve, std::move(action));
}

}  // namespace engine
