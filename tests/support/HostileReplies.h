#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "protocol/Wire.h"

namespace qiv::test {

/// Makes what a broken or hostile server might send. The same seed gives the same messages.
///
/// Pure noise would mostly stop at the result byte, so the bytes lean towards 0 and small numbers, and are strewn with
/// the limits of the integer types and with numbers that the client knows.
class HostileReplies {
public:
    using Sink = std::function<void(const WireBytes& message)>;

    /// `knownNumbers` are ids of the sample content and codes of the model, such as the player's.
    explicit HostileReplies(std::uint32_t seed, std::vector<std::int64_t> knownNumbers = {});
    /// Knows the codes of the player who is logged in, and ids of the sample content.
    static HostileReplies aimedAtThePlayer(std::uint32_t seed);

    /// One message of that id, of any length up to the limit of a frame.
    WireBytes random(std::uint32_t id);
    /// `message` with a few of its payload's values replaced.
    WireBytes mutated(WireBytes message);

    /// Sends `message` cut after every one of its bytes, from the bare header on.
    static void cutAtEachLength(const WireBytes& message, const Sink& send);
    /// Sends full frames in which each of the first bytes in turn, and so any count, is as large as it can be.
    void extremeCounts(std::uint32_t id, const Sink& send);
    /// All of the above for one id, with `randomCount` random messages.
    void barrage(std::uint32_t id, int randomCount, const Sink& send);

private:
    WireBytes plausible(std::uint32_t id, std::size_t size);
    void plantNumber(WireBytes& message);
    std::size_t below(std::size_t bound) { return random_() % bound; }

    std::mt19937 random_;
    std::vector<std::int64_t> numbers_;
};

}  // namespace qiv::test
