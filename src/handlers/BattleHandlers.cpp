/*
 * Feeds the battle messages into the player's fight and the boss messages into the shared boss
 * manager. A fight begins with the prepare message, which resets the state and opens the scene;
 * action messages then add rounds, and the result message ends the round.
 */
#include "handlers/Modules.h"
#include "model/manager/BossManager.h"
#include "model/user/CUserFight.h"
#include "model/user/CUserOwn.h"
#include "protocol/BattleMessages.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// Code 1 is the lack of gold; other failures get kUnknownError.
constexpr Failures kClearCdErrors{.named = {{1, "ERROR_COMMON_LACK_GOLD"}}};

// The fighter's `mp` is filled from the record's morale.
FightingUserHero toFighter(const Protocol_BattleHero& record) {
    return {.position = record.position,
            .heroId = record.heroId,
            .level = record.level,
            .hp = record.hp,
            .maxHp = record.maxHp,
            .mp = record.morale,
            .spellId = record.spellId,
            .extraValue = record.extraValue,
            .name = I18N::AnsiToUtf8(record.name)};
}

FightingUser toSide(const Protocol_BattleSide& record) {
    FightingUser side{record.userCode, I18N::AnsiToUtf8(record.nickname), {}};
    // The transform does not check the target's size, so a side needs at least as many hero slots
    // as the record has.
    std::ranges::transform(record.heroes, side.heroes.begin(), toFighter);
    return side;
}

void GC_BATTLE_PREPARE_Handler(const BattlePreparePush& push) {
    CUserFight& fight = player().fight();
    // Must come before the fields are filled, as it resets the same object they are written to.
    fight.clear();
    fight.running = true;
    fight.battleId = push.battleId;
    fight.fightType = push.fightType;
    fight.background = push.background;
    std::ranges::transform(push.sides, fight.sides.begin(), toSide);

    const bool isFirst = push.sides[0].userCode == player().userCode;
    const bool isSecond = push.sides[1].userCode == player().userCode;
    fight.participates = isFirst || isSecond;
    // True for the first side and for a spectator, false only for a player on the second side. A
    // spectator has both flags false, and !isSecond makes the result true, so the view is the same
    // as the first side's.
    fight.mirrored = isFirst || !isSecond;
    post(note::ENTER_FIGHTSCENE);
}

void GC_BATTLE_ACTION_QUE_Handler(const BattleActionQueuePush& push) {
    for (const Protocol_BattleAction& action : push.records) {
        player().fight().addRoundAction(action.round, action.position, action.kind, action.value, action.secondValue);
    }
}

void GC_BATTLE_RESULT_Handler(const BattleResultPush& push) {
    // The flag speaks of the first side, not of the player: someone on the second side has won
    // when it is false.
    player().fight().endRound(push.firstSideWon);
}

void GC_BATTLE_STATE_Handler(const BattleStatePush& push) {
    BossManager::sharedManager().initDieCD(push.deathCdSeconds);
}

void GC_BATTLE_BOSS_FIGHT_Handler(const BattleBossFightPush& push) {
    BossManager& bosses = BossManager::sharedManager();
    bosses.lastFightValue = push.value;
    // The two lists run in parallel, entry i of both describing one reward, so they must be
    // cleared and filled together.
    bosses.rewardItemIds.clear();
    bosses.rewardCounts.clear();
    for (const Protocol_ItemCount& reward : push.rewards) {
        bosses.rewardItemIds.push_back(reward.itemId);
        bosses.rewardCounts.push_back(reward.count);
    }
}

void GC_BATTLE_BOSS_CLEAR_CD_Handler(const BattleBossClearCdReply& reply) {
    if (reply.result != 0) return showFailure(kClearCdErrors, reply.result);
    // The same countdown that the state message sets; 0 ends it.
    BossManager::sharedManager().initDieCD(0);
}

}  // namespace

HandlerTable battleHandlers() {
    return {
        on<GC_BATTLE_PREPARE_Handler>("MS_GC_BATTLE_PREPARE"),
        on<GC_BATTLE_ACTION_QUE_Handler>("MS_GC_BATTLE_ACTION_QUE"),
        on<GC_BATTLE_RESULT_Handler>("MS_GC_BATTLE_RESULT"),
        on<GC_BATTLE_STATE_Handler>("MS_GC_BATTLE_STATE"),
        on<GC_BATTLE_BOSS_FIGHT_Handler>("MS_GC_BATTLE_BOSS_FIGHT"),
        on<GC_BATTLE_BOSS_CLEAR_CD_Handler>("MS_GC_BATTLE_BOSS_CLEAR_CD"),
    };
}

}  // namespace qiv
