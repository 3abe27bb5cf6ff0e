/*
 * Queues work from several threads for whichever one calls `deliverMail`.
 */
#include "engine/core/Mailbox.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> mail;

std::vector<std::function<void()>> takeMail() {
    const std::lock_guard lock{mutex};
    return std::exchange(mail, {});
}

}  // namespace

void postToFrameThread(std::function<void()> work) {
    const std::lock_guard lock{mutex};
    mail.push_back(std::move(work));
}

void deliverMail() {
    // The queue is emptied and unlocked before anything runs, so work may post more, which waits
    // for the next delivery.
    for (const auto& work : takeMail()) work();
}

void discardMail() {
    takeMail();
}

}  // namespace engine
