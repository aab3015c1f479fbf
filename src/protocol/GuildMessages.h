/*
 * Describes the guild traffic: founding, finding and joining a guild, its members and posts, its
 * notice, events, punches and parties. Joining runs from two sides: a player applies and is
 * answered by userCode, or is invited by nickname and answers by guildId. Protocol_GuildInfo is
 * shared by the guild list, the invitation and the info reply, so a change to its `fields` moves
 * bytes in all three. Applicants and members can arrive in several messages, which the receiver
 * gathers until `last` is set.
 */
#pragma once

#include "protocol/Message.h"

// The messages about guilds.
namespace qiv {

struct Protocol_GuildInfo {
    std::int64_t guildId = 0;
    std::int32_t rank = 0;
    std::string name{};
    std::string leaderName{};
    std::uint8_t level = 0;
    std::uint8_t memberCount = 0;
    std::uint8_t memberMax = 0;

    void fields(auto& wire) {
        wire(guildId, rank, field::name(name), field::name(leaderName), level, memberCount, memberMax);
    }
};

struct Protocol_GuildList {
    Protocol_GuildInfo guild{};
    std::uint8_t extraValue = 0;
    bool applied = false;

    void fields(auto& wire) { wire(guild, extraValue, applied); }
};

struct Protocol_GuildApplyer {
    std::int64_t userCode = 0;
    std::string nickname{};
    std::uint8_t level = 0;
    std::int32_t heroId = 0;

    void fields(auto& wire) { wire(userCode, field::name(nickname), level, heroId); }
};

// A record can report a departure as well as a member: look for a negative job before treating it
// as someone in the guild.
struct Protocol_GuildMember {
    std::int64_t userCode = 0;
    std::string nickname{};
    std::uint8_t level = 0;
    std::int32_t heroId = 0;
    GuildJob job{};  ///< Negative when the member has left.
    std::int32_t contribution = 0;
    std::int32_t arenaValue = 0;
    std::int32_t logoutTime = 0;  ///< 0 while online.

    void fields(auto& wire) {
        wire(userCode, field::name(nickname), level, heroId, job, contribution, arenaValue, logoutTime);
    }
};

struct Protocol_GuildEvent {
    std::int32_t time = 0;
    // In GB18030 the second byte of a two-byte character can be 0x7C, the same value as '|'.
    // Splitting has to step over whole characters, or come after conversion, to keep such a
    // character in one piece.
    std::string text{};  ///< Fields joined by '|'; the first is the kind of event.

    void fields(auto& wire) { wire(time, field::text(text, 102)); }
};

// Test heroId first, as an empty nickname fits two cases: with heroId 12 a hired companion has the
// seat, with heroId 0 nobody does.
struct Protocol_GuildPartySeat {
    std::string nickname{};   ///< Empty for a hired companion.
    std::int32_t heroId = 0;  ///< Below 1 when the seat is empty.

    void fields(auto& wire) { wire(field::name(nickname), heroId); }
};

struct GuildUserInfoPush {
    static constexpr MessageId kId = MessageId::GuildUserInfo;
    std::int64_t guildId = 0;  ///< 0 without a guild.
    std::string guildName{};
    GuildJob job{};
    bool signedInToday = false;
    bool partyDoneToday = false;
    std::int32_t punchBonusFights = 0;
    std::int32_t punchBonusValue = 0;

    // The layout does not depend on guildId: the name, job and bonus fields are on the wire
    // without a guild too, so guildId is what to test.
    void fields(auto& wire) {
        wire(guildId, field::name(guildName), job, signedInToday, partyDoneToday, punchBonusFights, punchBonusValue);
    }
};

struct GuildCreateRequest {
    static constexpr MessageId kId = MessageId::GuildCreate;
    std::string guildName{};

    void fields(auto& wire) { wire(field::name(guildName)); }
};

struct GuildCreateReply {
    static constexpr MessageId kId = MessageId::GuildCreate;
    std::uint8_t result = 0;
    std::int64_t guildId = 0;
    std::string guildName{};

