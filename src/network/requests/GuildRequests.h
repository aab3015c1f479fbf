/*
 * Declares the guild senders, which fall into those that name a user, those that name a guild by
 * id and those that take neither. Text parameters are GB18030 already. The results are send
 * statuses, so lists and guild details do not come back through these calls.
 */
#pragma once

#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

int CG_GUILD_CREATE_Generator(GameServerChannel* channel, std::string_view ansiName);
int CG_GUILD_APPLY_LIST_Generator(GameServerChannel* channel);
/// Code 0 answers all applicants.
int CG_GUILD_REPLY_APPLY_Generator(GameServerChannel* channel, std::int64_t userCode, bool accept);
int CG_GUILD_INVITE_Generator(GameServerChannel* channel, std::string_view ansiNickname);
/// Id 0 answers all invitations.
int CG_GUILD_REPLY_INVITE_Generator(GameServerChannel* channel, std::int64_t guildId, bool accept);
// The user is the one who gets the post; the sender is not named in the call.
int CG_GUILD_SET_POST_Generator(GameServerChannel* channel, std::int64_t userCode, GuildJob job);
int CG_GUILD_QUIT_Generator(GameServerChannel* channel);
int CG_GUILD_DISMISS_Generator(GameServerChannel* channel);
int CG_GUILD_SET_NOTICE_Generator(GameServerChannel* channel, std::string_view ansiNotice);
// All four values are always needed; a plain listing still passes a name, which may be an empty
// view.
int CG_GUILD_LIST_Generator(GameServerChannel* channel, int page, bool search, std::string_view ansiName);
int CG_GUILD_APPLY_Generator(GameServerChannel* channel, std::int64_t guildId);
int CG_GUILD_INFO_Generator(GameServerChannel* channel, std::int64_t guildId);
int CG_GUILD_MEMBER_LIST_Generator(GameServerChannel* channel, std::int64_t guildId);
int CG_GUILD_EVENT_Generator(GameServerChannel* channel);
int CG_GUILD_PUNCH_Generator(GameServerChannel* channel, int kind);
int CG_GUILD_PARTY_Generator(GameServerChannel* channel, bool hire);

}  // namespace qiv::CMessageHandlerCollection
