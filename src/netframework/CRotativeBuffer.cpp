#include "netframework/CRotativeBuffer.h"

#include <algorithm>
#include <array>
#include <bit>

namespace PzNetworkFramework {
namespace {

std::size_t ringLength(CRotativeBuffer::LBufferLevel level) {
    using enum CRotativeBuffer::LBufferLevel;
    switch (level) {
        case VeryLarge:
            return 256000;
        case Large:
            return 40960;
        case VerySmall:
            return 768000;
        default:
            return 20480;
    }
}

using AddressBytes = std::array<std::uint8_t, CRotativeBuffer::kAddressSize>;

}  // namespace

void CRotativeBuffer::setBufferLength(LBufferLevel level) {
    length_ = ringLength(level);
    recvRing_.assign(length_ + kSpareLength, 0);
    sendRing_.assign(length_, 0);
    initBuffer();
}

void CRotativeBuffer::initBuffer() {
    headRecv_ = markRecv_ = tailRecv_ = headSend_ = 0;
    remainRecvLen_ = length_;
    remainSendLen_ = 0;
}

std::span<std::uint8_t> CRotativeBuffer::getTailRecvPtr() {
    // One byte always stays free, so that equal positions mean empty.
    return std::span(recvRing_).subspan(tailRecv_, std::min(kSpareLength, remainRecvLen_ - 1));
}

CRotativeBuffer::Result CRotativeBuffer::forwardTailRecvPtr(std::size_t count) {
    if (count > kSpareLength) return Result::TooLarge;
    if (isOverflowRecvBuffer(count)) return Result::NoRoom;
    tailRecv_ += count;
    if (tailRecv_ >= length_) {
        tailRecv_ -= length_;
        std::copy_n(recvRing_.data() + length_, tailRecv_, recvRing_.data());
    }
    remainRecvLen_ -= count;
    return Result::Done;
}

std::optional<std::size_t> CRotativeBuffer::getMessageLen() {
    if (getDiffTailMarkRecvPtr() < MessageHeader::kLengthSize) return std::nullopt;
    return MessageHeader::readField(contiguous(markRecv_, MessageHeader::kLengthSize));
}

std::optional<MessageView> CRotativeBuffer::getMessage() {
    if (headRecv_ == markRecv_) return std::nullopt;
    const std::size_t length = MessageHeader::readField(contiguous(headRecv_, MessageHeader::kLengthSize));
    if (!MessageHeader::isValidLength(length)) return std::nullopt;
    return contiguous(headRecv_, length);
}

void CRotativeBuffer::delMessage(std::size_t length) {
    headRecv_ = (headRecv_ + length) % length_;
    remainRecvLen_ += length;
}

CRotativeBuffer::Result CRotativeBuffer::addRecvBuffer(const CInetAddress& sender) {
    if (isOverflowRecvBuffer(kAddressSize)) return Result::NoRoom;
    std::ranges::copy(std::bit_cast<AddressBytes>(sender.getSocketAddress()), getTailRecvPtr().begin());
    return forwardTailRecvPtr(kAddressSize);
}

std::optional<MessageView> CRotativeBuffer::getMessage(CInetAddress& sender) {
    const auto message = getMessage();
    if (!message) return std::nullopt;
    AddressBytes address{};
    std::ranges::copy(contiguous((headRecv_ + message->size()) % length_, kAddressSize), address.begin());
    sender.setSocketAddress(std::bit_cast<sockaddr_in>(address));
    return message;
}

CRotativeBuffer::Result CRotativeBuffer::addSendBuffer(std::span<const std::uint8_t> data) {
    if (data.size() > length_) return Result::TooLarge;
    if (isOverflowSendBuffer(data.size())) return Result::NoRoom;
    const std::size_t tail = (headSend_ + remainSendLen_) % length_;
    const std::size_t beforeEnd = std::min(data.size(), length_ - tail);
    std::ranges::copy(data.first(beforeEnd), sendRing_.data() + tail);
    std::ranges::copy(data.subspan(beforeEnd), sendRing_.data());
    remainSendLen_ += data.size();
    return Result::Done;
}

std::span<const std::uint8_t> CRotativeBuffer::getHeadSendPtr() const {
    return std::span(sendRing_).subspan(headSend_, std::min({remainSendLen_, kSpareLength, length_ - headSend_}));
}

void CRotativeBuffer::forwardHeadSendPtr(std::size_t count) {
    headSend_ = (headSend_ + count) % length_;
    remainSendLen_ -= count;
}

/// Mirrors whatever part of the range wraps into the spare tail. Only one message at a time can lie across the
/// ring's end, so the mirror never disturbs another.
MessageView CRotativeBuffer::contiguous(std::size_t position, std::size_t count) {
    if (position + count > length_) {
        std::copy_n(recvRing_.data(), position + count - length_, recvRing_.data() + length_);
    }
    return MessageView(recvRing_).subspan(position, count);
}

}  // namespace PzNetworkFramework
