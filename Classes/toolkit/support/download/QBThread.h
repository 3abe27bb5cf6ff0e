// An object with worker threads of its own, which keep it alive. HTTP requests are built on it.
#pragma once

#include <cstdint>
#include <functional>

#include "Classes/Prelude.h"

namespace QBSupports {

/// Owners are only ever counted on the frame thread: the worker's hold is taken and dropped there.
class QBThread : public Object {
public:
    /// Tells a worker from every other that has ever run. A thread's own id comes back once the thread
    /// has ended, so it cannot say whether a worker is still the one that was started.
    using WorkerId = std::uint64_t;

protected:
    /// Runs `work` on a new thread, given the worker's number, and returns that number; 0 when no thread
    /// can be had. Nothing waits for the thread while the game runs: its hold on this object is let go on
    /// the frame thread once it has ended. `hurry` asks the work to end soon, if the game shuts down.
    WorkerId startWorker(std::function<void(WorkerId)> work, std::function<void()> hurry);

private:
    class Crew;
};

}  // namespace QBSupports
