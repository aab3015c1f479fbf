#include <thread>

#include "app/Handlers.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerClient.h"
#include "protocol/UserMessages.h"
#include "scene/login/CDialog_SelectServer.h"
#include "services/GameConfiguration.h"
#include "tests/support/HostileReplies.h"
#include "tests/support/JourneyTest.h"
#include "tools/drive/HeldPack.h"
#include "tools/drive/Rounds.h"
#include "ui/CDialogManager.h"
#include "ui/CErrorDialog.h"
#include "ui/CPanelManager.h"
#include "util/Notes.h"

namespace qiv::test {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::Not;

/// Each id gets this many random messages in each place, besides the frames whose counts are extreme.
constexpr int kRandomPerId = 16;
/// The built windows are shared out among this many tests, which run side by side: one window each, as the nonsense
/// that meets a window takes far longer than a login, and a busy machine gives each test a small part of a core.
constexpr int kWindowShares = 94;
/// The replies that move the game to another scene however garbled they are.
constexpr std::string_view kSceneMovers[] = {"MS_GC_SEND_USER_SCENE_INFO", "MS_GC_BATTLE_PREPARE"};
/// Frames for the last of the nonsense to arrive and play out.
constexpr int kFramesAfter = 66;
/// Frames for a reply to arrive behind the nonsense, which may be some hundred kilobytes.
constexpr int kFramesForAReply = 600;
/// No sample account owns as much.
constexpr int kProbeCopper = 1'234'000'000;

struct Place {
    Spot spot;
    int windowShare = -1;  ///< In the town, with each of a share of the built windows in turn.
};

std::string nameOf(const Place& place) {
    const std::string spot = nameOf(place.spot);
    return place.windowShare < 0 ? spot : fmt::format("{}Windows{}", spot, place.windowShare);
}

std::vector<Place> windowShares() {
    std::vector<Place> shares;
    for (int share = 0; share < kWindowShares; ++share) shares.push_back({Spot::Town, share});
    return shares;
}

std::string testName(const testing::TestParamInfo<Place>& place) {
    return nameOf(place.param);
}

[[maybe_unused]] void PrintTo(const Place& place, std::ostream* out) {
    *out << nameOf(place);
}

/// Beside the sanitizers' findings: a well-formed reply that follows the nonsense of each id is still applied, and
/// after it all a new login gives a game that can be played. Soft assertions and log lines are how the client should
/// meet nonsense.
class Garbled : public JourneyTest, public testing::WithParamInterface<Place> {
protected:
    /// Every kind of reply, cut, with extreme counts and at random, arriving while the game shows what it shows.
    void garble(std::uint32_t seed) {
        HostileReplies peer = HostileReplies::aimedAtThePlayer(seed);
        const auto send = [this](const WireBytes& message) { server().sendToConnections(message); };
        std::vector<HandlerRegistration> rows = replyHandlers();
        // Those that take the game into the world or a fight come last, so that the login screen meets all the rest.
        if (GetParam().spot == Spot::LoggingIn) {
            std::ranges::stable_partition(rows, [](const HandlerRegistration& row) {
                return std::ranges::find(kSceneMovers, row.name) == std::end(kSceneMovers);
            });
        }
        for (const HandlerRegistration& row : rows) {
            peer.extremeCounts(row.id, send);
            for (int i = 0; i < kRandomPerId; ++i) send(peer.random(row.id));
            expectTheNextReplyApplied(row.name);
        }
        for (int left = kFramesAfter; left > 0; --left) frame();
    }

    /// A well-formed reply behind the nonsense still arrives and is applied: neither the connection nor the dispatch
    /// gives up on what is framed correctly.
    void expectTheNextReplyApplied(std::string_view after) {
        // Once one is lost, the rest would only wait in vain.
        if (replyLost_) return frame();
        const int copper = kProbeCopper + ++probes_;
        const CUserOwn& own = player();
        server().sendToConnections(encode(
            CurrencyUpdatePush{.group = static_cast<std::uint8_t>(own.group),
                               .currencies = {own.energy, copper, own.spiritStones, own.prestige, own.channelCurrency},
                               .extraEnergy = own.extraEnergy}));
        const auto applied = [&] { return std::ranges::find(coppers_, copper) != coppers_.end(); };
        for (int left = kFramesForAReply; left > 0 && !applied(); --left) frame();
        replyLost_ = !applied();
        EXPECT_FALSE(replyLost_) << "a well-formed reply after the nonsense of " << after << " is lost";
    }

