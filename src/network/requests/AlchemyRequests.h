/*
 * Offers the alchemy actions as free functions, so that callers need a channel and plain values
 * but not the message types, which the .cpp includes.
 */
#pragma once

#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

int CG_ALCHEMY_STATE_Generator(GameServerChannel* channel, std::int64_t ownerCode);
int CG_ALCHEMY_STOVE_UPGRADE_Generator(GameServerChannel* channel);
int CG_ALCHEMY_REFRESH_Generator(GameServerChannel* channel, int pillType, bool toTop);
int CG_ALCHEMY_BEGIN_Generator(GameServerChannel* channel, int stove, int pillType, int heroId);
int CG_ALCHEMY_FLUSH_Generator(GameServerChannel* channel, int stove);
int CG_ALCHEMY_REAP_Generator(GameServerChannel* channel, int stove);
int CG_ALCHEMY_FIRE_BUY_Generator(GameServerChannel* channel);
// `stove` is an `int` here but is sent as one byte, so it has to lie within 0 to 255.
int CG_ALCHEMY_STEAL_Generator(GameServerChannel* channel, std::int64_t ownerCode, int stove);
int CG_ALCHEMY_ADD_WOOD_Generator(GameServerChannel* channel, std::int64_t ownerCode, int stove);

}  // namespace qiv::CMessageHandlerCollection
