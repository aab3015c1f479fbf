/*
 * Applies guild messages to the shared guild manager, which holds the player's own guild, a viewed
 * guild, the lists and the party table. Joining and leaving go through a few helpers, so that the
 * different messages leave the same state and post the same notes. Lists of applicants and members
 * can come in parts and are announced after the last one. New applications and invitations also
 * raise a popup through the chat manager, whose command lets the player answer.
 */
#include "handlers/Modules.h"
#include "model/manager/ChatManager.h"
#include "model/manager/GuildManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/GuildMessages.h"
#include "services/Hints.h"
#include "util/I18N.h"
#include "util/Markup.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr Failures kCreateTexts{.numbered = "ERROR_GANG_CREATEGANG", .last = 4};
// Stops at 4 because the handler deals with code 5 itself.
constexpr Failures kApplyTexts{.numbered = "ERROR_GANG_APPLY_JOIN", .last = 4};
constexpr Failures kInviteTexts{.numbered = "ERROR_GANG_INVITE", .last = 7};
constexpr Failures kReplyApplyTexts{.numbered = "ERROR_GANG_REPLY_APPLY", .last = 3};
constexpr Failures kReplyInviteTexts{.numbered = "ERROR_GANG_REPLY_INVITE", .last = 2};
constexpr Failures kSetPostTexts{.numbered = "ERROR_GANG_SET_JOB", .last = 2};
constexpr Failures kSetNoticeTexts{.numbered = "ERROR_GANG_SET_NOTICE", .last = 1};
constexpr Failures kPunchTexts{.numbered = "ERROR_GANG_PUNCH", .last = 2};
constexpr Failures kQuitErrors{.numbered = "ERROR_GANG_QUIT", .last = 1};
constexpr Failures kPartyErrors{.numbered = "ERROR_GANG_PARTY", .last = 2};

/// The result of answering an application or invitation when the one who would join has a guild by now.
constexpr int kAlreadyInGuild = 2;

GuildManager& guilds() {
    return GuildManager::sharedManager();
}

void setMembership(std::int64_t guildId, std::string_view wireName, GuildJob job) {
    guilds().myGuild.guildId = guildId;
    // Id 0 stands for no guild. The stored name is then left alone, so check the id, not the name,
    // to learn whether the player has a guild.
    if (guildId != 0) guilds().myGuild.setGuildName(wireName);
    guilds().myJob = job;
}

// Call this after setMembership, since the listeners of these notes read the new guild.
void welcomeToGuild() {
    post(note::GUILD_UPDATE);
    post(note::OPEN_GUILD_PANEL, 1);
}

void leaveGuild() {
    guilds().quitGuild();
    post(note::MYGUILD_MEMBER_UPDATE);
}

void GC_GUILD_USER_INFO_Handler(const GuildUserInfoPush& push) {
    setMembership(push.guildId, push.guildName, push.job);
    guilds().signedInToday = push.signedInToday;
    guilds().partyDoneToday = push.partyDoneToday;
    guilds().punchBonusFights = push.punchBonusFights;
    guilds().punchBonusValue = push.punchBonusValue;
    post(note::GUILD_PUNCH_UPDATE);
    post(note::GUILD_UPDATE);
}

void GC_GUILD_CREATE_RESULT_Handler(const GuildCreateReply& reply) {
    if (reply.result == 0) {
        // The founder is the leader at once; no separate message about the post is needed.
        setMembership(reply.guildId, reply.guildName, GuildJob::Leader);
        welcomeToGuild();
    }
    showResult(kCreateTexts, reply.result);
}

void GC_GUILD_MEMBER_STATE_UPDATE_Handler(const GuildMemberStateUpdatePush& push) {
    // Changes 1 and 2 both mean the player is in, 3 and 4 that the player is out. Other values are
    // ignored without a hint.
    if (push.change == 1 || push.change == 2) {
        setMembership(push.guildId, push.guildName, GuildJob::Member);
        // Open invitations are of no use once the player has a guild.
        guilds().clearInviteList();
        welcomeToGuild();
    } else if (push.change == 3 || push.change == 4) {
        leaveGuild();
    } else {
        return;
    }
    // Change 3 gives "GANG_STATE_UPDATE3". The name comes from the push, not from myGuild, because
    // leaveGuild may have run by now.
    showHint(formatText("GANG_STATE_UPDATE%d", push.change), I18N::AnsiToUtf8(push.guildName));
}

