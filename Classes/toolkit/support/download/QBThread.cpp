#include "Classes/toolkit/support/download/QBThread.h"

#include <map>
#include <system_error>

namespace QBSupports {

/// Every worker that is out, so that none outlives the game.
class QBThread::Crew {
public:
    struct Member {
        Ref<QBThread> owner;
        std::function<void()> hurry;
    };

    ~Crew() {
        for (const auto& [id, member] : out) member.hurry();
        for (const auto& [id, member] : out) member.owner->threadId.join();
    }

    std::map<const QBThread*, Member> out;
};

bool QBThread::startWorker(std::function<void()> work, std::function<void()> hurry) {
    awaitWorker();
    try {
        threadId = std::thread{[self = Weak<QBThread>{this}, work = std::move(work)] {
            work();
            postToFrameThread([self, id = std::this_thread::get_id()] {
                if (self && self->threadId.get_id() == id) self->awaitWorker();
            });
        }};
    } catch (const std::system_error&) {
        return false;
    }
    service<Crew>().out[this] = {this, std::move(hurry)};
    return true;
}

void QBThread::awaitWorker() {
    if (!threadId.joinable()) return;
    threadId.join();
    service<Crew>().out.erase(this);
}

}  // namespace QBSupports
