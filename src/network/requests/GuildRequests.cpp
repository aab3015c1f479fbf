/*
 * Wraps guild actions, from founding and membership to notices, lists and events, in typed
 * messages and sends each through `sendRequest`. Names and notices are copied as the GB18030 bytes
 * given, and user codes and guild ids stay 64-bit. Rights such as who may appoint or dismiss are
 * not tested here, so a call goes out whatever the user's post is.
 */
#include "network/requests/GuildRequests.h"

#include "network/requests/SendRequest.h"
#include "protocol/GuildMessages.h"

namespace qiv::CMessageHandlerCollection {

// The copy gives the message its own text, so the caller's buffer may change once the call
// returns.
int CG_GUILD_CREATE_Generator(GameServerChannel* channel, std::string_view ansiName) {
    return sendRequest(channel, GuildCreateRequest{std::string(ansiName)});
}

int CG_GUILD_APPLY_LIST_Generator(GameServerChannel* channel) {
    return sendRequest(channel, GuildApplyListRequest{});
}

// This answers a user who applied to the guild, hence a user code; the invitation reply below goes
// the other way and names a guild.
int CG_GUILD_REPLY_APPLY_Generator(GameServerChannel* channel, std::int64_t userCode, bool accept) {
    return sendRequest(channel, GuildReplyApplyRequest{userCode, accept});
}

int CG_GUILD_INVITE_Generator(GameServerChannel* channel, std::string_view ansiNickname) {
    return sendRequest(channel, GuildInviteRequest{std::string(ansiNickname)});
}

int CG_GUILD_REPLY_INVITE_Generator(GameServerChannel* channel, std::int64_t guildId, bool accept) {
    return sendRequest(channel, GuildReplyInviteRequest{guildId, accept});
}

// `GuildJob` is passed on as its own type, so no `byte` cast is needed as with plain `int` kinds.
int CG_GUILD_SET_POST_Generator(GameServerChannel* channel, std::int64_t userCode, GuildJob job) {
    return sendRequest(channel, GuildSetPostRequest{userCode, job});
}

int CG_GUILD_QUIT_Generator(GameServerChannel* channel) {
    return sendRequest(channel, GuildQuitRequest{});
}

int CG_GUILD_DISMISS_Generator(GameServerChannel* channel) {
    return sendRequest(channel, GuildDismissRequest{});
}

int CG_GUILD_SET_NOTICE_Generator(GameServerChannel* channel, std::string_view ansiNotice) {
    return sendRequest(channel, GuildSetNoticeRequest{std::string(ansiNotice)});
}

// The name is sent even when `search` is false, and `page` stays an `int`, unlike the rank list's
// page, which becomes a byte.
int CG_GUILD_LIST_Generator(GameServerChannel* channel, int page, bool search, std::string_view ansiName) {
    return sendRequest(channel, GuildListRequest{page, search, std::string(ansiName)});
}

int CG_GUILD_APPLY_Generator(GameServerChannel* channel, std::int64_t guildId) {
    return sendRequest(channel, GuildApplyRequest{guildId});
}

int CG_GUILD_INFO_Generator(GameServerChannel* channel, std::int64_t guildId) {
    return sendRequest(channel, GuildInfoRequest{guildId});
}

int CG_GUILD_MEMBER_LIST_Generator(GameServerChannel* channel, std::int64_t guildId) {
    return sendRequest(channel, GuildMemberListRequest{guildId});
}

int CG_GUILD_EVENT_Generator(GameServerChannel* channel) {
    return sendRequest(channel, GuildEventRequest{});
}

// Only the low byte of `kind` is sent, so 257 would arrive as 1.
int CG_GUILD_PUNCH_Generator(GameServerChannel* channel, int kind) {
    return sendRequest(channel, GuildPunchRequest{byte(kind)});
}

int CG_GUILD_PARTY_Generator(GameServerChannel* channel, bool hire) {
    return sendRequest(channel, GuildPartyRequest{hire});
}

}  // namespace qiv::CMessageHandlerCollection
