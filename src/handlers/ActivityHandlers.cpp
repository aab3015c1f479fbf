/*
 * Takes the server's activity messages, writes what they carry into the player's activity state or
 * the FlowerManager, and posts notes about the change. Result code 0 means success; handlers that
 * branch on it leave the state alone on other codes. State is written before the note goes out, so
 * whoever reacts to the note reads the new values. activityHandlers ties each function to the name
 * of its message.
 */
#include "handlers/Modules.h"
#include "model/manager/FlowerManager.h"
#include "model/user/CUserActivitiesManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/ActivityRequests.h"
#include "protocol/ActivityMessages.h"
#include "services/Hints.h"
#include "services/SoundManager.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr Failures kOnlineRewardTexts{.numbered = "ERROR_GET_ONLINE_AWARD", .last = 2};
constexpr Failures kRewardTexts{.numbered = "ERROR_ACTIVITY_GETAWARD", .last = 2};
constexpr Failures kExchangeTexts{.numbered = "ERROR_CARD_EXCHANGE", .last = 5};
constexpr Failures kCheckinTexts{.numbered = "ERROR_ACTIVITY_CHECKIN", .last = 1};
constexpr Failures kCheckinRewardTexts{.numbered = "ERROR_ACTIVITY_CHECKIN_REWARD", .last = 4};
constexpr Failures kLoginRewardTexts{.numbered = "ERROR_ACTIVITY_EACHDAY_REWARD", .last = 4};
constexpr Failures kUpgradeTexts{.numbered = "ERROR_ACTIVITY_UPGRADE_DRAW", .last = 3};
constexpr Failures kDrawErrors{.numbered = "ERROR_ACTIVITY_DRAWLOTS", .last = 2};
constexpr Failures kCardErrors{.numbered = "ERROR_ACTIVITY_EACHDAY_CARD", .last = 4};
constexpr Failures kFlowerErrors{.numbered = "ERROR_SEND_FLOWERS", .last = 2};

CUserActivitiesManager& activities() {
    return player().activities();
}

void GC_ACTIVITY_ONLINE_UPDATE_Handler(const ActivityOnlineUpdatePush& push) {
    CUserActivitiesManager& state = activities();
    state.initOnlineAwardCD(push.onlineAwardSeconds);
    state.onlineAwardPending = push.onlineAwardPending;
    // The third value counts only while a reward is pending: a pendingValue of 50 without a
    // pending reward is stored as 0.
    state.onlineAwardValues = {push.firstValue, push.secondValue, push.onlineAwardPending ? push.pendingValue : 0};
    state.drawsLeft = push.drawsLeft;
    state.tubeLevel = push.tubeLevel;
    state.startSchedule();
    // Both notes wait until all fields are set, so no listener meets a mix of old and new values.
    post(note::ONLINE_AWARD_UPDATE);
    post(note::ONLINE_SPARK_CHANGE);
}

// Only shows the outcome; the online reward state itself arrives with
// GC_ACTIVITY_ONLINE_UPDATE_Handler.
void GC_ACTIVITY_GET_ONLINE_REWARD_Handler(const ActivityGetOnlineRewardReply& reply) {
    showResult(kOnlineRewardTexts, reply.result);
}

void GC_ACTIVITY_DAY_REWARD_INFO_Handler(const ActivityDayRewardInfoReply& reply) {
    activities().setDayRewardInfo(reply.rewardMask, reply.value);
}

void GC_ACTIVITY_GET_STATE_Handler(const ActivityGetStateReply& reply) {
    // The reply replaces the whole list. Without clearing first, activities that it no longer
    // names would keep their old values.
    activities().clearActivityState();
    activities().activityGroup = reply.group;
    for (const auto& [sid, value] : reply.records) activities().setActivityStateValue(sid, value);
    // Posted once after the loop, not for each record.
    post(note::ACTIVITY_LIST_UPDATE);
}

