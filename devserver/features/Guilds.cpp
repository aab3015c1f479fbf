#include "devserver/features/Guilds.h"

#include <fmt/format.h>

#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "devserver/features/Heroes.h"
#include "protocol/GuildMessages.h"

namespace qiv::devserver {
namespace {

constexpr int kLeastLevel = 22;
constexpr double kBotThinkingSeconds = 2;

/// What has become of the player's own membership.
enum Change : std::uint8_t { kInvitationTaken = 2, kThrownOut = 3 };

void sendMembership(Account& account) {
    const Guild* guild = guildOf(account);
    if (!guild) return account.send(GuildUserInfoPush{.job = GuildJob::None});
    account.send(GuildUserInfoPush{guild->id, guild->name, guild->members.at(account.code).job});
}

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

Protocol_GuildInfo summaryOf(World& world, const Guild& guild) {
    const auto leader = std::ranges::find_if(guild.members, holds(GuildJob::Leader));
    return {.guildId = guild.id,
            .name = guild.name,
            .leaderName = world.find(leader->first)->name,
            .level = toByte(guild.level),
            .memberCount = toByte(std::ssize(guild.members)),
            .memberMax = toByte(limitsOf(guild).memberMax)};
}

template <class... Fields>
void announce(World& world, const Guild& guild, GuildEventKind kind, const Fields&... fields) {
    std::string text = std::to_string(static_cast<int>(kind));
    ((text += fmt::format("|{}", fields)), ...);
    guild.sendToMembers(world, GuildEventNotifyPush{{World::now(), text}});
}

/// Makes the player a member with that post, or with `None` no member, and tells the guild.
void assign(Guild& guild, Account& account, GuildJob job) {
    Guild::Member& member = guild.members[account.code];
    member.job = job;
    const Protocol_GuildMember record{.userCode = account.code,
                                      .nickname = account.name,
                                      .level = toByte(levelOf(account)),
                                      .heroId = account.heroId,
                                      .job = job,
                                      .contribution = member.contribution,
                                      .logoutTime = account.isOnline() ? 0 : World::now()};
    if (job == GuildJob::None) guild.members.erase(account.code);
    guild.sendToMembers(account.world, GuildMemberListReply{.guildId = guild.id, .records = {record}});
}

void answerInvitation(Account& account, const GuildReplyInviteRequest& request) {
    enum Result : std::uint8_t { kAnswered, kNotWanted, kHasGuild };

    Guild* inviter = nullptr;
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
    if (guest->isBot())
        world.after(kBotThinkingSeconds, [guest, id = guild->id] { answerInvitation(*guest, {id, true}); });
}

/// A client forgets its invitations with the connection.
void dropInvitations(Account& account) {
    for (auto& [id, guild] : account.world.state<Guilds>().byId) guild.invited.erase(account.code);
}

/// The leader gives any post; a vice leader only expels ordinary members.
bool mayAssign(GuildJob officer, GuildJob held, GuildJob wanted) {
    if (officer == GuildJob::Leader) return wanted >= GuildJob::None && wanted <= GuildJob::Member && wanted != held;
    return officer == GuildJob::ViceLeader && held == GuildJob::Member && wanted == GuildJob::None;
}

void changePost(Guild& guild, Account& officer, Account& member, GuildJob job) {
    World& world = officer.world;
    const int officerJob = static_cast<int>(guild.members.at(officer.code).job);
    assign(guild, member, job);
    if (job == GuildJob::Leader) {
        assign(guild, officer, GuildJob::Member);
        announce(world, guild, GuildEventKind::HandedOver, officer.name, member.name);
    } else if (job == GuildJob::None) {
        member.send(GuildMemberStateUpdatePush{kThrownOut, guild.id, guild.name});
        announce(world, guild, GuildEventKind::Expelled, officerJob, officer.name, member.name);
    } else {
        announce(world, guild, GuildEventKind::Appointed, officerJob, officer.name, static_cast<int>(job), member.name);
    }
}

void setPost(Account& account, const GuildSetPostRequest& request) {
    enum Result : std::uint8_t { kChanged, kNotAllowed, kPostFilled };

    Guild* guild = guildOf(account);
    if (!guild || request.userCode == account.code || !guild->members.contains(request.userCode) ||
        !mayAssign(guild->members.at(account.code).job, guild->members.at(request.userCode).job, request.job))
        return account.send(GuildSetPostReply{kNotAllowed});
    if (request.job == GuildJob::ViceLeader &&
        std::ranges::count_if(guild->members, holds(GuildJob::ViceLeader)) >= limitsOf(*guild).officerMax)
        return account.send(GuildSetPostReply{kPostFilled});

    account.send(GuildSetPostReply{kChanged});
    changePost(*guild, account, *account.world.find(request.userCode), request.job);
}

}  // namespace

Guild* guildOf(Account& account) {
    for (auto& [id, guild] : account.world.state<Guilds>().byId) {
        if (guild.members.contains(account.code)) return &guild;
    }
    return nullptr;
}

Guild& foundGuild(Account& leader, std::string name) {
    const std::int64_t id = leader.world.newCode();
    Guild& guild = leader.world.state<Guilds>().byId[id] = {id, std::move(name)};
    guild.members[leader.code].job = GuildJob::Leader;
    return guild;
}

void installGuilds(World& world) {
    world.on(invite);
    world.on(answerInvitation);
    world.on(setPost);
    world.loggedIn.add(sendMembership);
    world.loggedOut.add(dropInvitations);
}

}  // namespace qiv::devserver
