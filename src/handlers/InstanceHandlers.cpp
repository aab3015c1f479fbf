/*
 * Keeps the player's instance progress in step with the server: the open instance, its floors, its
 * rating reward and its elite resets. An info reply replaces the summary and clears the floors,
 * which floor pushes and fight results then fill in. Requests that fail show a text and leave the
 * state as it was. State is written before the note that tells of it, so a listener reads the new
 * values.
 */
#include "handlers/Modules.h"
#include "model/manager/GuildManager.h"
#include "model/user/CUserFight.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTaskManager.h"
#include "protocol/InstanceMessages.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr Failures kFightErrors{.numbered = "ERROR_INSTANCE_FIGHT", .last = 4};
// The codes that have texts; any other is one this client does not know.
constexpr Failures kFlushErrors{.numbered = "ERROR_INSTANCE_FLUSH", .last = 3};
// Numbered texts for this request stop at code 1.
constexpr Failures kRewardErrors{.numbered = "ERROR_INSTANCE_GETREWARD", .last = 1};
constexpr Failures kResetErrors{.numbered = "ERROR_INSTANCE_RESET", .last = 2};

void GC_INSTANCE_INFO_Handler(const InstanceInfoReply& reply) {
    CUserInstance& instances = player().instances();
    instances.instanceId = reply.instanceId;
    instances.openFloorCount = reply.openFloorCount;
    instances.eliteResetsUsed = reply.eliteResetsUsed;
    instances.instanceStars = reply.stars;
    // Without stars the flag is held at 0, so a reply with 0 stars and flag 1 stores 0.
    instances.ratingRewardFlag = reply.stars != 0 ? reply.ratingRewardFlag : 0;
    // The floors held so far may belong to another instance, so they go before the note is posted.
    instances.clearFloors();
    post(note::INSTANCE_STATE_UPDATE);
}

void GC_INSTANCE_FLOOR_INFO_Handler(const InstanceFloorInfoPush& push) {
    for (const Protocol_InstanceFloor& record : push.floors) {
        // The last argument is the reverse of fought: true for a floor not yet fought, and false
        // in the fight result below.
        player().instances().updateFloorState(record.floor, record.stars, !record.fought);
    }
    post(note::INSTANCE_FLOOR_STATE_UPDATE);
}

// Passes on every result, 0 included, where the handlers below stop at a non-zero one.
void GC_INSTANCE_FIGHT_Handler(const InstanceFightReply& reply) {
    showFailure(kFightErrors, reply.result);
}

void GC_INSTANCE_FIGHT_RESULT_Handler(const InstanceFightResultPush& push) {
    CUserOwn& own = player();
    own.instances().updateFloorState(push.floor, push.stars, false);
    own.fight().instanceResult.setInstanceResult(push);
    // An automatic fight is also added to the list of results; instanceResult above holds just the
    // latest fight.
    if (push.automatic) own.instances().addInstanceResult(push);
    GuildManager::sharedManager().onInstanceFight();
    post(note::FIGHT_RESULT_ARRIVE);
    own.tasks().onFightInstance(push.instanceId, push.floor);
}

void GC_INSTANCE_AUTO_FLUSH_Handler(const InstanceAutoFlushReply& reply) {
    if (reply.result != 0) return showFailure(kFlushErrors, reply.result);
    // Reached on result 0 alone; after a failure the auto-fight state stays as it was.
    player().instances().setAutoFighting(false);
    post(note::AUTO_FIGHT_COMPLETE);
}

void GC_INSTANCE_REWARD_Handler(const InstanceRewardReply& reply) {
    if (reply.result != 0) return showFailure(kRewardErrors, reply.result);
    player().instances().ratingRewardFlag = 1;
    post(note::INSTANCE_FLOOR_STATE_UPDATE);
}

void GC_INSTANCE_RESET_ELITE_Handler(const InstanceResetEliteReply& reply) {
    if (reply.result != 0) return showFailure(kResetErrors, reply.result);
    // The reply brings no count that is used here, so it is kept locally: 1 used becomes 2, until
    // the next info reply overwrites it.
    ++player().instances().eliteResetsUsed;
    player().instances().resetEliteCanFightState();
    post(note::INSTANCE_FLOOR_STATE_UPDATE);
}

}  // namespace

// Each row ties a handler to its message name; the id comes from the message type.
HandlerTable instanceHandlers() {
    return {
        on<GC_INSTANCE_INFO_Handler>("MS_GC_INSTANCE_INFO"),
        on<GC_INSTANCE_FLOOR_INFO_Handler>("MS_GC_INSTANCE_FLOOR_INFO"),
        on<GC_INSTANCE_FIGHT_Handler>("MS_GC_INSTANCE_FIGHT"),
        on<GC_INSTANCE_FIGHT_RESULT_Handler>("MS_GC_INSTANCE_FIGHT_RESULT"),
        on<GC_INSTANCE_AUTO_FLUSH_Handler>("MS_GC_INSTANCE_AUTO_FLUSH"),
        on<GC_INSTANCE_REWARD_Handler>("MS_GC_INSTANCE_REWARD"),
        on<GC_INSTANCE_RESET_ELITE_Handler>("MS_GC_INSTANCE_RESET_ELITE"),
    };
}

}  // namespace qiv
