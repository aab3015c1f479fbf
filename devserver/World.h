#pragma once

#include <deque>
#include <functional>
#include <map>
#include <random>

#include "devserver/Account.h"

namespace qiv::devserver {

/// Something that happens, and the features that care; they hear of it in the order in which they were installed.
template <class... Args>
class Event {
public:
    void add(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }

    void operator()(Args... args) const {
        for (const auto& listener : listeners_) listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

/// All that the server knows, and the rules that the features have installed. One thread uses it.
class World : public FeatureState {
public:
    explicit World(std::uint32_t seed) : random_(seed) {}
    World(const World&) = delete;

    Event<Account&> created;   ///< A character has been made, and is given what it starts with.
    Event<Account&> loggedIn;  ///< The place to send a feature's state.
    Event<Account&> loggedOut;
    Event<Account&> levelledUp;
    Event<Account&> dayBegan;  ///< For every account, at midnight.
    Event<Account&, int> heroRecruited;
    Event<Account&, int, int> floorCleared;  ///< With the instance and the floor.

    /// Answers the request that `handler` takes, from players who are logged in.
    template <class Request>
    void on(void (*handler)(Account&, const Request&)) {
        routes_[Request::kId] = [handler](Account& account, WireView message) {
            if (const auto request = decode<Request>(message)) handler(account, *request);
        };
    }
    void route(Account& account, WireView message) const;

    /// Makes a character; with an empty `login`, a bot. `name` is GB18030.
    Account& addAccount(std::string login, std::string name, int heroId);
    std::deque<Account>& accounts() { return accounts_; }
    Account* find(std::int64_t code);
    Account* findByName(std::string_view name);
    Account* findByLogin(std::string_view login);

    template <class Message>
    void sendToAll(Message message) {
        const WireBytes bytes = encode(std::move(message));
        for (const Account& account : accounts_) account.sendBytes(bytes);
    }

    /// A number that no item, spirit, guild or reward has had.
    std::int64_t newCode() { return ++lastCode_; }
    /// Both ends are included.
    int random(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    /// Seconds since 1970, by the engine's clock: stepping that steps the server too.
    static std::int32_t now();
    void after(double seconds, std::function<void()> action);
    /// Repeats for ever; however far the clock jumps, it runs once for that.
    void every(double seconds, std::function<void()> action);
    void runDueTimers();

private:
    std::deque<Account> accounts_;
    std::map<MessageId, std::function<void(Account&, WireView)>> routes_;
    std::multimap<double, std::function<void()>> timers_;
    std::mt19937 random_;
    std::int64_t lastCode_ = 0x1000;
};

/// Amounts and levels are `int`s here; many travel in one byte.
constexpr std::uint8_t toByte(std::int64_t value) {
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(value, 0, 255));
}

}  // namespace qiv::devserver
