/*
 * Sends the tournament messages, of which the fight alone carries a value; the others are told
 * apart by their message type.
 */
#include "network/requests/ArenaRequests.h"

#include "network/requests/SendRequest.h"
#include "protocol/ArenaMessages.h"

namespace qiv::CMessageHandlerCollection {

int CG_TOURNAMENT_INFO_Generator(GameServerChannel* channel) {
    return sendRequest(channel, TournamentInfoRequest{});
}

// The 64-bit user code goes into the message unnarrowed, so no range limit applies here.
int CG_TOURNAMENT_FIGHT_Generator(GameServerChannel* channel, std::int64_t userCode) {
    return sendRequest(channel, TournamentFightRequest{userCode});
}

int CG_TOURNAMENT_BUY_FIGHT_NUM_Generator(GameServerChannel* channel) {
    return sendRequest(channel, TournamentBuyFightNumRequest{});
}

int CG_TOURNAMENT_CLEAR_CD_Generator(GameServerChannel* channel) {
    return sendRequest(channel, TournamentClearCdRequest{});
}

int CG_TOURNAMENT_TOP_USER_Generator(GameServerChannel* channel) {
    return sendRequest(channel, TournamentTopUserRequest{});
}

}  // namespace qiv::CMessageHandlerCollection
