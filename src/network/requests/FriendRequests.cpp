/*
 * Sends friend-list requests, converting a typed nickname first where one is needed.
 */
#include "network/requests/FriendRequests.h"

#include "network/requests/SendRequest.h"
#include "protocol/FriendMessages.h"
#include "util/I18N.h"

namespace qiv::CMessageHandlerCollection {

// The server gets the converted name, not the UTF-8 bytes. Conversion happens while the argument
// is built, so it runs even when `channel` is null and nothing is sent.
int CG_FRIEND_ADD_Generator(GameServerChannel* channel, std::string_view utf8Nickname, bool asFriend) {
    return sendRequest(channel, FriendAddRequest{I18N::Utf8ToAnsi(utf8Nickname), asFriend});
}

int CG_FRIEND_CANCEL_Generator(GameServerChannel* channel, std::int64_t userCode) {
    return sendRequest(channel, FriendCancelRequest{userCode});
}

int CG_FRIEND_ALCHEMY_STATE_Generator(GameServerChannel* channel) {
    return sendRequest(channel, FriendAlchemyStateRequest{});
}

int CG_REQUEST_RANDOM_USERS_Generator(GameServerChannel* channel) {
    return sendRequest(channel, RandomUsersRequest{});
}

}  // namespace qiv::CMessageHandlerCollection
