#pragma once

#include "devserver/World.h"

namespace qiv::devserver {

/// A couple and the tree that they grow.
struct Couple {
    std::array<std::int64_t, 2> codes{};
    int level = 1;
    int exp = 0;
    std::int64_t divorceAskedBy = 0;  ///< The code of the one who asked for a divorce by agreement.
};

struct Marriages {
    std::map<std::int64_t, Couple> byId;
};

/// One player's side of it.
struct Wedlock {
    std::int64_t marriageId = 0;
    int growCount = 0;                 ///< Today's.
    std::set<std::int64_t> proposers;  ///< Those whose proposals wait for an answer.
};

/// The partners are told; a bot among them says yes to whatever it is asked.
Couple& marry(Account& first, Account& second);

}  // namespace qiv::devserver
