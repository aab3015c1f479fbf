#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace PzNetworkFramework {

/// One whole message, header included.
using MessageView = std::span<const std::uint8_t>;

/// What every message begins with, in both directions; little-endian on the wire.
struct MessageHeader {
    static constexpr std::size_t kSize = 8;
    static constexpr std::size_t kLengthSize = 4;
    static constexpr std::size_t kMaxMessageSize = 4096;

    std::uint32_t length = 0;  ///< Of the whole message.
    std::uint32_t id = 0;

    static constexpr bool isValidLength(std::size_t length) { return length >= kSize && length <= kMaxMessageSize; }

    /// `bytes` holds at least a header.
    static constexpr MessageHeader read(MessageView bytes) {
        return {readField(bytes), readField(bytes.subspan(kLengthSize))};
    }

    static constexpr std::uint32_t readField(MessageView bytes) {
        return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
               std::uint32_t{bytes[3]} << 24;
    }
};

}  // namespace PzNetworkFramework
