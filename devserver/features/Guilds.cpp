/*
 * Runs the guilds: founding, joining, posts, notices, the daily sign-in and the gatherings. All
 * guilds live in the world's `Guilds` state, and a player's guild is found by searching their
 * member lists, so a handler that lets someone in first checks that they have none. A handler
 * usually settles its result, replies to the player, then changes the guild and tells the members
 * through `assign`, `announce` or `addExperience`. Bots answer through timers, which keep a
 * guild's id and look at its state afresh when they fire.
 */
#include "devserver/features/Guilds.h"

#include <fmt/format.h>

#include "configs/ConfigCenter.h"
#include "devserver/features/Arena.h"
#include "devserver/features/Features.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Users.h"
#include "protocol/GuildMessages.h"

namespace qiv::devserver {
namespace {

// Checked for the guest in `invite`; an application isn't held to it.
constexpr int kLeastLevel = 22;
constexpr double kBotThinkingSeconds = 2;

/// What has become of the player's own membership.
enum Change : std::uint8_t { kInvitationTaken = 2, kThrownOut = 3 };

void sendMembership(Account& account) {
    // A player without a guild is told so explicitly, with the post `None`.
    const Guild* guild = guildOf(account);
    if (!guild) return account.send(GuildUserInfoPush{.job = GuildJob::None});
    const GuildDay& day = account.state<GuildDay>();
    account.send(GuildUserInfoPush{guild->id, guild->name, guild->members.at(account.code).job, day.signedIn,
                                   day.partyDone, day.bonusFights, day.bonusValue});
}

// Returns a copy, with default values if the table has no row for the level.
GUILD_INFO limitsOf(const Guild& guild) {
    const GUILD_INFO* row = tables().guild.getGuildInfo(guild.level);
    return row ? *row : GUILD_INFO{};
}

bool isFull(const Guild& guild) {
    return std::ssize(guild.members) >= limitsOf(guild).memberMax;
}

auto holds(GuildJob job) {
    return [job](const auto& entry) { return entry.second.job == job; };
}

/// The guilds from the first in the ranking: by level, then experience, then age.
std::vector<const Guild*> ranking(World& world) {
    // The comparison is turned round to put the highest first, and the stable sort leaves equals
    // in the order of `byId`. The pointers hold only until a guild is dismissed.
    std::vector<const Guild*> order;
    for (const auto& [id, guild] : world.state<Guilds>().byId) order.push_back(&guild);
    std::ranges::stable_sort(
        order, [](const Guild* a, const Guild* b) { return std::tie(b->level, b->exp) < std::tie(a->level, a->exp); });
    return order;
}

// Counts from 1 and compares addresses, so `guild` must be the stored object; a copy would rank
// one past the last.
int rankOf(World& world, const Guild& guild) {
    const auto order = ranking(world);
    return static_cast<int>(std::ranges::find(order, &guild) - order.begin()) + 1;
}

Protocol_GuildInfo summaryOf(World& world, const Guild& guild) {
    // Needs a leader among the members. `foundGuild` enters one, `quit` doesn't let the leader go
    // and `changePost` hands the post over without a gap.
    const auto leader = std::ranges::find_if(guild.members, holds(GuildJob::Leader));
    return {.guildId = guild.id,
            .rank = rankOf(world, guild),
            .name = guild.name,
            .leaderName = world.find(leader->first)->name,
            .level = toByte(guild.level),
            .memberCount = toByte(std::ssize(guild.members)),
            .memberMax = toByte(limitsOf(guild).memberMax)};
}

/// The guild keeps its latest events for those who open the record later.
constexpr std::size_t kKeptEvents = 60;

template <class... Fields>
void announce(World& world, Guild& guild, GuildEventKind kind, const Fields&... fields) {
    // The text is the kind's number and then the fields, each after a bar, as in "kind|officer's
    // post|officer|member" for an expulsion. The fields and their order differ by kind and must be
    // what the client reads for it.
    std::string text = std::to_string(static_cast<int>(kind));
    ((text += fmt::format("|{}", fields)), ...);
    const Protocol_GuildEvent event{World::now(), text};
    guild.events.push_back(event);
    // The 61st event pushes out the oldest.
    if (guild.events.size() > kKeptEvents) guild.events.erase(guild.events.begin());
    guild.sendToMembers(world, GuildEventNotifyPush{event});
}

/// Makes the player a member with that post, or with `None` no member, and tells the guild.
void assign(Guild& guild, Account& account, GuildJob job) {
    // Creates the entry for a newcomer; a member who changes post keeps the contribution.
    Guild::Member& member = guild.members[account.code];
    member.job = job;
    const Protocol_GuildMember record{.userCode = account.code,
                                      .nickname = account.name,
                                      .level = toByte(levelOf(account)),
                                      .heroId = account.heroId,
                                      .job = job,
                                      .contribution = member.contribution,
                                      .logoutTime = account.isOnline() ? 0 : World::now()};
    // The record above is filled first because `member` dangles after this. The message then goes
    // to those who remain, so whoever was removed must be told separately.
    if (job == GuildJob::None) guild.members.erase(account.code);
    guild.sendToMembers(account.world, GuildMemberListReply{.guildId = guild.id, .records = {record}});
}

void answerInvitation(Account& account, const GuildReplyInviteRequest& request) {
    enum Result : std::uint8_t { kAnswered, kNotWanted, kHasGuild };

    Guild* inviter = nullptr;
    // Runs through all guilds without stopping early. With invitations from three guilds, an
    // answer to one clears all three, even if the player then can't join. `inviter` stays null
    // unless the named guild had really invited the player.
    for (auto& [id, guild] : account.world.state<Guilds>().byId) {
        // Whatever the answer, the client forgets all its invitations.
        if (guild.invited.erase(account.code) > 0 && id == request.guildId) inviter = &guild;
    }
    if (!request.accept) return account.send(GuildReplyInviteReply{kAnswered});
    if (guildOf(account)) return account.send(GuildReplyInviteReply{kHasGuild});
    if (!inviter || isFull(*inviter)) return account.send(GuildReplyInviteReply{kNotWanted});

    account.send(GuildMemberStateUpdatePush{kInvitationTaken, inviter->id, inviter->name});
    assign(*inviter, account, GuildJob::Member);
    announce(account.world, *inviter, GuildEventKind::Joined, account.name);
}

/// A bot always accepts.
void invite(Account& account, const GuildInviteRequest& request) {
    enum Result : std::uint8_t { kSent, kNoSuchPlayer, kHasGuild, kFull, kNotAllowed, kAlreadyInvited, kTooLow };

    World& world = account.world;
    Guild* guild = guildOf(account);
    Account* guest = world.findByName(request.nickname);
    // The first check that fails decides the answer, and the first one also makes sure that
    // `guild` can be used in those after it.
    const Result result = [&] {
        if (!guild || guild->members.at(account.code).job == GuildJob::Member) return kNotAllowed;
        if (!guest || !guest->isOnline()) return kNoSuchPlayer;
        if (guildOf(*guest)) return kHasGuild;
        if (isFull(*guild)) return kFull;
        if (levelOf(*guest) < kLeastLevel) return kTooLow;
        return guild->invited.contains(guest->code) ? kAlreadyInvited : kSent;
    }();
    account.send(GuildInviteReply{result});
    if (result != kSent) return;

    guild->invited.insert(guest->code);
    guest->send(GuildInviteNotifyPush{summaryOf(world, *guild)});
    // The bot answers through the same handler as a player, so a guild that has filled up or been
    // dismissed in the meantime is refused there.
    if (guest->isBot())
        world.after(kBotThinkingSeconds, [guest, id = guild->id] { answerInvitation(*guest, {id, true}); });
}

/// A client forgets its invitations with the connection.
void dropInvitations(Account& account) {
    for (auto& [id, guild] : account.world.state<Guilds>().byId) guild.invited.erase(account.code);
}

/// The leader gives any post; a vice leader only expels ordinary members.
bool mayAssign(GuildJob officer, GuildJob held, GuildJob wanted) {
    // The range check matters because `wanted` comes from the request, and it relies on `None`
    // being the lowest post and `Member` the highest.
    if (officer == GuildJob::Leader) return wanted >= GuildJob::None && wanted <= GuildJob::Member && wanted != held;
    return officer == GuildJob::ViceLeader && held == GuildJob::Member && wanted == GuildJob::None;
}

void changePost(Guild& guild, Account& officer, Account& member, GuildJob job) {
    World& world = officer.world;
    const int officerJob = static_cast<int>(guild.members.at(officer.code).job);
    assign(guild, member, job);
    // The new leader is entered before the old one steps down, so for a moment there are two but
    // at no time none.
    if (job == GuildJob::Leader) {
        assign(guild, officer, GuildJob::Member);
        announce(world, guild, GuildEventKind::HandedOver, officer.name, member.name);
    } else if (job == GuildJob::None) {
        // `assign` has already removed the member, so the messages to the guild no longer reach
        // them.
        member.send(GuildMemberStateUpdatePush{kThrownOut, guild.id, guild.name});
        announce(world, guild, GuildEventKind::Expelled, officerJob, officer.name, member.name);
    } else {
        announce(world, guild, GuildEventKind::Appointed, officerJob, officer.name, static_cast<int>(job), member.name);
    }
}

void setPost(Account& account, const GuildSetPostRequest& request) {
    enum Result : std::uint8_t { kChanged, kNotAllowed, kPostFilled };

    Guild* guild = guildOf(account);
    // The order counts: `at` throws for a stranger, so membership is tested before the posts are
    // read. Nobody can change their own post, or a leader could leave the guild without one.
    if (!guild || request.userCode == account.code || !guild->members.contains(request.userCode) ||
        !mayAssign(guild->members.at(account.code).job, guild->members.at(request.userCode).job, request.job))
        return account.send(GuildSetPostReply{kNotAllowed});
    // The member in question isn't a vice leader yet, as `mayAssign` refuses the post already
    // held. With a limit of 2 and two in office, a third is turned down.
    if (request.job == GuildJob::ViceLeader &&
        std::ranges::count_if(guild->members, holds(GuildJob::ViceLeader)) >= limitsOf(*guild).officerMax)
        return account.send(GuildSetPostReply{kPostFilled});

    account.send(GuildSetPostReply{kChanged});
    changePost(*guild, account, *account.world.find(request.userCode), request.job);
}

constexpr int kFoundingPrice = 100000;
constexpr std::size_t kLongestName = 24;  ///< Bytes of GB18030.
constexpr int kPageRows = 10;
constexpr int kCompanionPrice = 5;
constexpr double kBotSeatSeconds = 3;

// The way for timers to reach a guild: null means that it was dismissed since.
Guild* findGuild(World& world, std::int64_t id) {
    auto& byId = world.state<Guilds>().byId;
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : &found->second;
}

// Throws for someone who isn't a member.
GuildJob jobOf(const Guild& guild, const Account& account) {
    return guild.members.at(account.code).job;
}

bool isOfficer(const Guild& guild, const Account& account) {
    return jobOf(guild, account) == GuildJob::Leader || jobOf(guild, account) == GuildJob::ViceLeader;
}

Protocol_GuildApplyer applierRecord(Account& applicant) {
    return {applicant.code, applicant.name, toByte(levelOf(applicant)), applicant.heroId};
}

template <class Message>
void sendToOfficers(World& world, const Guild& guild, const Message& message) {
    for (const auto& [code, member] : guild.members) {
        if (member.job == GuildJob::Leader || member.job == GuildJob::ViceLeader) world.find(code)->send(message);
    }
}

GuildInfoReply infoOf(World& world, const Guild& guild) {
    return {summaryOf(world, guild), guild.exp, limitsOf(guild).exp, guild.notice};
}

/// Experience raises the level as far as the table goes.
void addExperience(World& world, Guild& guild, int amount) {
    guild.exp += amount;
    // A row's `exp` is the price of the next level, and what is left carries over. If levels 1 and
    // 2 cost 100 and 300, a guild of level 1 with 410 pays both and stands at level 3 with 10. At
    // the last row experience just piles up.
    while (tables().guild.getGuildInfo(guild.level + 1) && guild.exp >= limitsOf(guild).exp) {
        // Must come before the level rises, since `limitsOf` reads the current level.
        guild.exp -= limitsOf(guild).exp;
        ++guild.level;
    }
    guild.sendToMembers(world, infoOf(world, guild));
}

void create(Account& account, const GuildCreateRequest& request) {
    enum Result : std::uint8_t { kFounded, kHasGuild, kNameTaken, kTooPoor, kBadName };

    World& world = account.world;
    const auto& byId = world.state<Guilds>().byId;
    const Result result = [&] {
        if (guildOf(account)) return kHasGuild;
        if (request.guildName.empty() || request.guildName.size() > kLongestName) return kBadName;
        if (std::ranges::any_of(byId, [&](const auto& entry) { return entry.second.name == request.guildName; }))
            return kNameTaken;
        // Comes last because `spend` takes the money: a name that is taken or too long costs
        // nothing.
        return spend(account, MoneyType::Copper, kFoundingPrice) ? kFounded : kTooPoor;
    }();
    if (result != kFounded) return account.send(GuildCreateReply{result});
    const Guild& guild = foundGuild(account, request.guildName);
    // Applications elsewhere are withdrawn. Invitations may stay, as `answerInvitation` turns down
    // someone who has a guild.
    for (auto& [id, other] : world.state<Guilds>().byId) other.applicants.erase(account.code);
    account.send(GuildCreateReply{kFounded, guild.id, guild.name});
}

void admit(Guild& guild, Account& newcomer, std::uint8_t change) {
    // Clears the newcomer's applications and invitations everywhere, this guild's included, so
    // that no other guild can still take them in.
    for (auto& [id, other] : newcomer.world.state<Guilds>().byId) {
        other.applicants.erase(newcomer.code);
        other.invited.erase(newcomer.code);
    }
    newcomer.send(GuildMemberStateUpdatePush{change, guild.id, guild.name});
    assign(guild, newcomer, GuildJob::Member);
    announce(newcomer.world, guild, GuildEventKind::Joined, newcomer.name);
}

/// The officers of a guild without a player among them take every application.
bool runByBots(World& world, const Guild& guild) {
    // Any post but `Member` counts as an officer's, so one vice leader who is a player is enough
    // to make applications wait for an answer.
    return std::ranges::none_of(guild.members, [&](const auto& entry) {
        return (entry.second.job != GuildJob::Member) && !world.find(entry.first)->isBot();
    });
}

void apply(Account& account, const GuildApplyRequest& request) {
    enum Result : std::uint8_t { kSent, kAlreadyApplied, kHasGuild, kFull, kNoGuild };
    constexpr std::uint8_t kAccepted = 1;

    World& world = account.world;
    Guild* guild = findGuild(world, request.guildId);
    const Result result = [&] {
        if (guildOf(account)) return kHasGuild;
        if (!guild) return kNoGuild;
        if (isFull(*guild)) return kFull;
        return guild->applicants.contains(account.code) ? kAlreadyApplied : kSent;
    }();
    account.send(GuildApplyReply{result, request.guildId});
    if (result != kSent) return;

    // The application is entered even if bots will accept it, because the timer below looks for it
    // there.
    guild->applicants.insert(account.code);
    sendToOfficers(world, *guild, GuildApplyListReply{.newApplication = true, .records = {applierRecord(account)}});
    if (!runByBots(world, *guild)) return;
    world.after(kBotThinkingSeconds, [&world, &account, id = guild->id] {
        Guild* still = findGuild(world, id);
        // Two seconds later the guild may be gone or full, and the player refused or in another
        // guild; in each case nothing happens. If the guild is full, the application stays.
        if (still && still->applicants.contains(account.code) && !guildOf(account) && !isFull(*still))
            admit(*still, account, kAccepted);
    });
}

void sendApplications(Account& officer, const Guild& guild) {
    GuildApplyListReply reply;
    for (const std::int64_t code : guild.applicants) reply.records.push_back(applierRecord(*officer.world.find(code)));
    officer.send(reply);
}

void applyList(Account& account, const GuildApplyListRequest&) {
    const Guild* guild = guildOf(account);
    // Anyone but an officer gets no reply.
    if (guild && isOfficer(*guild, account)) sendApplications(account, *guild);
}

void replyApply(Account& account, const GuildReplyApplyRequest& request) {
    enum Result : std::uint8_t { kAnswered, kFull, kJoinedElsewhere, kNotAllowed };
    constexpr std::uint8_t kAccepted = 1;

    World& world = account.world;
    Guild* guild = guildOf(account);
    if (!guild || !isOfficer(*guild, account)) return account.send(GuildReplyApplyReply{kNotAllowed, request.userCode});
    // Code 0 stands for all applicants at once. They can be refused together but not accepted
    // together.
    if (request.userCode == 0) {
        if (request.accept) return account.send(GuildReplyApplyReply{kNotAllowed, 0});
        guild->applicants.clear();
        account.send(GuildReplyApplyReply{kAnswered, 0});
        return sendApplications(account, *guild);
    }
    // Erasing is also the test: someone who never applied, or whose application `admit` withdrew
    // on joining elsewhere, can't be let in here.
    if (guild->applicants.erase(request.userCode) == 0)
        return account.send(GuildReplyApplyReply{kJoinedElsewhere, request.userCode});
    Account* applicant = world.find(request.userCode);
    if (!request.accept) {
        account.send(GuildReplyApplyReply{kAnswered, request.userCode});
        return sendApplications(account, *guild);
    }
    if (guildOf(*applicant)) return account.send(GuildReplyApplyReply{kJoinedElsewhere, request.userCode});
    if (isFull(*guild)) {
        // The application was taken out above; it goes back so that it can be accepted once there
        // is room.
        guild->applicants.insert(request.userCode);
        return account.send(GuildReplyApplyReply{kFull, request.userCode});
    }
    account.send(GuildReplyApplyReply{kAnswered, request.userCode});
    admit(*guild, *applicant, kAccepted);
}

void info(Account& account, const GuildInfoRequest& request) {
    // An unknown guild gets no reply.
    if (const Guild* guild = findGuild(account.world, request.guildId)) account.send(infoOf(account.world, *guild));
}

void memberList(Account& account, const GuildMemberListRequest& request) {
    World& world = account.world;
    const Guild* guild = findGuild(world, request.guildId);
    if (!guild) return;
    GuildMemberListReply reply{.guildId = guild->id};
    for (const auto& [code, member] : guild->members) {
        Account& who = *world.find(code);
        const auto bouts = who.state<ArenaHistory>().bouts.size();
        // `arenaValue` below grows with the number of bouts in the history, whatever their
        // outcome: 4 bouts give 1100.
        reply.records.push_back({.userCode = code,
                                 .nickname = who.name,
                                 .level = toByte(levelOf(who)),
                                 .heroId = who.heroId,
                                 .job = member.job,
                                 .contribution = member.contribution,
                                 .arenaValue = static_cast<std::int32_t>(1000 + 25 * bouts),
                                 .logoutTime = who.isOnline() ? 0 : World::now()});
    }
    account.send(reply);
}

void quit(Account& account, const GuildQuitRequest&) {
    enum Result : std::uint8_t { kLeft, kLeader };
    constexpr std::uint8_t kHasLeft = 3;

    Guild* guild = guildOf(account);
    // The leader can't leave, only hand the guild over or dismiss it. A player without a guild
    // gets the same answer.
    if (!guild || jobOf(*guild, account) == GuildJob::Leader) return account.send(GuildQuitReply{kLeader});
    // Has to be read now: after `assign` the player is no member, and `jobOf` would throw.
    const int job = static_cast<int>(jobOf(*guild, account));
    assign(*guild, account, GuildJob::None);
    account.send(GuildQuitReply{kLeft});
    account.send(GuildMemberStateUpdatePush{kHasLeft, guild->id, guild->name});
    announce(account.world, *guild, GuildEventKind::Left, job, account.name);
}

void dismiss(Account& account, const GuildDismissRequest&) {
    enum Result : std::uint8_t { kDismissed, kNotAllowed };
    constexpr std::uint8_t kDisbanded = 4;

    Guild* guild = guildOf(account);
    if (!guild || jobOf(*guild, account) != GuildJob::Leader) return account.send(GuildDismissReply{kNotAllowed});
    const GuildMemberStateUpdatePush farewell{kDisbanded, guild->id, guild->name};
    for (const auto& [code, member] : guild->members) {
        // The leader learns of it from the reply instead.
        if (code != account.code) account.world.find(code)->send(farewell);
    }
    // Destroys the guild with its applications, invitations and seats, so `guild` must not be used
    // below. Timers that still hold its id find nothing.
    account.world.state<Guilds>().byId.erase(guild->id);
    account.send(GuildDismissReply{kDismissed});
}

/// Everyone sees the new notice at once, without asking.
void setNotice(Account& account, const GuildSetNoticeRequest& request) {
    enum Result : std::uint8_t { kPublished, kNotAllowed };

    Guild* guild = guildOf(account);
    if (!guild || !isOfficer(*guild, account)) return account.send(GuildSetNoticeReply{kNotAllowed});
    guild->notice = request.notice;
    account.send(GuildSetNoticeReply{kPublished});
    // Goes to the officer who wrote it as well, after the reply.
    guild->sendToMembers(account.world, infoOf(account.world, *guild));
}

void events(Account& account, const GuildEventRequest&) {
    const Guild* guild = guildOf(account);
    // A player without a guild gets an empty list.
    account.send(GuildEventReply{guild ? guild->events : std::vector<Protocol_GuildEvent>{}});
}

void punch(Account& account, const GuildPunchRequest& request) {
    enum Result : std::uint8_t { kSigned, kAlreadySigned, kTooPoor, kNotAllowed };
    constexpr int kBonusFights = 10;

    Guild* guild = guildOf(account);
    const GUILD_PUNCH_INFO* way = tables().guild.getGuildPunchInfo(request.kind);
    GuildDay& day = account.state<GuildDay>();
    // The reply carries the kind of money even on a refusal, so an unknown `way` needs a value
    // too.
    const auto money = static_cast<std::uint8_t>(way ? way->moneyType : 0);
    if (!guild || !way || guild->level < 2) return account.send(GuildPunchReply{kNotAllowed, money});
    // Comes before `spend`, so a second sign-in on the same day costs nothing.
    if (day.signedIn) return account.send(GuildPunchReply{kAlreadySigned, money});
    if (!spend(account, MoneyType{way->moneyType}, way->price)) return account.send(GuildPunchReply{kTooPoor, money});

    // Prestige of 25 gives a bonus value of 3. `partyDone` is carried over, since signing in and
    // the gathering are separate.
    day = {true, day.partyDone, kBonusFights, way->prestige / 10 + 1};
    guild->members.at(account.code).contribution += way->prestige;
    earn(account, MoneyType::Prestige, way->prestige);
    account.send(GuildPunchReply{kSigned, money, day.bonusFights, day.bonusValue});
    announce(account.world, *guild, GuildEventKind::SignIn, account.name, request.kind, way->prestige);
    // The factor is read at the guild's present level, before this experience can raise it.
    addExperience(account.world, *guild, way->getPunchExp(limitsOf(*guild).punchFactor));
}

GuildPartyStatePush partyState(World& world, const Guild& guild, bool finished) {
    GuildPartyStatePush push{.finished = finished};
    for (std::size_t i = 0; i < guild.party.size(); ++i) {
        const std::int64_t seat = guild.party[i];
        // A seat holds 0 when free, a user code, or `kCompanion` for hired company. That constant
        // must be below zero: a positive one would be looked up as a player next, and 0 would look
        // free.
        if (seat == kCompanion) push.seats[i] = {"", 1};
        if (seat <= 0) continue;
        const Account& who = *world.find(seat);
        push.seats[i] = {who.name, who.heroId};
    }
    return push;
}

/// A full table finishes the gathering: every member who sat earns prestige, and the seats are emptied.
void seat(World& world, Guild& guild, std::int64_t who) {
    const auto free = std::ranges::find(guild.party, 0);
    if (free == guild.party.end()) return;
    *free = who;
    const bool full = std::ranges::find(guild.party, 0) == guild.party.end();
    // Sent before the seats are emptied, so that the members see the full table together with the
    // end.
    guild.sendToMembers(world, partyState(world, guild, full));
    if (!full) return;
    for (const std::int64_t code : guild.party) {
        // Hired companions fill a seat but earn nothing.
        if (code <= 0) continue;
        Account& member = *world.find(code);
        member.state<GuildDay>().partyDone = true;
        earn(member, MoneyType::Prestige, limitsOf(guild).partyPrestige);
    }
    guild.party = {};
}

bool isSeated(const Guild& guild, const Account& account) {
    return std::ranges::find(guild.party, account.code) != guild.party.end();
}

/// The bot members come to a gathering that a player has begun, one after another.
void callBots(World& world, std::int64_t guildId) {
    world.after(kBotSeatSeconds, [&world, guildId] {
        Guild* guild = findGuild(world, guildId);
        // An empty table means that the gathering has ended, which also ends the chain of timers.
        if (!guild || std::ranges::count(guild->party, 0) == std::ssize(guild->party)) return;
        for (const auto& [code, member] : guild->members) {
            Account& bot = *world.find(code);
            if (!bot.isBot() || isSeated(*guild, bot) || bot.state<GuildDay>().partyDone) continue;
            seat(world, *guild, code);
            // Seats one bot and sets the next timer, so after a player sits down at an empty table
            // bots follow at 3 and 6 seconds and so on. With no bot left to come, no timer is set.
            return callBots(world, guildId);
        }
    });
}

void party(Account& account, const GuildPartyRequest& request) {
    enum Result : std::uint8_t { kSeated, kAlreadyBeen, kTooPoor, kNotAllowed };

    World& world = account.world;
    Guild* guild = guildOf(account);
    if (!guild || guild->level < 3) return account.send(GuildPartyReply{kNotAllowed});
    if (request.hire) {
        // Only someone at the table can hire, so companions can't begin a gathering. Once the
        // table has filled and been cleared, hiring is refused again.
        if (!isSeated(*guild, account)) return account.send(GuildPartyReply{kNotAllowed});
        if (!spend(account, MoneyType::SpiritStones, kCompanionPrice)) return account.send(GuildPartyReply{kTooPoor});
        account.send(GuildPartyReply{kSeated});
        return seat(world, *guild, kCompanion);
    }
    // `partyDone` is set when the table fills, so it keeps a member from a second gathering that
    // day, while `isSeated` covers the one still open.
    if (isSeated(*guild, account) || account.state<GuildDay>().partyDone)
        return account.send(GuildPartyReply{kAlreadyBeen});
    account.send(GuildPartyReply{kSeated});
    seat(world, *guild, account.code);
    callBots(world, guild->id);
}

void sendGuildState(Account& account) {
    // Not finished in any case, because `seat` empties a full table at once.
    if (const Guild* guild = guildOf(account)) account.send(partyState(account.world, *guild, false));
}

void newDay(Account& account) {
    // Allows signing in and sitting down again, and drops bonus fights left from the day before.
    account.state<GuildDay>() = {};
}

}  // namespace

void listGuilds(Account& account, const GuildListRequest& request) {
    World& world = account.world;
    std::vector<const Guild*> found;
    for (const Guild* guild : ranking(world)) {
        // A search matches any part of the name, byte by byte; an empty one matches every guild.
        if (!request.search || guild->name.find(request.name) != std::string::npos) found.push_back(guild);
    }
    GuildListReply reply{.search = request.search, .total = static_cast<std::int32_t>(found.size())};
    // Pages count from 0, so page 2 shows entries 20 to 29. A negative page counts as 0, and one
    // past the end gives no records but still the total. The rank in each record is the one among
    // all guilds, not among those found.
    const std::size_t first = static_cast<std::size_t>(std::max(0, request.page)) * kPageRows;
    for (std::size_t i = first; i < found.size() && i < first + kPageRows; ++i) {
        reply.records.push_back({summaryOf(world, *found[i]), 0, found[i]->applicants.contains(account.code)});
    }
    account.send(reply);
}

std::vector<Protocol_GuildInfo> guildRanking(World& world) {
    std::vector<Protocol_GuildInfo> summaries;
    for (const Guild* guild : ranking(world)) summaries.push_back(summaryOf(world, *guild));
    return summaries;
}

// A linear search, null for a player without a guild. It stops at the first match, which is enough
// as long as nobody belongs to two.
Guild* guildOf(Account& account) {
    for (auto& [id, guild] : account.world.state<Guilds>().byId) {
        if (guild.members.contains(account.code)) return &guild;
    }
    return nullptr;
}

// Checks nothing, charges nothing and sends nothing; `create` does all that around it.
Guild& foundGuild(Account& leader, std::string name) {
    const std::int64_t id = leader.world.newCode();
    Guild& guild = leader.world.state<Guilds>().byId[id] = {id, std::move(name)};
    guild.members[leader.code].job = GuildJob::Leader;
    return guild;
}

void inviteToGuild(Guild& guild, Account& guest) {
    // Skips the checks of `invite` and sets no timer for a bot. The answer still passes through
    // `answerInvitation`, which refuses a guest who has a guild or a guild that is full.
    guild.invited.insert(guest.code);
    guest.send(GuildInviteNotifyPush{summaryOf(guest.world, guild)});
}

void installGuilds(World& world) {
    world.on(invite);
    world.on(answerInvitation);
    world.on(setPost);
    world.on(create);
    world.on(listGuilds);
    world.on(apply);
    world.on(applyList);
    world.on(replyApply);
    world.on(info);
    world.on(memberList);
    world.on(quit);
    world.on(dismiss);
    world.on(setNotice);
    world.on(events);
    world.on(punch);
    world.on(party);
    // Membership goes out before the state of the gathering.
    world.loggedIn.add(sendMembership);
    world.loggedIn.add(sendGuildState);
    world.dayBegan.add(newDay);
    world.loggedOut.add(dropInvitations);
}

}  // namespace qiv::devserver
