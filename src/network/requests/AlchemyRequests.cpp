/*
 * Turns alchemy actions into typed messages and hands them to `sendRequest`, which encodes and
 * sends at once. Stove and pill numbers come in as `int` and leave as one byte, while owner codes
 * and hero ids pass through `byte` nowhere. No state is kept between calls.
 */
#include "network/requests/AlchemyRequests.h"

#include "network/requests/SendRequest.h"
#include "protocol/AlchemyMessages.h"

namespace qiv::CMessageHandlerCollection {

int CG_ALCHEMY_STATE_Generator(GameServerChannel* channel, std::int64_t ownerCode) {
    return sendRequest(channel, AlchemyStateRequest{ownerCode});
}

int CG_ALCHEMY_STOVE_UPGRADE_Generator(GameServerChannel* channel) {
    return sendRequest(channel, AlchemyStoveUpgradeRequest{});
}

// Only the low eight bits of `pillType` travel: 255 arrives as 255, but 256 would arrive as 0.
int CG_ALCHEMY_REFRESH_Generator(GameServerChannel* channel, int pillType, bool toTop) {
    return sendRequest(channel, AlchemyRefreshRequest{byte(pillType), toTop});
}

int CG_ALCHEMY_BEGIN_Generator(GameServerChannel* channel, int stove, int pillType, int heroId) {
    return sendRequest(channel, AlchemyBeginRequest{byte(stove), byte(pillType), heroId});
}

int CG_ALCHEMY_FLUSH_Generator(GameServerChannel* channel, int stove) {
    return sendRequest(channel, AlchemyFlushRequest{byte(stove)});
}

int CG_ALCHEMY_REAP_Generator(GameServerChannel* channel, int stove) {
    return sendRequest(channel, AlchemyReapRequest{byte(stove)});
}

int CG_ALCHEMY_FIRE_BUY_Generator(GameServerChannel* channel) {
    return sendRequest(channel, AlchemyFireBuyRequest{});
}

// The braces fill the message by position, so the owner code must stay ahead of the stove.
int CG_ALCHEMY_STEAL_Generator(GameServerChannel* channel, std::int64_t ownerCode, int stove) {
    return sendRequest(channel, AlchemyStealRequest{ownerCode, byte(stove)});
}

int CG_ALCHEMY_ADD_WOOD_Generator(GameServerChannel* channel, std::int64_t ownerCode, int stove) {
    return sendRequest(channel, AlchemyAddWoodRequest{ownerCode, byte(stove)});
}

}  // namespace qiv::CMessageHandlerCollection
