#include "Classes/toolkit/support/download/QBThread.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

namespace QBSupports {
namespace {

// Outlasts the crew, so that a number is not given twice even when the game is launched afresh.
QBThread::WorkerId lastId = 0;

}  // namespace

/// Every worker that is out, so that none outlives the game.
class QBThread::Crew {
public:
    struct Member {
        Ref<QBThread> owner;
        std::function<void()> hurry;
    };

    /// Only a shut-down waits for workers, and it hurries them first.
    ~Crew() {
        for (const auto& [id, member] : out) member.hurry();
        std::unique_lock lock{mutex_};
        allEnded_.wait(lock, [this] { return running_ == 0; });
    }

    void joins() {
        const std::lock_guard lock{mutex_};
        ++running_;
    }

    /// A worker's last touch of anything of the game's.
    void leaves() {
        const std::lock_guard lock{mutex_};
        --running_;
        allEnded_.notify_all();
    }

    /// Touched on the frame thread only.
    std::map<WorkerId, Member> out;

private:
    std::mutex mutex_;
    std::condition_variable allEnded_;
    int running_ = 0;
};

QBThread::WorkerId QBThread::startWorker(std::function<void(WorkerId)> work, std::function<void()> hurry) {
    Crew& crew = service<Crew>();
    const WorkerId id = ++lastId;
    crew.joins();
    try {
        std::thread{[&crew, id, work = std::move(work)]() mutable {
            work(id);
            work = nullptr;
            // The frame thread runs this only after startWorker has put the worker on the list.
            postToFrameThread([id] { service<Crew>().out.erase(id); });
            crew.leaves();
        }}.detach();
    } catch (const std::system_error&) {
        crew.leaves();
        return 0;
    }
    crew.out[id] = {this, std::move(hurry)};
    return id;
}

}  // namespace QBSupports
