#pragma once

#include "devserver/World.h"
#include "protocol/FriendMessages.h"

namespace qiv::devserver {

enum class Relation : std::uint8_t { Friend = 1, Blacklisted = 2 };

/// Whom a player has listed. It need not be mutual.
struct Contacts {
    std::map<std::int64_t, Relation> relations;  ///< By user code.

    bool hasBlacklisted(std::int64_t code) const {
        return relations.contains(code) && relations.at(code) == Relation::Blacklisted;
    }
};

Protocol_FriendInfo friendRecordOf(Account& account, Relation relation);

}  // namespace qiv::devserver
