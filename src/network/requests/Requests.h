#pragma once

#include <cstdint>
#include <string_view>

#include "network/GameServerChannel.h"
#include "protocol/Types.h"

/// The request builders, one header a module. Each sends one message through the channel it is given, usually
/// `gameChannel()`, and answers what the channel answers; without a channel it sends nothing and answers 1.
/// Nothing is queued or repeated. A text named `ansi...` is GB18030 already; one named `utf8...` is converted here.
namespace qiv::CMessageHandlerCollection {}