    void fields(auto& wire) { wire(result, guildId, field::name(guildName)); }
};

using GuildApplyListRequest = EmptyMessage<MessageId::GuildApplyList>;

// `encodeBatches` can split this reply, as it has both `records` and `last`. It copies
// newApplication into each batch unchanged, so a receiver may see the flag more than once for one
// list. Without applicants it still gives one message, empty and with `last` set.
struct GuildApplyListReply {
    static constexpr MessageId kId = MessageId::GuildApplyList;
    bool last = true;
    bool newApplication = false;
    std::vector<Protocol_GuildApplyer> records{};

    void fields(auto& wire) { wire(last, newApplication, field::counted(records)); }
};

// The defaults make a sweeping request: userCode 0 with accept false refuses all applicants. Set
// both before sending.
struct GuildReplyApplyRequest {
    static constexpr MessageId kId = MessageId::GuildReplyApply;
    std::int64_t userCode = 0;  ///< 0 answers all applicants.
    bool accept = false;

    void fields(auto& wire) { wire(userCode, accept); }
};

struct GuildReplyApplyReply {
    static constexpr MessageId kId = MessageId::GuildReplyApply;
    std::uint8_t result = 0;
    std::int64_t userCode = 0;

    void fields(auto& wire) { wire(result, userCode); }
};

struct GuildInviteRequest {
    static constexpr MessageId kId = MessageId::GuildInvite;
    std::string nickname{};

    void fields(auto& wire) { wire(field::name(nickname)); }
};

using GuildInviteReply = ResultMessage<MessageId::GuildInvite>;

using GuildInviteNotifyPush = RecordMessage<MessageId::GuildInviteNotify, Protocol_GuildInfo>;

// The layout matches GuildReplyApplyRequest, with a guild's id where that has a player's. Here too
// the defaults answer everything with a refusal.
struct GuildReplyInviteRequest {
    static constexpr MessageId kId = MessageId::GuildReplyInvite;
    std::int64_t guildId = 0;  ///< 0 answers all invitations.
    bool accept = false;

    void fields(auto& wire) { wire(guildId, accept); }
};

using GuildReplyInviteReply = ResultMessage<MessageId::GuildReplyInvite>;

// Two values stand for each direction: 2 is a joining as much as 1, and 4 a leaving as much as 3.
// The default 0 is neither. The message names the guild but has no userCode to look up in a member
// list.
struct GuildMemberStateUpdatePush {
    static constexpr MessageId kId = MessageId::GuildMemberStateUpdate;
    std::uint8_t change = 0;  ///< 1 and 2: the player joined; 3 and 4: the player left.
    std::int64_t guildId = 0;
    std::string guildName{};

    void fields(auto& wire) { wire(change, guildId, field::name(guildName)); }
};

struct GuildSetPostRequest {
    static constexpr MessageId kId = MessageId::GuildSetPost;
    std::int64_t userCode = 0;
    // The default is the zero value of GuildJob, not a marker for a post left unset.
    GuildJob job{};

    void fields(auto& wire) { wire(userCode, job); }
};

using GuildSetPostReply = ResultMessage<MessageId::GuildSetPost>;

using GuildQuitRequest = EmptyMessage<MessageId::GuildQuit>;
using GuildQuitReply = ResultMessage<MessageId::GuildQuit>;

using GuildDismissRequest = EmptyMessage<MessageId::GuildDismiss>;
using GuildDismissReply = ResultMessage<MessageId::GuildDismiss>;

struct GuildSetNoticeRequest {
    static constexpr MessageId kId = MessageId::GuildSetNotice;
    std::string notice{};

    // GuildInfoReply passes the same 202 for the notice. Change the two together, so that both
    // directions treat a notice alike.
    void fields(auto& wire) { wire(field::text(notice, 202)); }
};

using GuildSetNoticeReply = ResultMessage<MessageId::GuildSetNotice>;

struct GuildListRequest {
    static constexpr MessageId kId = MessageId::GuildList;
    std::int32_t page = 0;
    bool search = false;
    std::string name{};

