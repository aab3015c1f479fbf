#include "protocol/Message.h"

#include "engine/Log.h"

namespace qiv {

std::optional<MessageId> messageIdOf(WireView message) {
    WireReader wire(message);
    MessageId id{};
    wire(field::unused(sizeof(std::uint32_t)), id);
    return wire.ok() ? std::optional(id) : std::nullopt;
}

// Payloads hold account names and private chat, so only the id and the size reach the log.
void detail::logMalformedMessage(MessageId id, std::size_t size) {
    logError("Skipped message {:#x}: its {} bytes do not hold its fields", static_cast<std::uint32_t>(id), size);
}

WireBytes detail::withLength(WireBytes message) {
    std::ranges::copy(pack(static_cast<std::uint32_t>(message.size())), message.begin());
    return message;
}

}  // namespace qiv
