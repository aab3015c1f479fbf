/*
 * Keeps the client's picture of guilds in step with the server. The request methods send a
 * message, and some change the local lists at once without waiting for the answer. The add methods
 * turn arriving records into entries keyed by user code or guild id, and the player's own member
 * record also sets the player's job. quitGuild drops what belongs to the own guild, while clear
 * drops everything.
 */
#include "model/manager/GuildManager.h"

#include "configs/ConfigCenter.h"
#include "engine/Notifications.h"
#include "engine/Singleton.h"
#include "model/manager/ChatMessage.h"
#include "model/user/CUserOwn.h"
#include "network/requests/ChatRequests.h"
#include "network/requests/GuildRequests.h"
#include "protocol/GuildMessages.h"
#include "services/Hints.h"
#include "services/TimeManager.h"
#include "util/I18N.h"
#include "util/LookUp.h"
#include "util/Notes.h"

namespace qiv {
namespace {

namespace requests = CMessageHandlerCollection;

/// In an answer to invitations or applications, it stands for all of them.
constexpr std::int64_t kEveryone = 0;

GuildMember toMember(const Protocol_GuildMember& record) {
    // A hero id without a row leaves the member marked as not male.
    const HERO_INFO* hero = tables().hero.getHeroInfo(record.heroId);
    return {
        .userCode = record.userCode,
        .nickName = I18N::AnsiToUtf8(record.nickname),
        .level = record.level,
        .heroId = record.heroId,
        .job = record.job,
        .contribution = record.contribution,
        .arenaValue = record.arenaValue,
        .male = hero && hero->gender,
        .logoutTime = record.logoutTime,
    };
}

}  // namespace

GuildManager& GuildManager::sharedManager() {
    return singleton<GuildManager>();
}

void GuildManager::requestMyGuildInfo() const {
    if (!myGuild.loaded) requests::CG_GUILD_INFO_Generator(gameChannel(), myGuild.guildId);
    if (!eventLogLoaded) requests::CG_GUILD_EVENT_Generator(gameChannel());
}

void GuildManager::requestGuildInfo(std::int64_t guildId) {
    requests::CG_GUILD_INFO_Generator(gameChannel(), guildId);
    // The own guild never becomes the viewed one, and its members are not requested here.
    if (guildId == myGuild.guildId) return;
    viewedGuild.guildId = guildId;
    requestMemberList(guildId);
}

// The list is emptied before the request, since addOtherMember only adds or overwrites and would
// let departed members linger.
void GuildManager::requestMemberList(std::int64_t guildId) {
    (guildId == myGuild.guildId ? myMembers : viewedMembers).clear();
    requests::CG_GUILD_MEMBER_LIST_Generator(gameChannel(), guildId);
}

void GuildManager::requestReplyInvites(std::int64_t guildId, bool accept) {
    // A refusal removes the invitation without waiting for the server; an accepted one stays in
    // the list.
    if (!accept) {
        deleteInvite(guildId);
        post(note::GUILD_INVITE_UPDATE, 0);
    }
    requests::CG_GUILD_REPLY_INVITE_Generator(gameChannel(), guildId, accept);
}

void GuildManager::requestRefuseAllInvits() {
    requests::CG_GUILD_REPLY_INVITE_Generator(gameChannel(), kEveryone, false);
    clearInviteList();
    post(note::GUILD_INVITE_UPDATE);
}

void GuildManager::requestRefuseAllApplies() {
    requests::CG_GUILD_REPLY_APPLY_Generator(gameChannel(), kEveryone, false);
    clearApplyList();
    post(note::GUILD_APPLY_UPDATE);
}

void GuildManager::sendPartyNotice() const {
    requests::CG_CHAT_SEND_MSG_Generator(gameChannel(), ChatChannelId::Guild, 0, "-", ChatMessage::kGatheringCall, 0);
}

bool GuildManager::addInviteInfo(const Protocol_GuildInfo& record) {
    // A second invitation from the same guild keeps its entry, so its data is refreshed but the
    // answer is false.
    const auto [invitation, isNew] = invitations.try_emplace(record.guildId);
    invitation->second.assign(record);
    return isNew;
}

void GuildManager::addGuildInfo(const Protocol_GuildList& record) {
    GuildInfo& guild = guildList[record.guild.guildId];
    guild.assign(record.guild);
    guild.extraValue = record.extraValue;
    guild.applied = record.applied;
}

void GuildManager::addApplyInfo(const Protocol_GuildApplyer& record) {
    applications[record.userCode] = {record.userCode, I18N::AnsiToUtf8(record.nickname), record.level, record.heroId};
}

void GuildManager::addOtherMember(const Protocol_GuildMember& record) {
    viewedMembers[record.userCode] = toMember(record);
}

bool GuildManager::addMyMember(const Protocol_GuildMember& record) {
    // Erasing an unknown code does nothing. myJob keeps its value here, even if the record is the
    // player's own.
    if (record.job < GuildJob::Leader) {
        myMembers.erase(record.userCode);
        return false;
    }
    const GuildMember& member = myMembers[record.userCode] = toMember(record);
    if (member.job == GuildJob::Leader) myGuild.leaderName = member.nickName;
    if (member.userCode == player().userCode) setMyJob(member.job);
    return true;
}

void GuildManager::setMyJob(GuildJob job) {
    // A reloaded member list brings the player's record again, and without this test each reload
    // would repeat the hint.
    if (job == myJob) return;
    myJob = job;
    post(note::GUILD_MYJOB_UPDATE);
    showHint("GANG_JOB_UPDATE", myGuild.name, I18N::getGuildJobName(static_cast<int>(job)));
}

// Null for an unknown key, as in the two methods below; otherwise the pointer leads into the map
// and dies with its entry.
GuildApplier* GuildManager::findAppier(std::int64_t userCode) {
    return lookUp(applications, userCode);
}

GuildInfo* GuildManager::findInviter(std::int64_t guildId) {
    return lookUp(invitations, guildId);
}

GuildMember* GuildManager::findMyMember(std::int64_t userCode) {
    return lookUp(myMembers, userCode);
}

void GuildManager::deleteApply(std::int64_t userCode) {
    if (applications.erase(userCode) > 0) post(note::GUILD_APPLY_UPDATE);
}

// Posts nothing, unlike deleteApply; requestReplyInvites posts the note itself.
void GuildManager::deleteInvite(std::int64_t guildId) {
    invitations.erase(guildId);
}

void GuildManager::setGuildAppliedState(std::int64_t guildId) {
    GuildInfo* guild = lookUp(guildList, guildId);
    if (!guild) return;
    guild->applied = true;
    post(note::GUILDLIST_UPDATE);
}

void GuildManager::setMemberOnlineState(std::string_view name, bool online) {
    for (auto& [userCode, member] : myMembers) {
        // The map is keyed by code, so a name means a search, which ends at the first match.
        if (member.nickName != name) continue;
        member.logoutTime = online ? 0 : TimeManager::sharedManager().getGameTime();
        return post(note::MYGUILD_MEMBER_UPDATE);
    }
}

void GuildManager::onInstanceFight() {
    // With 1 fight left, a fight takes the count to 0 and posts; the next one ends here without a
    // note.
    if (punchBonusFights <= 0) {
        punchBonusFights = 0;
        return;
    }
    --punchBonusFights;
    post(note::GUILD_PUNCH_UPDATE);
}

void GuildManager::clearEventList() {
    signInLog.clear();
    eventLog.clear();
    // Lets requestMyGuildInfo ask for the log again.
    eventLogLoaded = false;
}

void GuildManager::quitGuild() {
    // This also resets loaded, so the next guild's information is requested afresh. It bypasses
    // setGuildName, hence the separate call for the player's label.
    myGuild.clear();
    player().setGuildname("");
    // Assigned directly, because setMyJob would show a hint with the guild name that was just
    // cleared.
    myJob = GuildJob::Left;
    clearMyMembers();
    clearApplyList();
    clearEventList();
    partySeated = false;
    clearPartySeats();
}

void GuildManager::dayReset() {
    clearApplyList();
    signedInToday = false;
    partyDoneToday = false;
}

// Assigns a fresh manager, so pointers from the find methods end here too.
void GuildManager::clear() {
    *this = {};
}

}  // namespace qiv
