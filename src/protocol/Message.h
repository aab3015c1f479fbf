#pragma once

#include <optional>
#include <utility>

#include "protocol/MessageId.h"
#include "protocol/Types.h"
#include "protocol/Wire.h"

// A message is a record with a `kId`, behind a header of total length and id. One that the client sends is a
// `...Request`, the answer of the same id a `...Reply`, and one that the server sends unasked a `...Push`.
// Every text in a message is GB18030, as it travels.
namespace qiv {

inline constexpr std::size_t kWireHeaderSize = 8;
inline constexpr std::size_t kWireMessageLimit = 4096;

namespace detail {
void logMalformedMessage(MessageId id, std::size_t size);
WireBytes withLength(WireBytes message);
}  // namespace detail

/// The id in the header of `message`, if it has a whole header.
std::optional<MessageId> messageIdOf(WireView message);

/// Reads a whole message, header included. One that is too short is logged and gives nothing; a longer one is fine.
template <class Message>
std::optional<Message> decode(WireView message) {
    Message decoded{};
    WireReader wire(message);
    std::uint32_t length = 0;
    MessageId id{};
    wire(length, id, decoded);
    if (wire.ok() && id == Message::kId) return decoded;
    detail::logMalformedMessage(Message::kId, message.size());
    return std::nullopt;
}

/// The bytes of a whole message, header included.
template <class Message>
WireBytes encode(Message message) {
    WireWriter wire;
    wire(field::unused(sizeof(std::uint32_t)), Message::kId, message);
    return detail::withLength(wire.release());
}

/// A message that is all header.
template <MessageId Id>
struct EmptyMessage {
    static constexpr MessageId kId = Id;

    void fields(auto& /*wire*/) {}
};

/// A reply that only says how the request went: 0 is success.
template <MessageId Id>
struct ResultMessage {
    static constexpr MessageId kId = Id;
    std::uint8_t result = 0;

    void fields(auto& wire) { wire(result); }
};

/// A message of one record.
template <MessageId Id, class Record>
struct RecordMessage {
    static constexpr MessageId kId = Id;
    Record record{};

    void fields(auto& wire) { wire(record); }
};

/// A count and that many records.
template <MessageId Id, class Record>
struct CountedMessage {
    static constexpr MessageId kId = Id;
    std::vector<Record> records{};

    void fields(auto& wire) { wire(field::counted(records)); }
};

/// One batch of a list that the server may split over several messages.
template <MessageId Id, class Record>
struct ListMessage {
    static constexpr MessageId kId = Id;
    bool last = true;
    std::vector<Record> records{};

    void fields(auto& wire) { wire(last, field::counted(records)); }
};

/// Encodes a message whose `records` may not fit one frame as as many as it takes; only the final one is `last`.
template <class Message>
std::vector<WireBytes> encodeBatches(Message message) {
    using Records = decltype(message.records);
    const Records all = std::exchange(message.records, {});
    const std::size_t room = kWireMessageLimit - encode(message).size();
    const std::size_t perBatch = std::min<std::size_t>(room / pack(typename Records::value_type{}).size(), 255);

    std::vector<WireBytes> batches;
    std::span left(all);
    do {
        const auto batch = left.first(std::min(perBatch, left.size()));
        left = left.subspan(batch.size());
        message.records.assign(batch.begin(), batch.end());
        if constexpr (requires { message.last; }) message.last = left.empty();
        batches.push_back(encode(message));
    } while (!left.empty());
    return batches;
}

}  // namespace qiv
