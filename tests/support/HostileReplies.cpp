/*
 * Builds frames whose header is right and whose payload is made up, and hands them to a sink or
 * back to the caller. plausible lays out a whole message, and the public methods vary it by
 * cutting it, planting numbers or raising single bytes. The random draws come from one generator,
 * so a message depends on the seed and on the calls made before it.
 */
#include "tests/support/HostileReplies.h"

#include <limits>

#include "model/user/CUserOwn.h"
#include "protocol/Broadcasts.h"

namespace qiv::test {
namespace {

/// Beyond the end of every reply that holds no list.
constexpr std::size_t kLongestFixedReply = 320;
/// Counts, indexes and result codes lie this near to the header.
constexpr std::size_t kLeadingBytes = 24;
constexpr std::size_t kBroadcastTypes = 23;

// Writes the low `width` bytes of the value, lowest first, and drops what would lie beyond the
// message: 320 in four bytes gives 40 01 00 00. A negative value keeps its sign, as the shift
// fills with ones.
void put(WireBytes& message, std::size_t offset, std::int64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width && offset + i < message.size(); ++i) {
        message[offset + i] = static_cast<std::uint8_t>(value >> 8 * i);
    }
}

WireBytes framed(WireBytes message) {
    put(message, 0, std::ssize(message), 4);
    return message;
}

WireBytes filled(std::uint32_t id, std::size_t size, std::uint8_t byte) {
    WireBytes message(size, byte);
    put(message, 4, id, 4);
    return framed(std::move(message));
}

bool isBroadcast(std::uint32_t id) {
    return MessageId{id} == MessageId::ChatBroadcast;
}

}  // namespace

HostileReplies::HostileReplies(std::uint32_t seed, std::vector<std::int64_t> knownNumbers)
    : random_(seed), numbers_(std::move(knownNumbers)) {
    using Int = std::numeric_limits<std::int32_t>;
    // The limits also keep numbers_ from being empty, which plantNumber relies on when it draws an
    // index by remainder.
    numbers_.insert(numbers_.end(), {-1, Int::min(), Int::max(), std::numeric_limits<std::int64_t>::min()});
}

HostileReplies HostileReplies::aimedAtThePlayer(std::uint32_t seed) {
    return HostileReplies(seed, {player().userCode, player().heroId, 11, 101, 501, 901, 1001});
}

WireBytes HostileReplies::plausible(std::uint32_t id, std::size_t size) {
    WireBytes message = filled(id, size, 0);
    // A density of 1 draws each payload byte anew, one of 6 about every sixth; at least three out
    // of four drawn bytes are 0 to 9.
    const std::size_t density = 1 + below(6);
    for (std::size_t i = kWireHeaderSize; i < size; ++i) {
        if (below(density) == 0) message[i] = static_cast<std::uint8_t>(below(below(4) == 0 ? 256 : 10));
    }
    for (std::size_t planted = below(2 + size / 32); planted > 0; --planted) plantNumber(message);
    // Written last, as a planted number could have left a type outside 0 to 22 here.
    if (isBroadcast(id)) put(message, kWireHeaderSize, static_cast<std::int64_t>(below(kBroadcastTypes)), 1);
    return message;
}

void HostileReplies::plantNumber(WireBytes& message) {
    const std::size_t payload = message.size() - kWireHeaderSize;
    if (payload == 0) return;
    const std::size_t offset = kWireHeaderSize + below(below(2) == 0 ? payload : std::min(payload, kLeadingBytes));
    const std::int64_t number = numbers_[below(numbers_.size())];
    put(message, offset, number, below(2) == 0 ? 4 : 8);
}

WireBytes HostileReplies::random(std::uint32_t id) {
    const std::size_t longest = below(8) == 0 ? kWireMessageLimit : kLongestFixedReply * 2;
    return plausible(id, kWireHeaderSize + below(longest - kWireHeaderSize + 1));
}

WireBytes HostileReplies::mutated(WireBytes message) {
    for (std::size_t changes = 1 + below(3); changes > 0; --changes) plantNumber(message);
    return message;
}

void HostileReplies::cutAtEachLength(const WireBytes& message, const Sink& send) {
    for (auto end = message.begin() + kWireHeaderSize; end < message.end(); ++end) {
        // The length field is set anew for each cut, so the frame itself is whole and the shortage
        // shows only in the payload.
        send(framed({message.begin(), end}));
    }
}

void HostileReplies::extremeCounts(std::uint32_t id, const Sink& send) {
    for (const std::uint8_t byte : {0x00, 0x01, 0x7F, 0x80, 0xFF}) send(filled(id, kWireMessageLimit, byte));
    for (std::size_t offset = kWireHeaderSize; offset < kWireHeaderSize + kLeadingBytes; ++offset) {
        // The smaller count still fits a frame with most records, and so gets past the decoder.
        for (const std::uint8_t count : {28, 255}) {
            WireBytes message = plausible(id, kWireMessageLimit);
            // A first byte other than 0 could end the decoding as a result code before the count
            // is reached; when offset is this same byte, the count replaces the 0 again.
            if (!isBroadcast(id)) put(message, kWireHeaderSize, 0, 1);
            message[offset] = count;
            send(message);
        }
    }
}

void HostileReplies::barrage(std::uint32_t id, int randomCount, const Sink& send) {
    cutAtEachLength(plausible(id, kLongestFixedReply), send);
    // Each type of broadcast has a layout of its own, and so its own ways of being cut short.
    for (std::size_t type = 0; isBroadcast(id) && type < kBroadcastTypes; ++type) {
        WireBytes message = plausible(id, kLongestFixedReply);
        put(message, kWireHeaderSize, static_cast<std::int64_t>(type), 1);
        cutAtEachLength(message, send);
    }
    extremeCounts(id, send);
    // This one id stands for as many layouts as there are broadcast types.
    if (isBroadcast(id)) randomCount *= kBroadcastTypes;
    // For the broadcast id, a randomCount of 10 has become 10 * 23 = 230 here.
    for (int i = 0; i < randomCount; ++i) send(random(id));
}

}  // namespace qiv::test
