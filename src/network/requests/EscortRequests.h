/*
 * Declares the escort senders, which hold no escort state themselves; callers track whether an
 * escort is running and choose the flags.
 */
#pragma once

#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

int CG_ESCORT_ENTER_Generator(GameServerChannel* channel, bool entering);
int CG_ESCORT_REFRESH_Generator(GameServerChannel* channel, bool toBest);
int CG_ESCORT_ADD_FIGHTLEVEL_Generator(GameServerChannel* channel);
int CG_ESCORT_GUARD_LIST_Generator(GameServerChannel* channel);
// Both name parameters in this header are GB18030, unlike the nicknames in the friend requests,
// which are UTF-8 and converted on the way.
int CG_ESCORT_INVITE_GUARD_Generator(GameServerChannel* channel, bool flag, std::string_view ansiNickname);
int CG_ESCORT_REPLY_INVITE_Generator(GameServerChannel* channel, std::string_view ansiInviter, bool accept);
int CG_ESCORT_START_Generator(GameServerChannel* channel);
int CG_ESCORT_SPEEDUP_Generator(GameServerChannel* channel, bool finish);
int CG_ESCORT_ROBBERY_Generator(GameServerChannel* channel, std::int64_t ownerCode);
int CG_ESCORT_ROBBERY_CLEAR_CD_Generator(GameServerChannel* channel);

}  // namespace qiv::CMessageHandlerCollection
