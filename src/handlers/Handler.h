#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "handlers/Failures.h"
#include "network/ReplyHandler.h"
#include "protocol/Message.h"

namespace qiv {

using HandlerTable = std::vector<HandlerRegistration>;

/// How many replies have been dropped because they did not decode, and so changed nothing.
std::uint64_t droppedReplyCount();

namespace detail {
template <class Message>
Message messageOf(void (*handler)(const Message&));
void countDroppedReply();
}  // namespace detail

/// The table row of `void Handler(const Message&)`. The message is decoded whole before the handler sees it, so one
/// that is cut short changes nothing.
template <auto Handler>
HandlerRegistration on(std::string_view name) {
    using Message = decltype(detail::messageOf(Handler));
    return {static_cast<std::uint32_t>(Message::kId), name, [](GameServerChannel*, WireView bytes) {
                if (const auto message = decode<Message>(bytes)) {
                    Handler(*message);
                } else {
                    detail::countDroppedReply();
                }
                return kNextMessage;
            }};
}

}  // namespace qiv
