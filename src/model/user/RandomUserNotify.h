#pragma once

#include "protocol/FriendMessages.h"

#include <vector>

namespace qiv {

/// Players whom the server proposes: the payload of "RANDOM_USERS" and "RANDOM_UNMARRIED_USERS".
struct RandomUserNotify {
    std::vector<Protocol_RandomUserInfo> users;  ///< As received: the nicknames are GB18030.

    static RandomUserNotify create(std::vector<Protocol_RandomUserInfo> records, bool skipFriends);
};

}  // namespace qiv
