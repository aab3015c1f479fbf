/*
 * Builds the list of proposed players, leaving out on request those whom the player's friend list
 * already holds.
 */
#include "model/user/RandomUserNotify.h"

#include "model/user/CUserFriendManager.h"
#include "model/user/CUserOwn.h"

namespace qiv {

RandomUserNotify RandomUserNotify::create(std::vector<Protocol_RandomUserInfo> records, bool skipFriends) {
    if (skipFriends) {
        std::erase_if(records, [](const auto& user) { return player().friends().getFriend(user.userCode) != nullptr; });
    }
    return {std::move(records)};
}

}  // namespace qiv
