#pragma once

#include <string>

namespace qiv::test {

/// The player's model in words: his values, heroes, belongings, tasks, friends, the other users in sight and the state
/// of the feature managers. Two equal snapshots mean that nothing of it changed.
std::string modelSnapshot();

}  // namespace qiv::test
