#pragma once

#include "model/manager/GuildRecords.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qiv {

struct Protocol_GuildApplyer;
struct Protocol_GuildEvent;
struct Protocol_GuildList;
struct Protocol_GuildMember;

/// All that the client knows about guilds: the player's own, the one being viewed, and the lists.
class GuildManager {
public:
    static constexpr int kPartySeatCount = 6;
    using Members = std::map<std::int64_t, GuildMember>;  ///< By user code.
    using Guilds = std::map<std::int64_t, GuildInfo>;     ///< By guild id.

    static GuildManager& sharedManager();

    GuildInfo myGuild;
    Members myMembers;
    GuildJob myJob = GuildJob::None;
    GuildInfo viewedGuild;
    Members viewedMembers;

    Guilds guildList;        ///< The page that arrived last.
    bool searching = false;  ///< That page answers a search.
    int guildTotal = 0;
    std::map<std::int64_t, GuildApplier> applications;
    Guilds invitations;

    /// The two logs, as mark-up, oldest first.
    std::vector<std::string> signInLog;
    std::vector<std::string> eventLog;
    bool eventLogLoaded = false;

    bool signedInToday = false;
    int punchBonusFights = 0;  ///< Instance fights that still earn the sign-in bonus.
    int punchBonusValue = 0;

    bool partyDoneToday = false;
    bool partySeated = false;
    bool partyFinished = false;
    std::array<GuildParty, kPartySeatCount> partySeats;

    /// Asks for the own guild's information and log, as far as they have not arrived yet.
    void requestMyGuildInfo() const;
    /// For another guild this makes it the viewed one, and asks for its members too.
    void requestGuildInfo(std::int64_t guildId);
    void requestMemberList(std::int64_t guildId);
    void requestReplyInvites(std::int64_t guildId, bool accept);
    void requestRefuseAllInvits();
    void requestRefuseAllApplies();
    /// Calls the guild to the gathering, in its chat.
    void sendPartyNotice() const;

    /// Answers whether the invitation is new.
    bool addInviteInfo(const Protocol_GuildInfo& record);
    void addGuildInfo(const Protocol_GuildList& record);
    void addApplyInfo(const Protocol_GuildApplyer& record);
    void addOtherMember(const Protocol_GuildMember& record);
    /// A record with a negative post removes its member; the answer is false then.
    bool addMyMember(const Protocol_GuildMember& record);
    /// A live event about the membership is echoed to the guild chat.
    void addEventInfo(const Protocol_GuildEvent& record, bool live);

    GuildApplier* findAppier(std::int64_t userCode);
    GuildInfo* findInviter(std::int64_t guildId);
    GuildMember* findMyMember(std::int64_t userCode);

    void deleteApply(std::int64_t userCode);
    void deleteInvite(std::int64_t guildId);
    void setGuildAppliedState(std::int64_t guildId);
    void setMemberOnlineState(std::string_view name, bool online);
    /// Uses up one fight of the sign-in bonus.
    void onInstanceFight();

    void clearMyMembers() { myMembers.clear(); }
    void clearOtherMembers() { viewedMembers.clear(); }
    void clearGuildList() { guildList.clear(); }
    void clearApplyList() { applications.clear(); }
    void clearInviteList() { invitations.clear(); }
    void clearEventList();
    void clearPartySeats() { partySeats = {}; }

    /// The player has left the guild, by choice or not.
    void quitGuild();
    void dayReset();
    void clear();

private:
    void setMyJob(GuildJob job);
};

}  // namespace qiv
