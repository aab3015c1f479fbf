/*
 * Handles the replies about marriage: the player's own state, the partner's details, and the
 * answers to proposals, growth and divorce. The social info push and the marriage info reply write
 * to CUserSocial and post notes. The result replies just show a text and leave the model alone.
 * Requests whose success has a text in the same numbered series use showResult, while the others
 * treat 0 apart and use showFailure for the rest.
 */
#include "handlers/Modules.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserSocial.h"
#include "model/user/RandomUserNotify.h"
#include "protocol/SocialMessages.h"
#include "services/Hints.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// The tables named Texts go to showResult with any result, 0 included; those named Errors are used
// after 0 has been dealt with.
constexpr Failures kProposeTexts{.numbered = "ERROR_REQUEST_MARRY", .last = 5};
constexpr Failures kAcceptTexts{.numbered = "ERROR_REPLY_MARRY", .last = 6};
constexpr Failures kGrowErrors{.numbered = "ERROR_REQUEST_GROW", .last = 3};
constexpr Failures kFastGrowTexts{.numbered = "ERROR_REQUEST_FASTGROW", .last = 3};
constexpr Failures kDivorceErrors{.numbered = "ERROR_REQUEST_DIVORCE", .last = 2};
constexpr Failures kAgreeDivorceTexts{.numbered = "ERROR_REPLY_DIVORCE", .last = 2};

// Sets two fields only; level, partner and divorce state come with the marriage info reply.
void GC_SEND_USER_SOCIAL_INFO_Handler(const UserSocialInfoPush& push) {
    player().social().marriageId = push.marriageId;
    player().social().growCount = push.growCount;
    post(note::SOCIAL_UPDATE);
    post(note::MARRIAGE_SPARK_CHANGE);
}

void GC_MARRIAGE_INFO_Handler(const MarriageInfoReply& reply) {
    CUserSocial& social = player().social();
    // An id of 0 means no marriage, and the spouse records are then not read.
    if (reply.marriageId == 0) {
        social.clearMarriage();
    } else {
        // Picks the spouse who is not the player. With codes 7 and 9 and a player coded 7, the
        // first matches, so index 1 gives 9; for player 9 the first does not match, so index 0
        // gives 7.
        const Protocol_Spouse& partner = reply.spouses[reply.spouses[0].userCode == player().userCode ? 1 : 0];
        social.marriageId = reply.marriageId;
        social.marriageLevel = reply.level;
        social.marriageExp = reply.exp;
        social.divorceState = DivorceState{reply.divorceState};
        social.partnerCode = partner.userCode;
        // The name arrives in the ANSI encoding and is kept as UTF-8.
        social.partnerName = I18N::AnsiToUtf8(partner.nickname);
        social.partnerIconHeroId = partner.iconHeroId;
        social.partnerExtraValue = partner.extraValue;
    }
    post(note::MARRIAGE_UPDATE);
}

void GC_SEND_RANDOM_UNMARRIED_USERS_Handler(const RandomUnmarriedUsersReply& reply) {
    // With no records there is no note, so listeners keep what they had.
    if (reply.records.empty()) return;
    post(note::RANDOM_UNMARRIED_USERS, Payload::of(RandomUserNotify::create(reply.records, /*skipFriends=*/false)));
}

void GC_REQUEST_MARRY_RESULT_Handler(const MarryReply& reply) {
    showResult(kProposeTexts, reply.result);
}

// The nickname is converted to UTF-8 before it is handed over for the text.
void GC_REPLY_MARRY_RESULT_Handler(const ReplyMarryReply& reply) {
    showResult(kAcceptTexts, reply.result, I18N::AnsiToUtf8(reply.nickname));
}

// Success has several texts, chosen by two numbers in the key: flag 1 paid in spirit stones gives
// ERROR_REQUEST_GROW0_1_1, and in any other money ERROR_REQUEST_GROW0_1_0.
void GC_SEND_GROW_MARRY_RESULT_Handler(const GrowMarryReply& reply) {
    if (reply.result != 0) return showFailure(kGrowErrors, reply.result, I18N::getMoneyName(reply.moneyType));
    showHint(
        formatText("ERROR_REQUEST_GROW0_%d_%d", reply.flag, MoneyType{reply.moneyType} == MoneyType::SpiritStones));
}

// The money's name is handed over for every result, success included.
void GC_SEND_FAST_GROW_MARRY_RESULT_Handler(const FastGrowMarryReply& reply) {
    showResult(kFastGrowTexts, reply.result, I18N::getMoneyName(reply.moneyType));
}

void GC_SEND_DIVORCE_RESULT_Handler(const DivorceReply& reply) {
    if (reply.result != 0) return showFailure(kDivorceErrors, reply.result, I18N::getMoneyName(reply.moneyType));
    // Either way the request succeeded; the flag just picks which of the two texts is shown.
    showHint(reply.flag ? "ERROR_REQUEST_DIVORCE0_1" : "ERROR_REQUEST_DIVORCE0_0");
}

void GC_SEND_REPLY_DIVORCE_RESULT_Handler(const ReplyDivorceReply& reply) {
    showResult(kAgreeDivorceTexts, reply.result);
}

}  // namespace

// Rows link these private handlers to their message names.
HandlerTable socialHandlers() {
    return {
        on<GC_SEND_USER_SOCIAL_INFO_Handler>("MS_GC_SEND_USER_SOCIAL_INFO"),
        on<GC_MARRIAGE_INFO_Handler>("MS_GC_MARRIAGE_INFO"),
        on<GC_SEND_RANDOM_UNMARRIED_USERS_Handler>("MS_GC_SEND_RANDOM_UNMARRIED_USERS"),
        on<GC_REQUEST_MARRY_RESULT_Handler>("MS_GC_REQUEST_MARRY_RESULT"),
        on<GC_REPLY_MARRY_RESULT_Handler>("MS_GC_REPLY_MARRY_RESULT"),
        on<GC_SEND_GROW_MARRY_RESULT_Handler>("MS_GC_SEND_GROW_MARRY_RESULT"),
        on<GC_SEND_FAST_GROW_MARRY_RESULT_Handler>("MS_GC_SEND_FAST_GROW_MARRY_RESULT"),
        on<GC_SEND_DIVORCE_RESULT_Handler>("MS_GC_SEND_DIVORCE_RESULT"),
        on<GC_SEND_REPLY_DIVORCE_RESULT_Handler>("MS_GC_SEND_REPLY_DIVORCE_RESULT"),
    };
}

}  // namespace qiv
