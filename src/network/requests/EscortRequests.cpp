/*
 * Builds the escort messages, from entering and refreshing through guards and start to speed-up
 * and robbery, and sends them through `sendRequest`. Values are flags, names or 64-bit codes, so
 * nothing here is narrowed. No call checks that an earlier one was made, so the caller keeps the
 * order.
 */
#include "network/requests/EscortRequests.h"

#include "network/requests/SendRequest.h"
#include "protocol/EscortMessages.h"

namespace qiv::CMessageHandlerCollection {

int CG_ESCORT_ENTER_Generator(GameServerChannel* channel, bool entering) {
    return sendRequest(channel, EscortEnterRequest{entering});
}

int CG_ESCORT_REFRESH_Generator(GameServerChannel* channel, bool toBest) {
    return sendRequest(channel, EscortRefreshRequest{toBest});
}

int CG_ESCORT_ADD_FIGHTLEVEL_Generator(GameServerChannel* channel) {
    return sendRequest(channel, EscortAddFightLevelRequest{});
}

int CG_ESCORT_GUARD_LIST_Generator(GameServerChannel* channel) {
    return sendRequest(channel, EscortGuardListRequest{});
}

// The flag comes before the name in this message, the reverse of the reply below, so the two
// initialisers cannot be copied from each other.
int CG_ESCORT_INVITE_GUARD_Generator(GameServerChannel* channel, bool flag, std::string_view ansiNickname) {
    return sendRequest(channel, EscortInviteGuardRequest{flag, std::string(ansiNickname)});
}

// The inviter is identified by name, not by code, and the name is copied unconverted.
int CG_ESCORT_REPLY_INVITE_Generator(GameServerChannel* channel, std::string_view ansiInviter, bool accept) {
    return sendRequest(channel, EscortReplyInviteRequest{std::string(ansiInviter), accept});
}

int CG_ESCORT_START_Generator(GameServerChannel* channel) {
    return sendRequest(channel, EscortStartRequest{});
}

int CG_ESCORT_SPEEDUP_Generator(GameServerChannel* channel, bool finish) {
    return sendRequest(channel, EscortSpeedUpRequest{finish});
}

int CG_ESCORT_ROBBERY_Generator(GameServerChannel* channel, std::int64_t ownerCode) {
    return sendRequest(channel, EscortRobberyRequest{ownerCode});
}

int CG_ESCORT_ROBBERY_CLEAR_CD_Generator(GameServerChannel* channel) {
    return sendRequest(channel, EscortRobberyClearCdRequest{});
}

}  // namespace qiv::CMessageHandlerCollection
