#include "devserver/World.h"

#include "engine/Clock.h"
#include "engine/Log.h"

namespace qiv::devserver {
namespace {

/// The client keeps players in one map with monsters, whose code is their hero id, and with bosses.
constexpr std::int64_t kFirstUserCode = 0x1'0001'0001;

Account* findIf(std::deque<Account>& accounts, auto matches) {
    const auto found = std::ranges::find_if(accounts, matches);
    return found == accounts.end() ? nullptr : &*found;
}

}  // namespace

void World::route(Account& account, WireView message) const {
    const MessageId id = messageIdOf(message).value_or(MessageId{});
    if (const auto found = routes_.find(id); found != routes_.end()) return found->second(account, message);
    logInfo("The development server has no answer to request {:#x}", static_cast<std::uint32_t>(id));
}

Account& World::addAccount(std::string login, std::string name, int heroId) {
    Account& account = accounts_.emplace_back(*this, kFirstUserCode + std::ssize(accounts_));
    account.login = std::move(login);
    account.name = std::move(name);
    account.heroId = heroId;
    created(account);
    return account;
}

Account* World::find(std::int64_t code) {
    return findIf(accounts_, [&](const Account& account) { return account.code == code; });
}

Account* World::findByName(std::string_view name) {
    return findIf(accounts_, [&](const Account& account) { return account.name == name; });
}

Account* World::findByLogin(std::string_view login) {
    return findIf(accounts_, [&](const Account& account) { return !account.isBot() && account.login == login; });
}

std::int32_t World::now() {
    return static_cast<std::int32_t>(wallClock());
}

void World::after(double seconds, std::function<void()> action) {
    timers_.emplace(wallClock() + seconds, std::move(action));
}

void World::every(double seconds, std::function<void()> action) {
    after(seconds, [this, seconds, action = std::move(action)] {
        action();
        every(seconds, action);
    });
}

void World::runDueTimers() {
    const double time = wallClock();
    while (!timers_.empty() && timers_.begin()->first <= time) timers_.extract(timers_.begin()).mapped()();
}

}  // namespace qiv::devserver