    // The name is written even when search is false, so a plain page and a search have the same
    // layout.
    void fields(auto& wire) { wire(page, search, field::name(name)); }
};

// Unlike the applicant and member lists this one has no `last`, so `encodeBatches` would skip the
// flag for it. `total` is a value of its own, apart from the count that goes with the records.
struct GuildListReply {
    static constexpr MessageId kId = MessageId::GuildList;
    bool search = false;
    std::int32_t total = 0;
    std::vector<Protocol_GuildList> records{};

    void fields(auto& wire) { wire(search, total, field::counted(records)); }
};

struct GuildApplyRequest {
    static constexpr MessageId kId = MessageId::GuildApply;
    std::int64_t guildId = 0;

    void fields(auto& wire) { wire(guildId); }
};

struct GuildApplyReply {
    static constexpr MessageId kId = MessageId::GuildApply;
    std::uint8_t result = 0;
    std::int64_t guildId = 0;

    void fields(auto& wire) { wire(result, guildId); }
};

struct GuildInfoRequest {
    static constexpr MessageId kId = MessageId::GuildInfo;
    std::int64_t guildId = 0;

    void fields(auto& wire) { wire(guildId); }
};

struct GuildInfoReply {
    static constexpr MessageId kId = MessageId::GuildInfo;
    Protocol_GuildInfo guild{};
    std::int32_t exp = 0;
    std::int32_t expMax = 0;
    std::string notice{};

    void fields(auto& wire) { wire(guild, exp, expMax, field::text(notice, 202)); }
};

struct GuildMemberListRequest {
    static constexpr MessageId kId = MessageId::GuildMemberList;
    std::int64_t guildId = 0;

    void fields(auto& wire) { wire(guildId); }
};

// guildId comes ahead of `last`, so ListMessage cannot stand in for this type. `encodeBatches`
// repeats guildId in each batch and allows for its bytes when it works out how many records fit.
struct GuildMemberListReply {
    static constexpr MessageId kId = MessageId::GuildMemberList;
    std::int64_t guildId = 0;
    bool last = true;
    std::vector<Protocol_GuildMember> records{};

    void fields(auto& wire) { wire(guildId, last, field::counted(records)); }
};

using GuildEventRequest = EmptyMessage<MessageId::GuildEvent>;
using GuildEventReply = CountedMessage<MessageId::GuildEvent, Protocol_GuildEvent>;

using GuildEventNotifyPush = RecordMessage<MessageId::GuildEventNotify, Protocol_GuildEvent>;

struct GuildPunchRequest {
    static constexpr MessageId kId = MessageId::GuildPunch;
    std::uint8_t kind = 0;

    void fields(auto& wire) { wire(kind); }
};

// The two bonus values have the same names and types as in GuildUserInfoPush, so they can replace
// the ones held from there without conversion.
struct GuildPunchReply {
    static constexpr MessageId kId = MessageId::GuildPunch;
    std::uint8_t result = 0;
    std::uint8_t moneyType = 0;
    std::int32_t punchBonusFights = 0;
    std::int32_t punchBonusValue = 0;

    void fields(auto& wire) { wire(result, moneyType, punchBonusFights, punchBonusValue); }
};

struct GuildPartyRequest {
    static constexpr MessageId kId = MessageId::GuildParty;
    bool hire = false;

    void fields(auto& wire) { wire(hire); }
};

using GuildPartyReply = ResultMessage<MessageId::GuildParty>;

struct GuildPartyStatePush {
    static constexpr MessageId kId = MessageId::GuildPartyState;
    bool finished = false;
    // No count is sent: all six seats are in the message, taken or not, and the index is what
    // tells one seat from another.
    std::array<Protocol_GuildPartySeat, 6> seats{};

    void fields(auto& wire) { wire(finished, seats); }
};

}  // namespace qiv
