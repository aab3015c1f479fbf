#include "app/Handlers.h"
#include "model/user/CUserOwn.h"
#include "tests/support/HostileReplies.h"
#include "tests/support/JourneyTest.h"
#include "ui/CDialogManager.h"
#include "ui/CErrorDialog.h"

namespace qiv::test {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::Not;

/// Each id gets this many random messages in each place, besides the frames whose counts are extreme.
constexpr int kRandomPerId = 16;
/// The built windows are shared out among this many tests, which run side by side.
constexpr int kWindowShares = 4;
constexpr int kLastDialogId = 100;

struct Place {
    Spot spot;
    int windowShare = -1;  ///< In the town, with each of a share of the built windows in turn.
};

std::string nameOf(const Place& place) {
    const std::string spot = nameOf(place.spot);
    return place.windowShare < 0 ? spot : fmt::format("{}Windows{}", spot, place.windowShare);
}

std::string testName(const testing::TestParamInfo<Place>& place) {
    return nameOf(place.param);
}

[[maybe_unused]] void PrintTo(const Place& place, std::ostream* out) {
    *out << nameOf(place);
}

/// The findings are those of the sanitizers, and a game that cannot be played again after a new login. Soft
/// assertions and log lines are how the client should meet nonsense.
class Garbled : public JourneyTest, public testing::WithParamInterface<Place> {
protected:
    /// Every kind of reply, cut, with extreme counts and at random, arriving while the game shows what it shows.
    void garble(std::uint32_t seed) {
        HostileReplies peer = HostileReplies::aimedAtThePlayer(seed);
        const auto send = [this](const WireBytes& message) { server().sendToConnections(message); };
        for (const HandlerRegistration& row : replyHandlers()) {
            peer.extremeCounts(row.id, send);
            for (int i = 0; i < kRandomPerId; ++i) send(peer.random(row.id));
            game->step();
        }
        game->wait(1.1f);
    }

    /// What is left of the nonsense asserts and logs until the next login.
    static void forgiveNonsense() {
        EXPECT_THAT(takeLog(LogLevel::Assertion), Each(Not(HasSubstr("does not fit its arguments"))));
        // Ids that the content does not know.
        (void)takeLog(LogLevel::Missing);
    }

    /// Whatever the nonsense left, a cut connection leads to one error box and a login with the true state.
    void expectALoginThatWorks() {
        server().dropConnections();
        ASSERT_TRUE(game->waitUntil([] { return CDialogManager::getInstance().errorDialog() != nullptr; }, 2));
        EXPECT_EQ(game->findAll<CErrorDialog>().size(), 1u);
        game->tap("onConfirm");
        game->waitForScene(SceneTypeId::Login);
        forgiveNonsense();
        returnToPlay();
        EXPECT_TRUE(isPlayable());
        EXPECT_EQ(player().mainHeroLevel(), GetParam().spot == Spot::Creation ? 1 : 60);
    }
};

TEST_P(Garbled, RepliesLeaveTheGameToBePlayedAgain) {
    const Place place = GetParam();
    goTo(place.spot);
    if (place.windowShare < 0) {
        garble(static_cast<std::uint32_t>(place.spot));
        return expectALoginThatWorks();
    }

    CDialogManager& dialogs = CDialogManager::getInstance();
    int built = 0;
    for (int id = 1; id <= kLastDialogId; ++id) {
        const auto type = static_cast<DialogTypeId>(id);
        dialogs.openDialog(type);
        if (!dialogs.isOpen(type)) continue;
        if (built++ % kWindowShares != place.windowShare) {
            dialogs.closeDialog(type);
            continue;
        }
        game->wait(0.5f);
        SCOPED_TRACE(fmt::format("dialog {}", id));
        garble(id);
        // The nonsense may have made the player sit, or put him anywhere; only a new login sets that right.
        returnToPlay();
        forgiveNonsense();
    }
    EXPECT_GT(built, kWindowShares);
    expectALoginThatWorks();
}

INSTANTIATE_TEST_SUITE_P(Scenes, Garbled,
                         testing::Values(Place{Spot::Creation}, Place{Spot::Town}, Place{Spot::TeamInstance},
                                         Place{Spot::Fight}, Place{Spot::Escort}, Place{Spot::SceneSwitch}),
                         testName);
INSTANTIATE_TEST_SUITE_P(Windows, Garbled,
                         testing::Values(Place{Spot::Town, 0}, Place{Spot::Town, 1}, Place{Spot::Town, 2},
                                         Place{Spot::Town, 3}),
                         testName);

}  // namespace
}  // namespace qiv::test
