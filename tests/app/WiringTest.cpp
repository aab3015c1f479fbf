/*
 * Tests the joints between network replies, handlers and the model. It compares the registered
 * handlers with a fixed list of reply ids, checks that a logout clears what replies have built up,
 * and feeds the handlers garbled replies. The garbling tests share send(), which compares model
 * snapshots around a dropped reply, and expectAReplyApplied(), which proves that a proper reply
 * still gets through. They end with expectManyDropped(), so that a run in which hardly anything
 * was dropped does not pass.
 */
#include <gmock/gmock.h>

#include "app/Handlers.h"
#include "app/Lifecycle.h"
#include "engine/Audio.h"
#include "handlers/Handler.h"
#include "model/manager/BossManager.h"
#include "model/manager/ChatManager.h"
#include "model/manager/EscortManager.h"
#include "model/manager/FlowerManager.h"
#include "model/manager/GuildManager.h"
#include "model/manager/TeamInstanceManager.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserAlchemyManager.h"
#include "model/user/CUserFriendManager.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTournamentManager.h"
#include "network/GameServerClient.h"
#include "protocol/AlchemyMessages.h"
#include "protocol/ArenaMessages.h"
#include "protocol/Broadcasts.h"
#include "protocol/EscortMessages.h"
#include "protocol/FriendMessages.h"
#include "protocol/GuildMessages.h"
#include "protocol/TeamMessages.h"
#include "protocol/UserMessages.h"
#include "services/SoundManager.h"
#include "services/TimeManager.h"
#include "tests/support/HostileReplies.h"
#include "tests/support/ModelSnapshot.h"
#include "tests/support/ModelTest.h"
#include "tests/support/TestRun.h"

