/*
 * Keeps the player's arena state in step with the server: own standing, fights left, the wait
 * between fights and the list of opponents. The info reply sets the counters and starts the
 * schedule, and the later replies about fights and cooldowns change only the countdown or show a
 * hint. The ranking of top players is not stored but handed on inside a note.
 */
#include "handlers/Modules.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTournamentManager.h"
#include "protocol/ArenaMessages.h"
#include "services/Hints.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// Code 3 gives "ERROR_TOURNAMENT_FIGHT3"; code 4 gives kUnknownError.
constexpr Failures kFightErrors{.numbered = "ERROR_TOURNAMENT_FIGHT", .last = 3};
constexpr Failures kBuyErrors{.numbered = "ERROR_TOURNAMENT_BUY_FIGHT", .last = 2};
constexpr Failures kClearCdErrors{.numbered = "ERROR_TOURNAMENT_CLEARCD", .last = 2};

// Keeps the countdown and its note together. 0 seconds ends the wait.
void setCooldown(int seconds) {
    player().tournament().initFightTimeCD(seconds);
    post(note::TOURNAMENT_FIGHTTIME_CHANGE);
}

void GC_TOURNAMENT_INFO_Handler(const TournamentInfoReply& reply) {
    CUserTournamentManager& arena = player().tournament();
    arena.winCount = reply.winCount;
    arena.fightsBought = reply.fightsBought;
    arena.fightsLeft = reply.fightsLeft;
    arena.ownRank = reply.rank;
    arena.initFightTimeCD(reply.fightCdSeconds);
    arena.startSchedule();
    post(note::TOURNAMENT_SELF_CHANGE);
    post(note::TOURNAMENT_SPARK_CHANGE);
}

void GC_TOURNAMENT_FIGHT_Handler(const TournamentFightReply& reply) {
    // A refusal also says how long the player must still wait.
    if (reply.fightCdSeconds > 0) setCooldown(reply.fightCdSeconds);
    showFailure(kFightErrors, reply.result);
}

void GC_TOURNAMENT_BUY_FIGHT_NUM_Handler(const TournamentBuyFightNumReply& reply) {
    // Success shows nothing and changes nothing here; the reply's only use is its failure code.
    showFailure(kBuyErrors, reply.result);
}

void GC_TOURNAMENT_CLEAR_CD_Handler(const TournamentClearCdReply& reply) {
    if (reply.result != 0) return showFailure(kClearCdErrors, reply.result);
    setCooldown(0);
}

void GC_TOURNAMENT_USERLIST_Handler(const TournamentUserListPush& list) {
    CUserOwn& own = player();
    auto& slots = own.tournament().opponents;
    // Emptied first, so that a shorter list leaves no opponents from the previous one behind.
    slots = {};
    // Records beyond the slots are dropped. With 5 slots, 3 records fill slots 0 to 2 and the
    // player takes slot 3, while 7 records fill all 5 and leave no room for the player.
    const std::size_t count = std::min(list.records.size(), slots.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Protocol_TournamentUser& user = list.records[i];
        slots[i] = {user.userCode, I18N::AnsiToUtf8(user.nickname), user.rank, user.level, user.heroId};
    }
    // The player stands among the opponents when there is room.
    if (count < slots.size()) {
        // Copies ownRank as it stands now. The info handler sets that rank but does not touch this
        // row.
        slots[count] = {own.userCode, own.nickName, own.tournament().ownRank, own.level, own.heroId};
    }
    // Sorted last, since the player was put behind the opponents whatever the rank.
    own.tournament().sortUserList();
}

void GC_TOURNAMENT_TOP_USER_Handler(const TournamentTopUserReply& reply) {
    TournamentTopUserNotify top;
    for (const Protocol_TournamentTopUser& user : reply.records) {
        top.users.push_back({user.userCode, I18N::AnsiToUtf8(user.nickname), user.rank, user.level, user.rankState,
                             user.fightLevel, user.heroId});
    }
    post(note::TOURNAMENT_TOPUSER, Payload::of(std::move(top)));
}

}  // namespace

HandlerTable arenaHandlers() {
    return {
        on<GC_TOURNAMENT_INFO_Handler>("MS_GC_TOURNAMENT_INFO"),
        on<GC_TOURNAMENT_FIGHT_Handler>("MS_GC_TOURNAMENT_FIGHT"),
        on<GC_TOURNAMENT_BUY_FIGHT_NUM_Handler>("MS_GC_TOURNAMENT_BUY_FIGHT_NUM"),
        on<GC_TOURNAMENT_CLEAR_CD_Handler>("MS_GC_TOURNAMENT_CLEAR_CD"),
        on<GC_TOURNAMENT_USERLIST_Handler>("MS_GC_TOURNAMENT_USERLIST"),
        on<GC_TOURNAMENT_TOP_USER_Handler>("MS_GC_TOURNAMENT_TOP_USER"),
    };
}

}  // namespace qiv
