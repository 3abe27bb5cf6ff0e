// The commands of salon-drive: one line in, one line of JSON out.
#pragma once

#include <string>

#include "host/headless/HeadlessGame.h"

namespace host {

/// A bad line changes nothing and is answered with an error.
std::string answerCommand(HeadlessGame& game, const std::string& line);

}  // namespace host
