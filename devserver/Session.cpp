/*
 * Turns the messages of one connection into a login and then into play. Until an account is
 * playing, only a login or character creation request is heeded; from then on each message goes to
 * the world's routing. Account and session meet in the account's connection pointer, which
 * entering sets and logging out clears.
 */
#include "devserver/Session.h"

#include "protocol/UserMessages.h"
#include "util/I18N.h"

namespace qiv::devserver {
namespace {

enum CreateResult : std::uint8_t { kCreated, kNameTaken, kNameInvalid };

constexpr int kJobCount = 3;

/// Names travel inside lists and commands, so they must not hold the separators of those.
bool isValidName(const std::string& name) {
    // The check runs on UTF-8 because the second byte of a GB18030 character can equal '|'.
    const std::string text = I18N::AnsiToUtf8(name);
    const auto isForbidden = [](unsigned char letter) { return letter < ' ' || letter == '|' || letter == ','; };
    return name == cutToField(name) && text.find_first_not_of(' ') != std::string::npos &&
           std::ranges::none_of(text, isForbidden);
}

/// The playable heroes come in pairs, one pair a job.
int heroIdFor(const CreateUserRequest& request) {
    // Job 1 gives hero 1 when sex is 0 and hero 2 otherwise; job 3 gives 5 or 6.
    return request.job * 2 - (request.sex ? 0 : 1);
}

void logOut(Account& account) {
    // The pointer is cleared first, so the account already counts as offline when the world hears
    // of the logout.
    std::exchange(account.connection, nullptr)->close();
    account.world.loggedOut(account);
}

}  // namespace

std::size_t Session::poll() {
    const std::vector<WireBytes> messages = connection_.receive();
    for (const WireBytes& message : messages) handle(message);
    // Checked after the loop, so messages received before the close are still handled.
    if (playing() && !connection_.isOpen()) logOut(*account_);
    return messages.size();
}

void Session::handle(WireView message) {
    if (playing()) return world_.route(*account_, message);
    if (!connection_.isOpen()) return;
    const auto id = messageIdOf(message);
    if (id == LoginRequest::kId) {
        if (const auto request = decode<LoginRequest>(message)) logIn(*request);
    } else if (id == CreateUserRequest::kId && !newLogin_.empty()) {
        if (const auto request = decode<CreateUserRequest>(message)) createCharacter(*request);
    }
}

void Session::logIn(const LoginRequest& request) {
    const auto reply = [this](LoginResult result) { connection_.send(encode(LoginReply{result, World::now()})); };
    if (request.account.empty()) return reply(LoginResult::Refused);
    if (Account* account = world_.findByLogin(request.account)) {
        reply(LoginResult::Ok);
        return enter(*account);
    }
    // Kept for the creation request, which is ignored while this is empty.
    newLogin_ = request.account;
    reply(LoginResult::NoCharacter);
}

void Session::createCharacter(const CreateUserRequest& request) {
    const auto reply = [this](CreateResult result) { connection_.send(encode(CreateUserReply{result})); };
    // Another client may have made this login's character meanwhile.
    Account* account = world_.findByLogin(newLogin_);
    // An existing character is entered as it is, and the requested name and job go unused.
    if (!account) {
        if (!isValidName(request.nickname) || request.job < 1 || request.job > kJobCount) return reply(kNameInvalid);
        if (world_.findByName(request.nickname)) return reply(kNameTaken);
        account = &world_.addAccount(newLogin_, request.nickname, heroIdFor(request));
    }
    reply(kCreated);
    enter(*account);
}

void Session::enter(Account& account) {
    // A newer login displaces the older one, whose logout finishes before this login starts.
    if (account.connection) logOut(account);
    account_ = &account;
    account.connection = &connection_;
    world_.loggedIn(account);
}

}  // namespace qiv::devserver
