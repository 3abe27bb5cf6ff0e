// An object with a worker thread of its own, which keeps it alive. HTTP requests are built on it.
#pragma once

#include <functional>
#include <thread>

#include "Classes/Prelude.h"

namespace QBSupports {

/// Owners are only ever counted on the frame thread: the worker's hold is taken and dropped there.
class QBThread : public Object {
protected:
    /// False when no thread can be had. `hurry` asks the work to end soon, if the game shuts down.
    bool startWorker(std::function<void()> work, std::function<void()> hurry);
    /// Blocks until an earlier worker, if there is one, has ended.
    void awaitWorker();

private:
    class Crew;

    std::thread threadId;
};

}  // namespace QBSupports
