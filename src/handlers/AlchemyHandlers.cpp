/*
 * Applies the server's alchemy messages to the player's alchemy manager and its furnaces, then
 * tells the screens through notes and hints. A handler for a reply mostly checks the result code
 * first, looks up the furnace the reply names, changes it, and announces the change last, so that
 * listeners read finished values. Stealing and adding wood work on the viewed furnace, while
 * upgrading, brewing, flushing and reaping work on the player's own. Handlers that alter the
 * player's own furnaces also have the alchemy schedule brought up to date.
 */
#include "configs/ConfigCenter.h"
#include "handlers/Modules.h"
#include "model/user/CUserAlchemyManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/AlchemyMessages.h"
#include "services/Hints.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// Only code 1 has a key of its own here. Any other failure, say 2, falls through to kUnknownError.
constexpr Failures kPaymentErrors{.named = {{1, "ERROR_ALCHEMY_MONEYLACK"}}};
constexpr Failures kUpgradeErrors{.named = {{1, "ERROR_ALCHEMY_MONEYLACK"}, {2, "ERROR_ALCHEMY_VIPLEVELLACK"}}};
// Code 2 gives "ERROR_ALCHEMY_STEAL2", while code 4 lies past `last` and gives kUnknownError.
constexpr Failures kStealErrors{.numbered = "ERROR_ALCHEMY_STEAL", .last = 3};
constexpr Failures kFirewoodErrors{.numbered = "ERROR_ALCHEMY_ADD_FIREWOOD", .last = 2};

CUserAlchemyManager& alchemy() {
    return player().alchemy();
}

/// Fills the furnace from a record, or from the reply that starts a pill.
void loadPill(AlchemyTripod& stove, const auto& source) {
    // The source is a template parameter, so the stove record and the begin reply must both keep
    // these five field names.
    stove.pillType = source.pillType;
    stove.pillQuality = source.pillQuality;
    stove.heroId = source.heroId;
    stove.pillExtra = source.pillExtra;
    stove.initDrugCD(source.pillSeconds);
}

void GC_ALCHEMY_STATE_Handler(const AlchemyStateReply& reply) {
    CUserAlchemyManager& state = alchemy();
    // The array's order is fixed by the message: index 0 is the coin pill, index 1 the experience
    // pill.
    state.setPillQuality(AlchemyTripod::kCoinPill, reply.pillQuality[0]);
    state.setPillQuality(AlchemyTripod::kExpPill, reply.pillQuality[1]);
    state.refreshCount = reply.refreshCount;
    state.stealsLeft = reply.stealsLeft;
    state.addWoodLeft = reply.addWoodLeft;
    state.fireCount = reply.fireCount;
    state.fireBought = reply.fireBought;
    state.initFireCD(reply.fireRefillSeconds);
    post(note::ALCHEMY_REFRESH_CHANGE);
}

void GC_ALCHEMY_STOVE_STATE_Handler(const AlchemyStoveStatePush& push) {
    // The answer to an earlier visit.
    if (push.ownerCode != alchemy().viewedUserCode) return;

    auto& stoves = alchemy().shownStoves();
    for (AlchemyTripod& stove : stoves) {
        // The record is picked by the furnace's own index, not by its place in the loop, so the
        // indices must stay within the pushed array.
        const Protocol_Stove& record = push.stoves[stove.index];
        stove.level = record.level;
        stove.stealCount = record.stealCount;
        loadPill(stove, record);
        stove.initAddFirewoodCD(record.firewoodCdSeconds);
        stove.initProtectedCD(record.protectSeconds);
    }
    // The schedule follows the player's own furnaces, so a visit to someone else's must not touch
    // it.
    if (alchemy().isSelf()) {
        alchemy().updateAlchemySchedule();
        alchemy().startSchedule();
    }
    // Announced in a second loop, once all furnaces are filled, so that no listener sees a mix of
    // new and old ones.
    for (const AlchemyTripod& stove : stoves) stove.announceChange();
    post(note::ALCHEMY_STATE_CHANGE);
}

