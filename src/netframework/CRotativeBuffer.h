#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "netframework/CInetAddress.h"
#include "netframework/MessageHeader.h"

namespace PzNetworkFramework {

/// A connection's receive ring and send ring. Not thread-safe: the channel calls it under its monitor.
///
/// The receive ring has three positions: [head, mark) holds whole messages that await their handler, [mark, tail)
/// bytes that are not yet cut. A spare tail behind its end makes a message that wraps readable as one block.
class CRotativeBuffer {
public:
    /// The names are those of `CTcpService::setBufferLevel`. Despite its name, `VerySmall` is the largest.
    enum class LBufferLevel { VeryLarge, Large, Normal, Small, VerySmall };
    enum class Result { TooLarge = 2, NoRoom = 3, Done = 5 };

    /// The most that one read or write moves.
    static constexpr std::size_t kSpareLength = MessageHeader::kMaxMessageSize;

    /// What the sender's address takes behind a datagram.
    static constexpr std::size_t kAddressSize = sizeof(sockaddr_in);

    explicit CRotativeBuffer(LBufferLevel level = LBufferLevel::Normal) { setBufferLength(level); }

    /// Sizes both rings, and empties them.
    void setBufferLength(LBufferLevel level);
    /// Empties both rings. The bytes stay, since a handler on another thread may still be reading its message.
    void initBuffer();

    /// Where the next read goes; empty when the ring is full.
    std::span<std::uint8_t> getTailRecvPtr();
    /// Accounts for `count` bytes just written there.
    Result forwardTailRecvPtr(std::size_t count);
    std::size_t getRemainRecvLen() const { return remainRecvLen_; }
    bool isOverflowRecvBuffer(std::size_t count) const { return count >= remainRecvLen_; }

    /// Bytes received and not yet cut.
    std::size_t getDiffTailMarkRecvPtr() const { return (tailRecv_ + length_ - markRecv_) % length_; }
    /// The length field of the first message that is not yet cut, once that field has arrived.
    std::optional<std::size_t> getMessageLen();
    void forwardMarkRecvPtr(std::size_t count) { markRecv_ = (markRecv_ + count) % length_; }

    /// The oldest cut message, in place; it stays valid until `delMessage`.
    std::optional<MessageView> getMessage();
    void delMessage(std::size_t length);

    /// For datagrams: stores the sender behind the message just received. Cutting such a message, and giving it
    /// back, then take `kAddressSize` bytes more than its length.
    Result addRecvBuffer(const CInetAddress& sender);
    std::optional<MessageView> getMessage(CInetAddress& sender);

    Result addSendBuffer(std::span<const std::uint8_t> data);
    /// The bytes to write next; empty when none wait.
    std::span<const std::uint8_t> getHeadSendPtr() const;
    void forwardHeadSendPtr(std::size_t count);
    std::size_t getRemainSendLen() const { return remainSendLen_; }
    bool isOverflowSendBuffer(std::size_t count) const { return count >= length_ - remainSendLen_; }

private:
    MessageView contiguous(std::size_t position, std::size_t count);

    std::size_t length_ = 0;
    std::vector<std::uint8_t> recvRing_;
    std::vector<std::uint8_t> sendRing_;
    std::size_t headRecv_ = 0;
    std::size_t markRecv_ = 0;
    std::size_t tailRecv_ = 0;
    std::size_t remainRecvLen_ = 0;  ///< Free bytes.
    std::size_t headSend_ = 0;
    std::size_t remainSendLen_ = 0;  ///< Waiting bytes.
};

}  // namespace PzNetworkFramework
