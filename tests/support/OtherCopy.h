// Another copy of the game, in a process of its own, that holds a data folder from its making until it ends,
// as a second window or a second salon-drive would. It goes with the test, however the test ends.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

#include "engine/storage/HeldFolder.h"

class OtherCopy {
public:
    /// `first` may do something with the hold before the test goes on, and says whether that went well.
    explicit OtherCopy(const std::filesystem::path& data,
                       const std::function<bool(const engine::HeldFolder&)>& first = {});
    ~OtherCopy() { end(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    /// Whether it holds the folder, and what it did first went well.
    bool holds() const { return held_; }
    /// Kills it, as a copy can be killed, and waits until it is gone.
    void end();

private:
    pid_t copy_ = -1;
    bool held_ = false;
};