void GC_ALCHEMY_STOVE_UPGRADE_Handler(const AlchemyStoveUpgradeReply& reply) {
    if (reply.result != 0) return showFailure(kUpgradeErrors, reply.result);
    AlchemyTripod* stove = alchemy().ownStove(reply.stove);
    if (!stove) return;
    // The new level is counted here and not read from the reply, so one reply must be applied
    // exactly once.
    ++stove->level;
    stove->announceChange();
    // Opening a furnace puts the next one on offer.
    const AlchemyTripod* next = alchemy().ownStove(reply.stove + 1);
    // Level 1 after the increment means the furnace was at 0, that is, unopened. Opening furnace 2
    // thus announces 2 and 3, while raising it from 1 to 2 announces only 2. The pointer is null
    // when there is no next furnace.
    if (next && stove->level == 1) next->announceChange();
    alchemy().updateAlchemySchedule();
}

void GC_ALCHEMY_REFRESH_Handler(const AlchemyRefreshReply& reply) {
    if (reply.result != 0) return showFailure(kPaymentErrors, reply.result);
    // When the manager does not take the quality, the refresh count stays as it was and no note
    // goes out.
    if (!alchemy().setPillQuality(reply.pillType, reply.pillQuality)) return;
    alchemy().refreshCount = reply.refreshCount;
    post(note::ALCHEMY_REFRESH_CHANGE);
}

void GC_ALCHEMY_BEGIN_Handler(const AlchemyBeginReply& reply) {
    if (reply.result != 0) return showHint(kUnknownError);
    AlchemyTripod* stove = alchemy().ownStove(reply.stove);
    if (!stove) return;
    loadPill(*stove, reply);
    // The furnace already has its own copy of the quality from the reply, so the one on offer can
    // go back to 0 for the next pill.
    alchemy().setPillQuality(reply.pillType, 0);
    stove->announceChange();
    // Only coin pills use up fire, one for each pill started.
    if (reply.pillType == AlchemyTripod::kCoinPill) alchemy().useFireCount(1);
    alchemy().updateAlchemySchedule();
}

void GC_ALCHEMY_FLUSH_Handler(const AlchemyFlushReply& reply) {
    if (reply.result != 0) return showFailure(kPaymentErrors, reply.result);
    AlchemyTripod* stove = alchemy().ownStove(reply.stove);
    if (!stove) return;
    // Only the countdown ends here. The pill type stays, so the furnace still holds the pill until
    // it is reaped.
    stove->initDrugCD(0);
    stove->announceChange();
    alchemy().updateAlchemySchedule();
}

void GC_ALCHEMY_REAP_Handler(const AlchemyReapReply& reply) {
    if (reply.result != 0) return showHint(kUnknownError);
    // A furnace that cannot be found skips just this update; the hint about the gains is still
    // shown below.
    if (AlchemyTripod* stove = alchemy().ownStove(reply.stove)) {
        stove->afterGain();
        alchemy().updateAlchemySchedule();
    }
    std::string heroName;
    // A coin pill has no hero, so the name stays empty. For the others a missing hero drops the
    // hint, but by then the furnace has been updated.
    if (reply.pillType != AlchemyTripod::kCoinPill) {
        const CUserHero* hero = player().getHero(reply.heroId);
        if (!hero) return;
        heroName = hero->getName_UTF8();
    }
    showHint("ALCHEMY_GAINS_INFO", I18N::getDrugName(reply.pillType), heroName, reply.amount,
             I18N::getDrugAwardName(reply.pillType));
}

void GC_ALCHEMY_FIRE_BUY_Handler(const AlchemyFireBuyReply& reply) {
    if (reply.result != 0) return showFailure(kPaymentErrors, reply.result);
    alchemy().fireCount = reply.fireCount;
    alchemy().fireBought = reply.fireBought;
    // Once the fire is at its maximum there is nothing to wait for, so the refill countdown is
    // ended. Below the maximum it is left running.
    if (reply.fireCount >= tables().alchemy.settings().maxFire) alchemy().initFireCD(0);
    post(note::ALCHEMY_STATE_CHANGE);
}

