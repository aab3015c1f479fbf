#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qiv {

class GameServerChannel;

/// Runs on the main thread with one whole message, header included, which is valid only during the call.
using ReplyHandler = unsigned (*)(GameServerChannel* channel, std::span<const std::uint8_t> message);

/// What every handler answers; 0 would close the connection.
inline constexpr unsigned kNextMessage = 1;

/// One row of the table of reply handlers.
struct HandlerRegistration {
    std::uint32_t id = 0;
    std::string_view name;  ///< For diagnostics, such as "MS_GC_ITEM_UPDATE".
    ReplyHandler handler = nullptr;
};

}  // namespace qiv
