/*
 * Declares the tournament senders, which need nothing but a channel, except the fight, which also
 * takes the code of the user to face.
 */
#pragma once

#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

int CG_TOURNAMENT_INFO_Generator(GameServerChannel* channel);
int CG_TOURNAMENT_FIGHT_Generator(GameServerChannel* channel, std::int64_t userCode);
int CG_TOURNAMENT_BUY_FIGHT_NUM_Generator(GameServerChannel* channel);
int CG_TOURNAMENT_CLEAR_CD_Generator(GameServerChannel* channel);
int CG_TOURNAMENT_TOP_USER_Generator(GameServerChannel* channel);

}  // namespace qiv::CMessageHandlerCollection
