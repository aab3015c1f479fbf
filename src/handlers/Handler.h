#pragma once

#include <string_view>
#include <vector>

#include "handlers/Failures.h"
#include "network/ReplyHandler.h"
#include "protocol/Message.h"

namespace qiv {

using HandlerTable = std::vector<HandlerRegistration>;

namespace detail {
template <class Message>
Message messageOf(void (*handler)(const Message&));
}

/// The table row of `void Handler(const Message&)`. The message is decoded whole before the handler sees it, so one
/// that is cut short changes nothing.
template <auto Handler>
HandlerRegistration on(std::string_view name) {
    using Message = decltype(detail::messageOf(Handler));
    return {static_cast<std::uint32_t>(Message::kId), name, [](GameServerChannel*, WireView bytes) {
                if (const auto message = decode<Message>(bytes)) Handler(*message);
                return kNextMessage;
            }};
}

}  // namespace qiv
