#pragma once

#include <vector>

#include "network/ReplyHandler.h"

namespace qiv {

/// The handler of every message that the game server sends.
std::vector<HandlerRegistration> replyHandlers();

}  // namespace qiv