void GC_ACTIVITY_GET_REWARD_Handler(const ActivityGetRewardReply& reply) {
    // Success changes just the one activity that the reply names; the message below is shown in
    // either case.
    if (reply.result == 0) {
        activities().setActivityStateValue(reply.sid, reply.value);
        post(note::ACTIVITY_LIST_UPDATE);
    }
    showResult(kRewardTexts, reply.result);
}

void GC_CARD_EXCHANGE_RESULT_Handler(const CardExchangeReply& reply) {
    showResult(kExchangeTexts, reply.result);
}

void GC_SEND_CHECKIN_STATE_Handler(const CheckinStateReply& reply) {
    activities().signedDays = reply.signedDays;
    activities().checkinRewardState = reply.rewardStates;
    // The upgrade handler posts this same note, so its listeners must expect it without new
    // check-in data.
    post(note::CHECKIN_CHANGE);
}

void GC_SEND_CHECKIN_RESULT_Handler(const CheckinReply& reply) {
    showResult(kCheckinTexts, reply.result);
}

void GC_SEND_CHECKIN_REWARD_RESULT_Handler(const CheckinRewardReply& reply) {
    showResult(kCheckinRewardTexts, reply.result);
}

void GC_SEND_DRAWLOTS_RESULT_Handler(const DrawLotsReply& reply) {
    // A refusal has a note of its own, so whoever waits for the draw hears of its end either way.
    // lastDrawId then still holds the previous draw.
    if (reply.result != 0) {
        showFailure(kDrawErrors, reply.result);
        return post(note::DRAWLOTS_REFUSED);
    }
    activities().lastDrawId = reply.drawId;
    post(note::FINISH_DRAWLOTS);
}

void GC_SEND_UPGRADE_DRAW_RESULT_Handler(const UpgradeDrawReply& reply) {
    // Leaves before the sound and the note, so a failed upgrade gives only its message.
    if (reply.result != 0) return showFailure(kUpgradeTexts, reply.result);
    SoundManager::sharedManager().playEffect(Sound::DrawUpgrade);
    showResult(kUpgradeTexts, reply.result);
    // Nothing is stored here; the note only has its listeners look at the state again.
    post(note::CHECKIN_CHANGE);
}

void GC_SEND_EACHDAY_STATE_Handler(const EachDayStateReply& reply) {
    CUserActivitiesManager& state = activities();
    state.cardFlipsUsed = reply.cardFlipsUsed;
    state.loginDays = reply.loginDays;
    // The copy writes over existing elements and does not grow the target, so loginRewardState
    // must have room for as many entries as the reply brings.
    std::ranges::copy(reply.loginRewardStates, state.loginRewardState.begin());
    state.initLastCardDate(reply.lastCardTime);
    // Two notes go out for one reply, and both follow the last write, the card date included.
    post(note::EACHDAY_CHANGE);
    post(note::EACHDAY_SPARK_CHANGE);
}

void GC_SEND_EACHDAY_CARD_RESULT_Handler(const EachDayCardReply& reply) {
    // Works like the draw: a refusal skips the sound, keeps the former card and rewards, and posts
    // its own note.
    if (reply.result != 0) {
        showFailure(kCardErrors, reply.result);
        return post(note::EACHDAY_CARD_REFUSED);
    }
    SoundManager::sharedManager().playEffect(Sound::CardFlip);
    activities().cardResult = reply.card;
    activities().cardRewards = reply.cardRewards;
    // The card and its rewards must both be in place by now, since the note carries neither.
    post(note::FINISH_LUCK_CARD);
}

void GC_SEND_EACHDAY_REWARD_RESULT_Handler(const EachDayRewardReply& reply) {
    showResult(kLoginRewardTexts, reply.result);
}

