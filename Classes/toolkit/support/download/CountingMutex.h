// A recursive mutex that knows how many times its holder has taken it, so that a thread can let go of it
// wholly while it waits for another that needs it, and take it back as it was afterwards.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace QBSupports {

class CountingMutex {
public:
    void lock() {
        mutex_.lock();
        if (levels_++ == 0) holder_ = std::this_thread::get_id();
    }
    void unlock() {
        if (--levels_ == 0) holder_ = std::thread::id{};
        mutex_.unlock();
    }

    /// Lets go of every level that this thread holds, none when it holds none, and says how many those were.
    int unlockAll() {
        if (holder_ != std::this_thread::get_id()) return 0;
        const int levels = levels_;
        for (int level = 0; level < levels; ++level) unlock();
        return levels;
    }
    /// Takes back what unlockAll let go of.
    void relock(int levels) {
        for (int level = 0; level < levels; ++level) lock();
    }

private:
    std::recursive_mutex mutex_;
    /// Only the holder reads and changes the count. Another thread may read the holder, which can only be
    /// its own id while that thread holds the mutex.
    int levels_ = 0;
    std::atomic<std::thread::id> holder_;
};

}  // namespace QBSupports
