/*
 * Sends the marriage requests, from proposal and reply to growth and divorce. Nicknames come in as
 * UTF-8 and are converted before the message is built; kinds shrink to one byte. Nothing links a
 * reply to its proposal here except the name the caller passes.
 */
#include "network/requests/SocialRequests.h"

#include "network/requests/SendRequest.h"
#include "protocol/SocialMessages.h"
#include "util/I18N.h"

namespace qiv::CMessageHandlerCollection {

int CG_REQUEST_MARRY_Generator(GameServerChannel* channel, std::string_view utf8Nickname) {
    return sendRequest(channel, MarryRequest{I18N::Utf8ToAnsi(utf8Nickname)});
}

// The name says whose proposal is answered, so it must be converted in the same way as in the
// proposal.
int CG_REPLY_MARRY_Generator(GameServerChannel* channel, std::string_view utf8Nickname, bool accept) {
    return sendRequest(channel, ReplyMarryRequest{I18N::Utf8ToAnsi(utf8Nickname), accept});
}

int CG_REQUEST_GROW_MARRY_Generator(GameServerChannel* channel, int kind) {
    return sendRequest(channel, GrowMarryRequest{byte(kind)});
}

int CG_REQUEST_MARRIAGE_INFO_Generator(GameServerChannel* channel) {
    return sendRequest(channel, MarriageInfoRequest{});
}

int CG_REQUEST_RANDOM_UNMARRIED_USERS_Generator(GameServerChannel* channel) {
    return sendRequest(channel, RandomUnmarriedUsersRequest{});
}

int CG_REQUEST_DIVORCE_Generator(GameServerChannel* channel, int kind) {
    return sendRequest(channel, DivorceRequest{byte(kind)});
}

int CG_REQUEST_FAST_GROW_MARRY_Generator(GameServerChannel* channel) {
    return sendRequest(channel, FastGrowMarryRequest{});
}

// Unlike the marriage reply, this one carries no name, just the answer.
int CG_REPLY_DIVORCE_Generator(GameServerChannel* channel, bool agree) {
    return sendRequest(channel, ReplyDivorceRequest{agree});
}

}  // namespace qiv::CMessageHandlerCollection