void GC_GUILD_QUIT_RESULT_Handler(const GuildQuitReply& reply) {
    // The player stays a member on any failure; only code 0 clears the guild.
    if (reply.result != 0) return showFailure(kQuitErrors, reply.result);
    leaveGuild();
}

void GC_GUILD_DISMISS_RESULT_Handler(const GuildDismissReply& reply) {
    if (reply.result != 0) return showHint(kUnknownError);
    leaveGuild();
}

void GC_GUILD_APPLY_RESULT_Handler(const GuildApplyReply& reply) {
    enum Result { kSent = 0, kAlreadyApplied = 1, kWrongFaction = 5 };

    if (reply.result == kWrongFaction) {
        // The text depends on the player's own group: 0 gets the key ending in 5_0, any other the
        // one ending in 5_1.
        return showHint(player().group != 0 ? "ERROR_GANG_APPLY_JOIN5_1" : "ERROR_GANG_APPLY_JOIN5_0");
    }
    showResult(kApplyTexts, reply.result);
    // An earlier application counts as well: the guild is marked as applied to in both cases,
    // which also corrects a mark that was missing.
    if (reply.result == kSent || reply.result == kAlreadyApplied) guilds().setGuildAppliedState(reply.guildId);
}

void GC_GUILD_APPLY_LIST_RESULT_Handler(const GuildApplyListReply& reply) {
    for (const auto& record : reply.records) guilds().addApplyInfo(record);
    if (!reply.last) return;
    post(note::GUILD_APPLY_UPDATE);

    // A popup is meant for one fresh application, not for a list that was asked for. The flag must
    // be set and the last part must hold exactly one record.
    if (!reply.newApplication || reply.records.size() != 1) return;
    // Looked up after it was added above, so the popup uses the stored entry with its nickName.
    if (const GuildApplier* applier = guilds().findAppier(reply.records.front().userCode)) {
        ChatManager::sharedManager().pushPopupNotify(
            PopupKind::Request, formatText("gang_apply_%lld", applier->userCode),
            tr("GANG_APPLY_TIPS", escapeMarkup(applier->nickName)),
            PopupCommand::write(PopupCommand::Action::AdmitApplicant, applier->userCode));
    }
}

void GC_GUILD_REPLY_APPLY_RESULT_Handler(const GuildReplyApplyReply& reply) {
    showResult(kReplyApplyTexts, reply.result);
    // Code 2 removes the application too, since someone who has a guild can no longer be admitted.
    // Codes 1 and 3 keep it in the list.
    if (reply.result == 0 || reply.result == kAlreadyInGuild) guilds().deleteApply(reply.userCode);
}

void GC_GUILD_INVITE_RESULT_Handler(const GuildInviteReply& reply) {
    showResult(kInviteTexts, reply.result);
}

void GC_GUILD_INVITE_NOTIFY_Handler(const GuildInviteNotifyPush& push) {
    // When the manager does not take the invitation, there is neither a popup nor a note.
    if (!guilds().addInviteInfo(push.record)) return;
    if (const GuildInfo* guild = guilds().findInviter(push.record.guildId)) {
        ChatManager::sharedManager().pushPopupNotify(
            PopupKind::Request, formatText("gang_invite_%lld", guild->guildId),
            tr("GANG_INVITE_TIPS", escapeMarkup(guild->leaderName), escapeMarkup(guild->name)),
            PopupCommand::write(PopupCommand::Action::JoinGuild, guild->guildId));
    }
    post(note::GUILD_INVITE_UPDATE);
}

void GC_GUILD_REPLY_INVITE_RESULT_Handler(const GuildReplyInviteReply& reply) {
    showResult(kReplyInviteTexts, reply.result);
    // Code 2 means the player already has a guild, so the invitations are as outdated as after a
    // success. The whole list is cleared, not just the one answered.
    if (reply.result != 0 && reply.result != kAlreadyInGuild) return;
    guilds().clearInviteList();
    post(note::GUILD_INVITE_UPDATE);
}

