#pragma once

#include "network/GameServerChannel.h"
#include "protocol/Message.h"

// What the request builders share; their callers have no use for it.
namespace qiv::CMessageHandlerCollection {

template <class Request>
int sendRequest(GameServerChannel* channel, Request request) {
    return channel ? channel->sendPacket(encode(std::move(request))) : 1;
}

// Callers count in `int`; the narrow fields carry its low bits.
constexpr std::uint8_t byte(int value) {
    return static_cast<std::uint8_t>(value);
}

constexpr std::int8_t signedByte(int value) {
    return static_cast<std::int8_t>(value);
}

constexpr std::uint16_t word(int value) {
    return static_cast<std::uint16_t>(value);
}

}  // namespace qiv::CMessageHandlerCollection