namespace qiv {
namespace {

using namespace testing;

using WiringTest = test::ModelTest;

// Must stay in ascending order, because the handlers' ids are sorted and then compared with it
// element by element. A new handler needs its id added here; the garbling tests then cover it too.
constexpr std::uint32_t kReplyIds[] = {
    0x10100, 0x10101, 0x10102, 0x10103, 0x10104, 0x10105, 0x10106, 0x10200, 0x10201, 0x10202, 0x10203, 0x10204,
    0x10208, 0x10209, 0x1020A, 0x1020B, 0x1020C, 0x10215, 0x10300, 0x10301, 0x10302, 0x10303, 0x10305, 0x10307,
    0x10310, 0x10401, 0x10402, 0x10403, 0x10404, 0x10405, 0x10406, 0x10500, 0x10501, 0x10509, 0x10510, 0x10600,
    0x10601, 0x10602, 0x10603, 0x10604, 0x10605, 0x10606, 0x10700, 0x10701, 0x10702, 0x10800, 0x10801, 0x10802,
    0x10804, 0x10900, 0x10901, 0x10903, 0x10904, 0x10A01, 0x10A02, 0x10A03, 0x10A04, 0x10A05, 0x10A06, 0x10B00,
    0x10B01, 0x10B02, 0x10B03, 0x10B04, 0x10B06, 0x10B07, 0x10B08, 0x10B09, 0x10B0A, 0x10C00, 0x10C01, 0x10C02,
    0x10C05, 0x10D00, 0x10D01, 0x10D04, 0x10D08, 0x10D09, 0x10D0A, 0x10D0B, 0x10D0C, 0x10D0D, 0x10D0E, 0x10D0F,
    0x10D11, 0x10D12, 0x10D13, 0x10D14, 0x10D15, 0x10E00, 0x10E01, 0x10E02, 0x10E03, 0x10E04, 0x10E05, 0x10E06,
    0x10E07, 0x10E08, 0x10E09, 0x10E0A, 0x10E0B, 0x10E0C, 0x10E0D, 0x10E0E, 0x10E0F, 0x10E10, 0x10E11, 0x10E12,
    0x10E13, 0x10E14, 0x11000, 0x11001, 0x11002, 0x11003, 0x11004, 0x11005, 0x11006, 0x11007, 0x11008, 0x11009,
    0x11010, 0x11011, 0x11012, 0x11100, 0x11200, 0x11201, 0x11203, 0x11204, 0x11205, 0x11206, 0x11207, 0x11208,
    0x11209, 0x1120A, 0x1120C, 0x11300, 0x11301, 0x11302, 0x11303, 0x11304, 0x11305, 0x11306, 0x11307, 0x11308,
};

// The tune has to be playing before the managers are initialised, as the test is about their
// leaving it alone.
TEST(StartUp, LeavesATuneThatPlaysAlone) {
    SoundManager::sharedManager().playNormalMusic();
    initialiseManagers();
    EXPECT_EQ(audio().currentMusic(), SoundManager::g_szNormalMusic);
}

TEST_F(WiringTest, EveryReplyIdHasOneHandler) {
    std::vector<std::uint32_t> handled;
    // Ids are collected with their repetitions, so an id registered twice makes the list too long
    // and fails, just as a missing one makes it too short.
    for (const HandlerRegistration& row : replyHandlers()) handled.push_back(row.id);
    std::ranges::sort(handled);
    EXPECT_THAT(handled, ElementsAreArray(kReplyIds));
}

TEST_F(WiringTest, ALogoutLeavesNoFeatureStateAndNoTimerBehind) {
    const std::int64_t self = player().userCode;
    player().alchemy().viewedUserCode = self;
    // From here each feature gets a state that differs from its cleared one, or the checks after
    // the logout would pass without proving anything. The countdowns are 2 seconds long, so that
    // one which survives the logout runs out within the 5 seconds advanced at the end.
    receive(AlchemyStoveStatePush{self, {{{.level = 1, .pillType = 1, .pillSeconds = 2}}}});
    receive(TournamentInfoReply{.fightCdSeconds = 2, .rank = 7});
    receive(FriendListPush{{{.userCode = 71}}});
    receive(GuildUserInfoPush{.guildId = 40, .guildName = "Pine"});
    receive(EscortEnterReply{.escortsLeft = 3});
    receive(EscortPlayerListPush{true, {{.userCode = 71, .secondsLeft = 2}}});
    receive(TeamListReply{true, {{.teamId = 3, .members = {{{.userCode = self}}}}}});
    receive(TeamHeroUpdateReply{{{0, self}}});
    receive(BossBroadcast{.bossId = 901, .kind = BossBroadcast::Kind::Start, .value = 4});
    receive(FlowerBroadcast{.toMe = true, .flowerType = 1});
    BossManager::sharedManager().initDieCD(2);

    GameServerClient::getInstance().clearAll(true);

    EXPECT_EQ(player().alchemy().ownStoves[0].level, 0);
    // Clearing resets a stove's contents but must keep its number: the ninth stove still has index
    // 8.
    EXPECT_EQ(player().alchemy().ownStoves[8].index, 8);
    EXPECT_EQ(player().tournament().ownRank, 0);
    EXPECT_THAT(player().friends().friends(), IsEmpty());
    EXPECT_EQ(GuildManager::sharedManager().myJob, GuildJob::None);
    EXPECT_FALSE(EscortManager::sharedManager().findPlayer(71));
    EXPECT_FALSE(TeamManager::sharedManager().listReceived);
    EXPECT_EQ(TeamInstanceManager::sharedManager().heroSlots[0].ownerCode, 0);
    EXPECT_FALSE(BossManager::sharedManager().hasBoss());
    EXPECT_EQ(FlowerManager::sharedManager().pendingFlower, FlowerManager::kNoFlower);
    EXPECT_FALSE(ChatManager::sharedManager().popChatMessage());
    EXPECT_FALSE(ChatManager::sharedManager().popPopupNotify());

    TimeManager::sharedManager().setGameTime(TimeManager::sharedManager().getGameTime());
    // Reading the notes also empties them. What the logout itself posted is discarded here, so
    // that the last check sees just what a leftover timer posts.
    notes();
    advance(5);
    EXPECT_THAT(notes(), IsEmpty());
}

/// No sample account owns as much.
constexpr int kProbeCopper = 1'234'000'000;
/// The ids are shared out among this many tests, which run side by side.
constexpr int kIdShares = 6;

/// Beside the sanitizers' findings: a reply that does not decode leaves the model exactly as it was and posts and
/// shows nothing, and a well-formed reply behind any nonsense is still applied.
class GarbledReplies : public test::ModelTest {
protected:
    // Delivers one message and, if it was dropped, checks that it had no effect. The two calls at
    // the top empty the notes and hints of earlier messages, which would otherwise be blamed on
    // this one.
    void send(const WireBytes& message) {
        notes();
        hints();
        const std::string before = test::modelSnapshot();
        const std::uint64_t droppedBefore = droppedReplyCount();
        receiveBytes(message);
        ++sent_;
        // An unchanged count means that the message decoded despite the garbling. It may then
        // rightly change the model, so nothing is compared.
        if (droppedReplyCount() == droppedBefore) return;
        ++dropped_;
        SCOPED_TRACE(fmt::format("a reply {:#x} of {} bytes that does not decode", id_, message.size()));
        EXPECT_EQ(test::modelSnapshot(), before);
        EXPECT_THAT(notes(), IsEmpty());
        EXPECT_THAT(hints(), IsEmpty());
    }