void GC_GUILD_SET_POST_RESULT_Handler(const GuildSetPostReply& reply) {
    showResult(kSetPostTexts, reply.result);
}

void GC_GUILD_SET_NOTICE_RESULT_Handler(const GuildSetNoticeReply& reply) {
    showResult(kSetNoticeTexts, reply.result);
}

void GC_GUILD_LIST_RESULT_Handler(const GuildListReply& reply) {
    // A search without a match leaves the list and the total as they were and only ends the search
    // mode.
    if (reply.search && reply.records.empty()) {
        guilds().searching = false;
        return showHint("ERROR_GANG_SEARCH_NOT_FOUND");
    }
    guilds().searching = reply.search;
    guilds().guildTotal = reply.total;
    // The reply replaces the list and does not add to it; guildTotal comes from the server and
    // need not equal the records sent.
    guilds().clearGuildList();
    for (const auto& record : reply.records) guilds().addGuildInfo(record);
    post(note::GUILDLIST_UPDATE);
}

void GC_GUILD_INFO_RESULT_Handler(const GuildInfoReply& reply) {
    // Compared with the id stored by setMembership, so membership has to be known before the reply
    // is sorted. The details go to viewedGuild otherwise.
    const bool own = reply.guild.guildId == guilds().myGuild.guildId;
    GuildInfo& guild = own ? guilds().myGuild : guilds().viewedGuild;
    guild.assign(reply.guild);
    guild.exp = reply.exp;
    guild.expMax = reply.expMax;
    guild.notice = I18N::AnsiToUtf8(reply.notice);
    guild.loaded = true;
    post(own ? note::GUILD_UPDATE : note::OTHERGUILD_UPDATE);
}

void GC_GUILD_MEMBER_LIST_RESULT_Handler(const GuildMemberListReply& reply) {
    if (reply.guildId == guilds().myGuild.guildId) {
        for (const auto& record : reply.records) guilds().addMyMember(record);
        if (!reply.last) return;
        // Set only after the last part, when the list is complete. Before that the size would be
        // too low.
        guilds().myGuild.memberCount = static_cast<int>(guilds().myMembers.size());
        post(note::MYGUILD_MEMBER_UPDATE);
    } else if (reply.guildId == guilds().viewedGuild.guildId) {
        for (const auto& record : reply.records) guilds().addOtherMember(record);
        if (reply.last) post(note::OTHERGUILD_MEMBER_UPDATE);
    }
}

void GC_GUILD_EVENT_RESULT_Handler(const GuildEventReply& reply) {
    // The log is history, hence not live; the notify handler below adds single events as live
    // ones.
    for (const auto& record : reply.records) guilds().addEventInfo(record, /*live=*/false);
    guilds().eventLogLoaded = true;
    post(note::GUILD_EVENT_UPDATE);
}

void GC_GUILD_EVENT_NOTIFY_Handler(const GuildEventNotifyPush& push) {
    guilds().addEventInfo(push.record, /*live=*/true);
    post(note::GUILD_EVENT_UPDATE);
}

void GC_GUILD_PUNCH_RESULT_Handler(const GuildPunchReply& reply) {
    if (reply.result == 0) {
        guilds().signedInToday = true;
        guilds().punchBonusFights = reply.punchBonusFights;
        guilds().punchBonusValue = reply.punchBonusValue;
        post(note::GUILD_PUNCH_UPDATE);
    }
    // The currency's name is passed for every code, and a text that does not ask for it ignores
    // it.
    showResult(kPunchTexts, reply.result, I18N::getMoneyName(reply.moneyType));
}

void GC_GUILD_PARTY_RESULT_Handler(const GuildPartyReply& reply) {
    // Success is silent; the table itself is updated by the party state push.
    showFailure(kPartyErrors, reply.result);
}

