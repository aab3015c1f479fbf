/*
 * Keeps the escort manager in step with the server, covering the player's own cart, its helper,
 * the carts of others and robberies. The enter reply loads the whole state and starts the updates,
 * and later messages change parts of it and post a note for the panels concerned. Long lists come
 * in several messages, and their note waits for the last one. Some replies have a hint for success
 * too and go through showResult, while others only report failures.
 */
#include "configs/ConfigCenter.h"
#include "handlers/Modules.h"
#include "model/manager/ChatManager.h"
#include "model/manager/EscortManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/EscortMessages.h"
#include "services/Hints.h"
#include "util/I18N.h"
#include "util/Markup.h"
#include "util/Notes.h"
#include "util/Saturate.h"

namespace qiv {
namespace {

// Named because it is used both in the payment table and directly as a hint.
constexpr std::string_view kLackOfGold = "ERROR_COMMON_LACK_GOLD";
constexpr Failures kPaymentErrors{.named = {{1, kLackOfGold}}};
// These texts cover success too: 0 gives "ESCORT_START0", 2 gives "ESCORT_START2", and 3 is past
// `last` and gives kUnknownError.
constexpr Failures kStartTexts{.numbered = "ESCORT_START", .last = 2};
constexpr Failures kAddPowerTexts{.numbered = "ESCORT_ADD_FIGHT_LEVEL", .last = 2};
constexpr Failures kInviteTexts{.numbered = "ESCORT_INVITE_HELPER", .last = 4};
constexpr Failures kReplyInviteErrors{.numbered = "ESCORT_INVITE_REPLY", .last = 3};
constexpr Failures kRobberyErrors{.numbered = "ESCORT_ROB", .last = 4};

EscortManager& escort() {
    return EscortManager::sharedManager();
}

void GC_ESCORT_ENTER_RESULT_Handler(const EscortEnterReply& reply) {
    EscortManager& state = escort();
    state.initEscortCD(reply.escortSeconds);
    state.initRobCD(reply.robCdSeconds);
    state.escortsLeft = reply.escortsLeft;
    state.guardsLeft = reply.guardsLeft;
    state.robberiesLeft = reply.robberiesLeft;
    state.refreshCount = reply.refreshCount;
    state.escortType = reply.escortType;
    state.addedPower = reply.addedPower;
    state.setHelperName(I18N::AnsiToUtf8(reply.guardName));
    // Started after the countdowns and counts are set, so that the updates begin from the new
    // values.
    state.startUpdate();
    state.announceCounts();
}

void GC_ESCORT_PLAYER_LIST_Handler(const EscortPlayerListPush& list) {
    for (const auto& record : list.records) escort().addEscortPlayer(record);
    // The carts are added as the parts arrive; one note after the last part spares the listeners a
    // half-filled list.
    if (list.last) post(note::ESCORTPLAYER_UPDATE);
}

void GC_ESCORT_PROCESS_NOTIFY_Handler(const EscortProcessNotifyPush& push) {
    escort().updateEscortPlayerCD(push.ownerCode, push.secondsLeft);
    escort().updateEscortPlayerRob(push.ownerCode, push.robbedCount);
}

void GC_ESCORT_START_RESULT_Handler(const EscortStartReply& reply) {
    EscortManager& state = escort();
    // A refusal also tells how far the player's cart has come.
    state.updateEscortPlayerCD(player().userCode, reply.escortSeconds);
    if (reply.result == 0) {
        state.escortType = reply.escortType;
        // Keeps the local count from going below 0 if it was already used up.
        if (state.escortsLeft > 0) {
            --state.escortsLeft;
            state.announceCounts();
        }
        // Cleared before the note, so that listeners no longer find the old helper.
        state.clearHelperName();
        post(note::ESCORTSTATUS_UPDATE);
    }
    showResult(kStartTexts, reply.result);
}

void GC_ESCORT_REFRESH_RESULT_Handler(const EscortRefreshReply& reply) {
    if (reply.result != 0) return showFailure(kPaymentErrors, reply.result);
    escort().escortType = reply.escortType;
    // 1LL makes the sum 64 bits wide, so a count of 2147483647 gives 2147483648 instead of
    // overflowing an int before saturate sees it.
    escort().refreshCount = saturate(escort().refreshCount + 1LL);
    // A cart type missing from the tables only loses its hint; the type is stored and the note is
    // posted all the same.
    if (const ESCORT_INFO* cart = tables().escort.getEscortInfo(reply.escortType)) {
        showHint("ESCORTSTARTPANEL_REFRESH_RESULT_TIP", cart->name);
    }
    post(note::ESCORTSTATUS_UPDATE);
}

void GC_ESCORT_ADD_FIGHTLEVEL_Handler(const EscortAddFightLevelReply& reply) {
    if (reply.result == 0) {
        escort().addedPower = reply.addedPower;
        // Posted only on success, since a refusal leaves the added power as it was. The hint below
        // is shown either way.
        post(note::ESCORTSTATUS_UPDATE);
    }
    showResult(kAddPowerTexts, reply.result);
}

void GC_ESCORT_GUARD_LIST_Handler(const EscortGuardListReply& reply) {
    for (const auto& [nickname, value] : reply.records) escort().addHelperList(I18N::AnsiToUtf8(nickname), value);
    if (reply.last) post(note::ESCORTHELPER_UPDATE);
}

void GC_ESCORT_INVITE_GUARD_Handler(const EscortInviteGuardReply& reply) {
    if (reply.result == 0) {
        escort().setHelperName(I18N::AnsiToUtf8(reply.guardName));
        post(note::ESCORTSTATUS_UPDATE);
    }
    showResult(kInviteTexts, reply.result);
}

void GC_ESCORT_INVITE_NOTIFY_Handler(const EscortInviteNotifyPush& push) {
    // Only flag 0 leads to a popup; pushes with another value are ignored.
    if (push.flag != 0) return;
    // The converted name is for display and for the popup's key. The command below carries the
    // name as it came from the server.
    const std::string inviter = I18N::AnsiToUtf8(push.inviterName);
    ChatManager::sharedManager().pushPopupNotify(
        PopupKind::Request, formatText("escort_invite_%s", inviter),
        tr("ESCORTSTARTPANEL_INVITE_MSG", escapeMarkup(inviter)),
        PopupCommand::write(PopupCommand::Action::GuardEscort, push.inviterName));
}

void GC_ESCORT_REPLY_INVITE_Handler(const EscortReplyInviteReply& reply) {
    if (reply.result != 0) return showFailure(kReplyInviteErrors, reply.result);
    showHint("ESCORTSTARTPANEL_INVITE_REPLY_RESULT", I18N::AnsiToUtf8(reply.inviterName));
    // Counted down locally, as the new number is not taken from the reply, and never below 0.
    if (escort().guardsLeft > 0) --escort().guardsLeft;
    post(note::ESCORTINFO_UPDATE);
}

void GC_ESCORT_SPEEDUP_RESULT_Handler(const EscortSpeedUpReply& reply) {
    // Success is silent here and leaves the countdown alone.
    showFailure(kPaymentErrors, reply.result);
}

void GC_ESCORT_ROBBERY_RESULT_Handler(const EscortRobberyReply& reply) {
    showFailure(kRobberyErrors, reply.result);
}

void GC_ESCORT_ROBBERY_CLEAR_CD_RESULT_Handler(const EscortRobberyClearCdReply& reply) {
    // No table is used: whatever the failure code, the hint is the lack of gold.
    if (reply.result != 0) return showHint(kLackOfGold);
    escort().initRobCD(0);
}

}  // namespace

// Function and message names do not always match: the enter handler is listed as
// "MS_GC_ESCORT_STATE". Search for both when following a message.
HandlerTable escortHandlers() {
    return {
        on<GC_ESCORT_ENTER_RESULT_Handler>("MS_GC_ESCORT_STATE"),
        on<GC_ESCORT_PLAYER_LIST_Handler>("MS_GC_ESCORT_PLAYER_LIST"),
        on<GC_ESCORT_PROCESS_NOTIFY_Handler>("MS_GC_ESCORT_PROCESS_NOTIFY"),
        on<GC_ESCORT_START_RESULT_Handler>("MS_GC_ESCORT_START"),
        on<GC_ESCORT_REFRESH_RESULT_Handler>("MS_GC_ESCORT_REFRESH"),
        on<GC_ESCORT_ADD_FIGHTLEVEL_Handler>("MS_GC_ESCORT_ADD_FIGHTLEVEL"),
        on<GC_ESCORT_GUARD_LIST_Handler>("MS_GC_ESCORT_GUARD_LIST"),
        on<GC_ESCORT_INVITE_GUARD_Handler>("MS_GC_ESCORT_INVITE_GUARD"),
        on<GC_ESCORT_INVITE_NOTIFY_Handler>("MS_GC_ESCORT_INVITE_NOTIFY"),
        on<GC_ESCORT_REPLY_INVITE_Handler>("MS_GC_ESCORT_REPLY_INVITE"),
        on<GC_ESCORT_SPEEDUP_RESULT_Handler>("MS_GC_ESCORT_SPEEDUP"),
        on<GC_ESCORT_ROBBERY_RESULT_Handler>("MS_GC_ESCORT_ROBBERY"),
        on<GC_ESCORT_ROBBERY_CLEAR_CD_RESULT_Handler>("MS_GC_ESCORT_ROBBERY_CLEAR_CD"),
    };
}

}  // namespace qiv
