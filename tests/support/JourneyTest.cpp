#include "tests/support/JourneyTest.h"

#include "util/I18N.h"

namespace qiv::test {

void JourneyTest::launch(const std::string& account, const Start& start) {
    login_ = account;
    game.emplace(LaunchOptions{.account = account, .size = start.screen},
                 devserver::Options{.livelyBots = start.livelyBots});
    if (start.hasResourcePack) game->installResourcePack();
}

void JourneyTest::logIn(const std::string& account, const Start& start) {
    launch(account, start);
    game->enterWorld(start.heroId, account, start.daily);
}

devserver::Account& JourneyTest::account() {
    devserver::Account* found = server().world().findByLogin(login_);
    if (!found) throw DriveError("the account has no character yet");
    return *found;
}

testing::AssertionResult JourneyTest::shows(std::string_view key) {
    const std::string text = tr(key);
    if (game->comesToSee(text)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << text << "\" is not among " << testing::PrintToString(game->texts());
}

void JourneyTest::TearDown() {
    game.reset();
    const auto missing = takeLog(LogLevel::Missing);
    for (const std::string& line : std::set(missing.begin(), missing.end())) ADD_FAILURE() << line;
}

}  // namespace qiv::test
