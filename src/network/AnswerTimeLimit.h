#pragma once

namespace qiv {

/// How long the player is kept waiting for the game server before the wait is given up: a connect, the login, and
/// every window that locks itself until a reply comes. Long enough for a slow mobile network, short enough that a
/// server that has stopped answering is noticed before the player gives up on the game.
inline constexpr double kAnswerTimeLimit = 20;

}  // namespace qiv
