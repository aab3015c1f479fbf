#pragma once

#include "devserver/World.h"
#include "protocol/FriendMessages.h"

namespace qiv::devserver {

/// Whom a player has listed. It need not be mutual.
struct Contacts {
    std::map<std::int64_t, FriendRelation> relations;  ///< By user code.

    bool hasBlacklisted(std::int64_t code) const {
        return relations.contains(code) && relations.at(code) == FriendRelation::Blacklist;
    }
};

Protocol_FriendInfo friendRecordOf(Account& account, FriendRelation relation);

}  // namespace qiv::devserver