// Most refusals also tell what the furnace is like by now.
void GC_ALCHEMY_STEAL_Handler(const AlchemyStealReply& reply) {
    enum Result { kStolen = 0, kProtected = 2, kCollected = 3 };

    // Stored before the result is looked at, so a refusal corrects the count as well.
    alchemy().stealsLeft = reply.stealsLeft;
    if (reply.result == kStolen) {
        showHint("ALCHEMY_STEAL_INFO", I18N::getDrugName(reply.pillType), reply.amount,
                 I18N::getDrugAwardName(reply.pillType));
    } else {
        showFailure(kStealErrors, reply.result);
    }

    AlchemyTripod* stove = alchemy().viewedStove(reply.stove);
    if (!stove) return;
    switch (reply.result) {
        case kStolen:
            stove->stealCount = reply.stealCount;
            // Protection only matters while more can be stolen. With a limit of 3, the second
            // theft starts the countdown and the third does not.
            if (stove->stealCount < tables().alchemy.settings().stealLimit) {
                stove->initProtectedCD(reply.protectSeconds);
            }
            break;
        case kProtected:
            stove->initProtectedCD(reply.protectSeconds);
            break;
        case kCollected:
            stove->pillType = AlchemyTripod::kNoPill;
            break;
        // Other codes, such as 1, show their hint but say nothing about the furnace, so no change
        // is announced.
        default:
            return;
    }
    stove->announceChange();
}

void GC_ALCHEMY_ADD_WOOD_Handler(const AlchemyAddWoodReply& reply) {
    enum Result { kAdded = 0, kTooSoon = 1 };

    if (reply.result == kAdded) {
        showHint("ALCHEMY_ADD_FIREWOOD_INFO", reply.amount, I18N::getMoneyName(static_cast<int>(MoneyType::Prestige)));
    } else {
        showFailure(kFirewoodErrors, reply.result);
        // "Too soon" goes on, because that reply brings the cooldown the player has yet to wait
        // out.
        if (reply.result != kTooSoon) return;
    }
    alchemy().addWoodLeft = reply.addWoodLeft;
    if (AlchemyTripod* stove = alchemy().viewedStove(reply.stove)) {
        stove->initAddFirewoodCD(reply.firewoodCdSeconds);
        stove->announceChange();
    }
}

}  // namespace

// The handlers are local to this file, so a new one is reached only if it is listed here.
HandlerTable alchemyHandlers() {
    return {
        on<GC_ALCHEMY_STATE_Handler>("MS_GC_ALCHEMY_STATE"),
        on<GC_ALCHEMY_STOVE_STATE_Handler>("MS_GC_ALCHEMY_STOVE_STATE"),
        on<GC_ALCHEMY_STOVE_UPGRADE_Handler>("MS_GC_ALCHEMY_STOVE_UPGRADE"),
        on<GC_ALCHEMY_REFRESH_Handler>("MS_GC_ALCHEMY_REFRESH"),
        on<GC_ALCHEMY_BEGIN_Handler>("MS_GC_ALCHEMY_BEGIN"),
        on<GC_ALCHEMY_FLUSH_Handler>("MS_GC_ALCHEMY_FLUSH"),
        on<GC_ALCHEMY_REAP_Handler>("MS_GC_ALCHEMY_REAP"),
        on<GC_ALCHEMY_FIRE_BUY_Handler>("MS_GC_ALCHEMY_FIRE_BUY"),
        on<GC_ALCHEMY_STEAL_Handler>("MS_GC_ALCHEMY_STEAL"),
        on<GC_ALCHEMY_ADD_WOOD_Handler>("MS_GC_ALCHEMY_ADD_WOOD"),
    };
}

}  // namespace qiv