void GC_ACTIVITY_GET_FLOWER_COUNT_Handler(const ActivityGetFlowerCountReply& reply) {
    FlowerManager& flowers = FlowerManager::sharedManager();
    // Converted before the comparison: for a name beyond plain ASCII, the raw bytes could differ
    // from nickName although the name is the same.
    std::string name = I18N::AnsiToUtf8(reply.nickname);
    // The name alone decides whose count this is. For the player's own, flowerValue is not used
    // and the target's fields stay as they are.
    if (name == player().nickName) {
        flowers.myFlowerCount = reply.flowerCount;
        return post(note::MYFLOWER_UPDATE);
    }
    flowers.targetName = std::move(name);
    flowers.targetValue = reply.flowerValue;
    flowers.otherFlowerCount = reply.flowerCount;
    post(note::OTHERFLOWER_UPDATE);
}

void GC_ACTIVITY_SEND_FLOWER_RESULT_Handler(const ActivitySendFlowerReply& reply) {
    if (reply.result != 0) return showFailure(kFlowerErrors, reply.result, I18N::getMoneyName(reply.moneyType));
    showHint("FLOWER_AWARD", reply.reward);
    // The reply's new count is not taken from here but asked for anew; the answer arrives in
    // GC_ACTIVITY_GET_FLOWER_COUNT_Handler, which stores it and posts the note.
    CMessageHandlerCollection::CG_ACTIVITY_GET_FLOWER_COUNT_Generator(gameChannel(),
                                                                      FlowerManager::sharedManager().targetCode);
}

}  // namespace

// The handlers are local to this namespace, so one that is not listed here is never reached. The
// string decides which message a function gets, even where the two names differ, as for the card
// exchange.
HandlerTable activityHandlers() {
    return {
        on<GC_ACTIVITY_ONLINE_UPDATE_Handler>("MS_GC_ACTIVITY_ONLINE_UPDATE"),
        on<GC_ACTIVITY_GET_ONLINE_REWARD_Handler>("MS_GC_ACTIVITY_GET_ONLINE_REWARD"),
        on<GC_ACTIVITY_DAY_REWARD_INFO_Handler>("MS_GC_ACTIVITY_DAY_REWARD_INFO"),
        on<GC_ACTIVITY_GET_STATE_Handler>("MS_GC_ACTIVITY_GET_STATE"),
        on<GC_ACTIVITY_GET_REWARD_Handler>("MS_GC_ACTIVITY_GET_REWARD"),
        on<GC_CARD_EXCHANGE_RESULT_Handler>("MS_GC_ACTIVITY_CARD_EXCHANGE"),
        on<GC_SEND_CHECKIN_STATE_Handler>("MS_GC_SEND_CHECKIN_STATE"),
        on<GC_SEND_CHECKIN_RESULT_Handler>("MS_GC_SEND_CHECKIN_RESULT"),
        on<GC_SEND_CHECKIN_REWARD_RESULT_Handler>("MS_GC_SEND_CHECKIN_REWARD_RESULT"),
        on<GC_SEND_DRAWLOTS_RESULT_Handler>("MS_GC_SEND_DRAWLOTS_RESULT"),
        on<GC_SEND_UPGRADE_DRAW_RESULT_Handler>("MS_GC_SEND_UPGRADE_DRAW_RESULT"),
        on<GC_SEND_EACHDAY_STATE_Handler>("MS_GC_SEND_EACHDAY_STATE"),
        on<GC_SEND_EACHDAY_CARD_RESULT_Handler>("MS_GC_SEND_EACHDAY_CARD_RESULT"),
        on<GC_SEND_EACHDAY_REWARD_RESULT_Handler>("MS_GC_SEND_EACHDAY_REWARD_RESULT"),
        on<GC_ACTIVITY_GET_FLOWER_COUNT_Handler>("MS_GC_ACTIVITY_GET_FLOWER_COUNT"),
        on<GC_ACTIVITY_SEND_FLOWER_RESULT_Handler>("MS_GC_ACTIVITY_SEND_FLOWER_RESULT"),
    };
}

}  // namespace qiv