GuildParty toSeat(const Protocol_GuildPartySeat& record) {
    // No hero means an empty seat. A hero without a nickname is a companion, and with one it is a
    // player: hero 12 and "Ann" give a seat with that name and id 12.
    if (record.heroId <= 0) return {};
    if (record.nickname.empty()) return {"", GuildParty::kCompanion};
    return {I18N::AnsiToUtf8(record.nickname), record.heroId};
}

void GC_GUILD_PARTY_STATE_UPDATE_Handler(const GuildPartyStatePush& push) {
    GuildManager& state = guilds();
    std::ranges::transform(push.seats, state.partySeats.begin(), toSeat);
    // The player is found by nickname, since a seat holds no user code.
    const bool attending = std::ranges::any_of(
        state.partySeats, [](const GuildParty& seat) { return seat.id > 0 && seat.name == player().nickName; });
    state.partySeated = attending && !push.finished;
    // |= keeps a party done earlier today: a push without the player cannot set the flag back to
    // false. For an attending player, finishing turns partySeated off and this flag on.
    state.partyDoneToday |= attending && push.finished;
    state.partyFinished = push.finished;
    post(note::GUILD_PARTY_UPDATE);

    // The full table has been shown; now it is cleared for the next gathering.
    if (!push.finished) return;
    // The second note follows the clearing, so listeners get the full table with partyFinished set
    // first, then the empty one without it.
    state.clearPartySeats();
    state.partyFinished = false;
    post(note::GUILD_PARTY_UPDATE);
}

}  // namespace

// Only handlers listed here can be reached from outside this file.
HandlerTable guildHandlers() {
    return {
        on<GC_GUILD_USER_INFO_Handler>("MS_GC_GUILD_USER_INFO"),
        on<GC_GUILD_CREATE_RESULT_Handler>("MS_GC_GUILD_CREATE"),
        on<GC_GUILD_MEMBER_STATE_UPDATE_Handler>("MS_GC_GUILD_MEMBER_STATE_UPDATE"),
        on<GC_GUILD_QUIT_RESULT_Handler>("MS_GC_GUILD_QUIT"),
        on<GC_GUILD_DISMISS_RESULT_Handler>("MS_GC_GUILD_DISMISS"),
        on<GC_GUILD_APPLY_RESULT_Handler>("MS_GC_GUILD_APPLY"),
        on<GC_GUILD_APPLY_LIST_RESULT_Handler>("MS_GC_GUILD_APPLY_LIST"),
        on<GC_GUILD_REPLY_APPLY_RESULT_Handler>("MS_GC_GUILD_REPLY_APPLY"),
        on<GC_GUILD_INVITE_RESULT_Handler>("MS_GC_GUILD_INVITE"),
        on<GC_GUILD_INVITE_NOTIFY_Handler>("MS_GC_GUILD_INVITE_NOTIFY"),
        on<GC_GUILD_REPLY_INVITE_RESULT_Handler>("MS_GC_GUILD_REPLY_INVITE"),
        on<GC_GUILD_SET_POST_RESULT_Handler>("MS_GC_GUILD_SET_POST"),
        on<GC_GUILD_SET_NOTICE_RESULT_Handler>("MS_GC_GUILD_SET_NOTICE"),
        on<GC_GUILD_LIST_RESULT_Handler>("MS_GC_GUILD_LIST"),
        on<GC_GUILD_INFO_RESULT_Handler>("MS_GC_GUILD_INFO"),
        on<GC_GUILD_MEMBER_LIST_RESULT_Handler>("MS_GC_GUILD_MEMBER_LIST"),
        on<GC_GUILD_EVENT_RESULT_Handler>("MS_GC_GUILD_EVENT"),
        on<GC_GUILD_EVENT_NOTIFY_Handler>("MS_GC_GUILD_EVENT_NOTIFY"),
        on<GC_GUILD_PUNCH_RESULT_Handler>("MS_GC_GUILD_PUNCH"),
        on<GC_GUILD_PARTY_RESULT_Handler>("MS_GC_GUILD_PARTY"),
        on<GC_GUILD_PARTY_STATE_UPDATE_Handler>("MS_GC_GUILD_PARTY_STATE"),
    };
}

}  // namespace qiv
