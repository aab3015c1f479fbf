/*
 * Sends the one battle message built here, an empty request whose type alone tells its meaning.
 */
#include "network/requests/BattleRequests.h"

#include "network/requests/SendRequest.h"
#include "protocol/BattleMessages.h"

namespace qiv::CMessageHandlerCollection {

int CG_BATTLE_BOSS_CLEAR_CD_Generator(GameServerChannel* channel) {
    return sendRequest(channel, BattleBossClearCdRequest{});
}

}  // namespace qiv::CMessageHandlerCollection
