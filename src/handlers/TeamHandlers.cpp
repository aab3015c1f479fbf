/*
 * Keeps two shared managers in step with the server: one holds the team list and the outcome of
 * the last fight, the other the hero slots, reset counts and finished floors of team instances.
 * Handlers store what a message brings before posting the note about it, so listeners find the new
 * state. The replies to creating, joining and fast-joining change no state here and only hand on
 * their result code.
 */
#include "handlers/Modules.h"
#include "model/manager/TeamInstanceManager.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/TeamMessages.h"
#include "services/Hints.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr Failures kCreateErrors{.numbered = "ERROR_TEAN_CREATE", .last = 2};
constexpr Failures kJoinErrors{.numbered = "ERROR_TEAN_JOIN", .last = 4};
constexpr Failures kFastJoinErrors{.numbered = "ERROR_TEAN_FASTJOIN", .last = 2};
constexpr Failures kResetTexts{.numbered = "ERROR_TEAMINS_RESET", .last = 2};

TeamManager& teams() {
    return TeamManager::sharedManager();
}

TeamInstanceManager& teamInstances() {
    return TeamInstanceManager::sharedManager();
}

void GC_SEND_TEAM_LIST_Handler(const TeamListReply& reply) {
    for (const auto& record : reply.records) teams().addTeam(record);
    // The list may come in several replies. Each adds its records, but only the one marked last
    // sets the flag and posts, so three replies cause a single redraw note.
    if (!reply.last) return;
    teams().listReceived = true;
    post(note::TEAM_UPDATE);
}

void GC_NOTIFY_TEAM_UPDATE_Handler(const TeamUpdatePush& push) {
    // A removal needs only the team's id. Any other push goes through the same call as the list
    // records, whether the team is new or changed.
    if (push.removed) {
        teams().removeTeam(push.team.teamId);
    } else {
        teams().addTeam(push.team);
    }
    post(note::TEAM_UPDATE);
}

void GC_SEND_CREATE_TEAM_RESULT_Handler(const CreateTeamReply& reply) {
    showFailure(kCreateErrors, reply.result);
}

void GC_SEND_JOIN_TEAM_RESULT_Handler(const JoinTeamReply& reply) {
    showFailure(kJoinErrors, reply.result);
}

void GC_SEND_FASTJOIN_TEAM_RESULT_Handler(const FastJoinTeamReply& reply) {
    showFailure(kFastJoinErrors, reply.result);
}

void GC_TEAM_HERO_UPDATE_Handler(const TeamHeroUpdateReply& reply) {
    for (const Protocol_TeamHero& record : reply.records) {
        // The slot comes from the message and indexes heroSlots, so a value of kSlotCount or more
        // must be dropped before the access. The remaining records are still applied.
        if (record.slot >= TeamInstanceManager::kSlotCount) continue;
        TeamHeroSlot& slot = teamInstances().heroSlots[record.slot];
        // The whole slot is replaced, and the message has no color, so the present one is read
        // back into the new value. Colors are then brought up to date once, after the loop.
        slot = {record.ownerCode, I18N::AnsiToUtf8(record.ownerName), record.heroId, record.level, record.fightLevel,
                slot.color};
    }
    teamInstances().updateHeroColor();
}

void GC_TEAM_SWAP_POS_Handler(const TeamSwapPosReply& reply) {
    teamInstances().finishSwapHeroPos(reply.first, reply.second);
}

void GC_TEAM_INSTANCE_COUNT_INFO_Handler(const TeamInstanceCountInfoPush& push) {
    teamInstances().freeResetsLeft = push.freeResetsLeft;
    teamInstances().paidResetsUsed = push.paidResetsUsed;
    post(note::TEAMINSTANCE_COUNT_UPDATE);
    post(note::TEAM_SPARK_CHANGE);
}

void GC_TEAM_INSTANCE_STATE_UPDATE_Handler(const TeamInstanceStateUpdatePush& push) {
    for (const auto& [instanceId, finishedFloors] : push.records) {
        teamInstances().updateFinishState(push.userCode, instanceId, static_cast<std::uint32_t>(finishedFloors));
    }
    // Floors are stored for whichever user the push names, but the note goes out only when that
    // user is the player.
    if (push.userCode == player().userCode) post(note::TEAMINSTANCE_STATE_UPDATE);
}

void GC_TEAM_INSTANCE_RESET_Handler(const TeamInstanceResetReply& reply) {
    showResult(kResetTexts, reply.result);
}

void GC_TEAM_INSTANCE_FIGHT_Handler(const TeamInstanceFightReply& reply) {
    teams().lastFightWon = reply.won;
    teams().lastFightFlag = reply.flag;
    // The outcome and flag are stored for a loss too, but only a win moves on: beating monster 2
    // sets the next index to 3 and sends it with the note. After a loss the index stays where it
    // was.
    if (reply.won) {
        teams().nextMonsterIndex = reply.monsterNumber + 1;
        post(note::TEAMINSTANCE_MONSTER_UPDATE, teams().nextMonsterIndex);
    }
    // Clearing comes before adding and happens on a loss as well, so rewards do not pile up from
    // one fight to the next.
    teams().clearRewards();
    for (const auto& reward : reply.rewards) teams().addReward(reward);
}

// The message's content is not read; its arrival alone closes the battle.
void GC_SCENE_TEAM_FIGHT_END_Handler(const SceneTeamFightEndReply&) {
    teams().closeBattle();
}

}  // namespace

HandlerTable teamHandlers() {
    return {
        on<GC_SEND_TEAM_LIST_Handler>("MS_GC_SEND_TEAM_LIST"),
        on<GC_NOTIFY_TEAM_UPDATE_Handler>("MS_GC_NOTIFY_TEAM_UPDATE"),
        on<GC_SEND_CREATE_TEAM_RESULT_Handler>("MS_GC_SEND_CREATE_TEAM_RESULT"),
        on<GC_SEND_JOIN_TEAM_RESULT_Handler>("MS_GC_SEND_JOIN_TEAM_RESULT"),
        on<GC_SEND_FASTJOIN_TEAM_RESULT_Handler>("MS_GC_SEND_FASTJOIN_TEAM_RESULT"),
        on<GC_TEAM_HERO_UPDATE_Handler>("MS_GC_TEAM_HERO_UPDATE"),
        on<GC_TEAM_SWAP_POS_Handler>("MS_GC_TEAM_SWAP_POS"),
        on<GC_TEAM_INSTANCE_COUNT_INFO_Handler>("MS_GC_TEAM_INSTANCE_COUNT_INFO"),
        on<GC_TEAM_INSTANCE_STATE_UPDATE_Handler>("MS_GC_TEAM_INSTANCE_STATE_UPDATE"),
        on<GC_TEAM_INSTANCE_RESET_Handler>("MS_GC_TEAM_INSTANCE_RESET"),
        on<GC_TEAM_INSTANCE_FIGHT_Handler>("MS_GC_TEAM_INSTANCE_FIGHT"),
        on<GC_SCENE_TEAM_FIGHT_END_Handler>("MS_GC_SCENE_TEAM_FIGHT_END"),
    };
}

}  // namespace qiv
