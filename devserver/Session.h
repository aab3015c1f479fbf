#pragma once

#include "devserver/World.h"

namespace qiv {
struct CreateUserRequest;
struct LoginRequest;
}  // namespace qiv

namespace qiv::devserver {

/// One client's connection, from its login through character creation to its close.
class Session {
public:
    Session(World& world, Socket socket) : world_(world), connection_(std::move(socket)) {}
    Session(const Session&) = delete;

    /// Answers what has arrived, and logs the player out once the connection is gone. Gives the number of messages.
    std::size_t poll();

    Connection& connection() { return connection_; }
    const Connection& connection() const { return connection_; }
    /// True when there is nothing left to do but to destroy it.
    bool isOver() const { return !connection_.isOpen() && !playing(); }

private:
    /// False again once a newer login has taken the account over.
    bool playing() const { return account_ && account_->connection == &connection_; }
    void handle(WireView message);
    void logIn(const LoginRequest& request);
    void createCharacter(const CreateUserRequest& request);
    void enter(Account& account);

    World& world_;
    Connection connection_;
    std::string newLogin_;  ///< Set while its character is being made.
    Account* account_ = nullptr;
};

}  // namespace qiv::devserver
