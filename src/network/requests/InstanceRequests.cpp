/*
 * Sends the requests to view, fight, sweep, claim and reset an instance. Instance ids travel as
 * `int`, floors as one byte. Nothing is checked against earlier calls.
 */
#include "network/requests/InstanceRequests.h"

#include "network/requests/SendRequest.h"
#include "protocol/InstanceMessages.h"

namespace qiv::CMessageHandlerCollection {

int CG_INSTANCE_INFO_Generator(GameServerChannel* channel, int instanceId) {
    return sendRequest(channel, InstanceInfoRequest{instanceId});
}

// The two flags sit side by side and are both `bool`, so swapping them would still compile.
int CG_INSTANCE_FIGHT_Generator(GameServerChannel* channel, int instanceId, int floor, bool automatic, bool flag) {
    return sendRequest(channel, InstanceFightRequest{instanceId, byte(floor), automatic, flag});
}

// `count` is not narrowed, unlike `floor`: 300 stays 300 as a count but would become 44 as a
// floor.
int CG_INSTANCE_AUTO_FLUSH_Generator(GameServerChannel* channel, int instanceId, int floor, int count, bool flag) {
    return sendRequest(channel, InstanceAutoFlushRequest{instanceId, byte(floor), count, flag});
}

int CG_INSTANCE_REWARD_Generator(GameServerChannel* channel, int instanceId) {
    return sendRequest(channel, InstanceRewardRequest{instanceId});
}

int CG_INSTANCE_RESET_ELITE_Generator(GameServerChannel* channel, int instanceId) {
    return sendRequest(channel, InstanceResetEliteRequest{instanceId});
}

}  // namespace qiv::CMessageHandlerCollection