    void expectAReplyApplied() {
        // Each probe uses a new amount, 1,234,000,001 first and then one more each time, so that
        // the copper left by an earlier probe cannot make a later one pass.
        const int copper = kProbeCopper + ++probes_;
        const CUserOwn& own = player();
        // The other currencies are sent back with the values they have, so the probe alters the
        // copper and leaves the rest of the nonsense's effects in place.
        receive(
            CurrencyUpdatePush{.group = static_cast<std::uint8_t>(own.group),
                               .currencies = {own.energy, copper, own.spiritStones, own.prestige, own.channelCurrency},
                               .extraEnergy = own.extraEnergy});
        EXPECT_EQ(player().copper, copper) << fmt::format("after the nonsense of {:#x}", id_);
    }

    /// Much of the nonsense is cut short somewhere: some hundreds of replies in each of these tests.
    void expectManyDropped() {
        // Guards the test itself: if nearly all messages decoded, the comparisons in send() would
        // hardly ever run.
        EXPECT_GT(dropped_, 400) << "of " << sent_;
        EXPECT_THAT(test::takeLog(LogLevel::Assertion), Each(Not(HasSubstr("does not fit its arguments"))));
    }

    test::HostileReplies server_ = test::HostileReplies::aimedAtThePlayer(2027);
    // The reply id in hand, set before sending because the failure messages of send() and the
    // probe name it.
    std::uint32_t id_ = 0;
    int sent_ = 0;
    int dropped_ = 0;
    int probes_ = 0;
};

class GarbledRepliesOfEachId : public GarbledReplies, public WithParamInterface<int> {};

/// Each id meets a fresh login.
TEST_P(GarbledRepliesOfEachId, HarmNoModelAfterALogin) {
    // Each share starts its server from a number of its own, 2027 to 2032, instead of repeating
    // the same one.
    server_ = test::HostileReplies::aimedAtThePlayer(2027 + GetParam());
    const auto sink = [this](const WireBytes& message) { send(message); };
    // The shares step through the list side by side: share 2 takes the indexes 2, 8, 14 and so on.
    // Together the six shares meet each id exactly once.
    for (std::size_t index = GetParam(); index < std::size(kReplyIds); index += kIdShares) {
        id_ = kReplyIds[index];
        server_.barrage(id_, 100, sink);
        // Time moves on before the probe, so that timers started by the nonsense and due within
        // 1.1 seconds run as well.
        advance(1.1f);
        expectAReplyApplied();
        // Clearing and logging in again keeps what one id has left from reaching the next, so a
        // failure belongs to the id it names.
        GameServerClient::getInstance().clearAll(true);
        logIn();
    }
    expectManyDropped();
}

// The end of the range is exclusive, which gives the shares 0 to 5.
INSTANTIATE_TEST_SUITE_P(Shares, GarbledRepliesOfEachId, Range(0, kIdShares));

/// All of the ids meet what the others have left.
TEST_F(GarbledReplies, OfEveryIdInTurnHarmNoModel) {
    // There is no new login between ids or rounds, so effects pile up and replies meet states that
    // other replies produced. The probe comes once a round and names the last id of the list,
    // though any id of that round may be to blame.
    for (int round = 0; round < 50; ++round) {
        for (const std::uint32_t replyId : kReplyIds) {
            id_ = replyId;
            send(server_.random(id_));
        }
        advance(1.1f);
        expectAReplyApplied();
        requests();
        while (const auto line = ChatManager::sharedManager().popChatMessage()) EXPECT_NE(line->getRichText(), "");
    }
    expectManyDropped();
}

}  // namespace
}  // namespace qiv