    /// While the login waits for its answer, the frames go on without the server, which would give it.
    void frame() {
        if (GetParam().spot != Spot::LoggingIn) return game->step();
        game->Driver::step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    /// The copper that each currency message left.
    std::vector<int> coppers_;
    Subscription watchingCopper_ =
        addObserver(note::CURRENCY_CHANGE, [this](const Payload&) { coppers_.push_back(player().copper); });
    int probes_ = 0;
    bool replyLost_ = false;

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

/// A built window, dialog, panel or tooltip, and how to show it.
struct Opening {
    std::string name;
    std::function<void()> show;
};

class GarbledWindows : public Garbled {
protected:
    /// Every built window, dialogs first. Each shows when its `show` is done, or fails the test.
    std::vector<Opening> openings() {
        std::vector<Opening> all;
        for (const DialogTypeId type : CDialogManager::getInstance().builtDialogs()) {
            all.push_back({fmt::format("dialog {}", static_cast<int>(type)), [this, type] { showDialog(type); }});
        }
        for (const PanelSlot slot : CPanelManager::getInstance().builtSlots()) {
            all.push_back({fmt::format("panel slot {}", static_cast<int>(slot)), [this, slot] {
                               if (opensOnTheRoad(slot)) {
                                   // Earlier nonsense may have locked the way there; a new login opens it again.
                                   logOutAndIn(*game);
                                   goOnTheRoad(*game);
                               }
                               openPanel(*game, slot);
                           }});
        }
        for (const TooltipKind kind : CPanelManager::getInstance().builtTooltips()) {
            all.push_back(
                {fmt::format("tooltip {}", static_cast<int>(kind)), [this, kind] { openTooltip(*game, kind); }});
        }
        all.push_back({"chat window", [this] {
                           game->tap("mChatBtn");
                           ASSERT_TRUE(game->find("mInputNode"));
                       }});
        return all;
    }

    /// Lets the held download of the resource pack end, if one is under way.
    void endTheDownload() {
        if (!pack_) return;
        pack_->letGo();
        EXPECT_TRUE(game->waitUntil([] { return !GameConfiguration::sharedConfig().isDownloading(); }, 30));
        game->waitForDownloads(true);
        pack_.reset();
    }

private:
    void showDialog(DialogTypeId type) {
        CDialogManager& dialogs = CDialogManager::getInstance();
        // With the pack installed, its download would end within the frame that opens the window.
        if (type == DialogTypeId::LevelDownload) {
            pack_ = HeldPack::forTheGame(*game);
        }
        dialogs.openDialog(type);
        game->wait(0.5f);
        ASSERT_TRUE(dialogs.isOpen(type));
        if (type == DialogTypeId::LevelDownload) {
            ASSERT_TRUE(game->waitUntil([this] { return pack_->standsHeld(*game); }, 10))
                << "the download does not get under way";
        }
    }

    std::unique_ptr<HeldPack> pack_;
};

TEST_P(Garbled, RepliesLeaveTheGameToBePlayedAgain) {
    // The nonsense takes longer to play out than a login may wait for its answer.
    GameServerClient::getInstance().setAnswerTimeLimit(600);
    goTo(GetParam().spot);
    if (GetParam().spot == Spot::LoggingIn) {
        // The waiting panel stands over the login screen and takes every touch.
        ASSERT_TRUE(CPanelManager::getInstance().isOpen(PanelSlot::Waiting));
        tapWithoutTheServer("OnClickEGServerBtnCallBack");
        EXPECT_TRUE(game->findAll<CDialog_SelectServer>().empty());
    }
    garble(static_cast<std::uint32_t>(GetParam().spot));
    expectALoginThatWorks();
}

TEST_P(GarbledWindows, RepliesLeaveTheGameToBePlayedAgain) {
    goTo(GetParam().spot);
    const std::vector<Opening> all = openings();
    ASSERT_LT(GetParam().windowShare, std::ssize(all)) << "fewer windows are built than there are shares of them";
    for (std::size_t index = GetParam().windowShare; index < all.size(); index += kWindowShares) {
        SCOPED_TRACE(all[index].name);
        ASSERT_NO_FATAL_FAILURE(all[index].show());
        garble(static_cast<std::uint32_t>(index));
        // The nonsense may have made the player sit, or put him anywhere; only a new login sets that right.
        returnToPlay();
        endTheDownload();
        forgiveNonsense();
    }
    expectALoginThatWorks();
}

INSTANTIATE_TEST_SUITE_P(Scenes, Garbled,
                         testing::Values(Place{Spot::LoggingIn}, Place{Spot::Creation}, Place{Spot::Town},
                                         Place{Spot::TeamInstance}, Place{Spot::Fight}, Place{Spot::Escort},
                                         Place{Spot::SceneSwitch}),
                         testName);
INSTANTIATE_TEST_SUITE_P(Windows, GarbledWindows, testing::ValuesIn(windowShares()), testName);

}  // namespace
}  // namespace qiv::test
