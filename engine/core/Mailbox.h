// The one way from other threads into the game: work posted here runs on the frame thread.
#pragma once

#include <functional>

namespace engine {

/// Safe on any thread. The work runs at the start of the next frame, in the order of posting.
void postToFrameThread(std::function<void()> work);

/// Runs what has been posted so far. The stage calls this.
void deliverMail();
void discardMail();

}  // namespace engine
