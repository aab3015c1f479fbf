/*
 * Declares the instance senders, which find their target by instance id, plus a floor for the
 * fighting ones.
 */
#pragma once

#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

int CG_INSTANCE_INFO_Generator(GameServerChannel* channel, int instanceId);
int CG_INSTANCE_FIGHT_Generator(GameServerChannel* channel, int instanceId, int floor, bool automatic, bool flag);
// Keep `floor` within 0 to 255, as it shares its one-byte form with the fight request.
int CG_INSTANCE_AUTO_FLUSH_Generator(GameServerChannel* channel, int instanceId, int floor, int count, bool flag);
int CG_INSTANCE_REWARD_Generator(GameServerChannel* channel, int instanceId);
int CG_INSTANCE_RESET_ELITE_Generator(GameServerChannel* channel, int instanceId);

}  // namespace qiv::CMessageHandlerCollection
