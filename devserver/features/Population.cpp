/*
 * Fills a world with ten bots and one richly stocked player account, then sets the bots walking.
 * populate creates the bots in table order and hands them on as pointers, so later helpers pick
 * friends, guild members, opponents and cart owners by index. Much of the data is written straight
 * into the features' per-account state, while guilds, the marriage and the carts go through those
 * features' own functions. animateBots has to follow populate, since it starts timers only for
 * bots that exist when it runs.
 */
#include "configs/ConfigCenter.h"
#include "devserver/features/Activities.h"
#include "devserver/features/Alchemy.h"
#include "devserver/features/Arena.h"
#include "devserver/features/Escorts.h"
#include "devserver/features/Features.h"
#include "devserver/features/Friends.h"
#include "devserver/features/Guilds.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Instances.h"
#include "devserver/features/Items.h"
#include "devserver/features/Marriage.h"
#include "devserver/features/Scenes.h"
#include "devserver/features/Spirits.h"
#include "devserver/features/Tasks.h"
#include "devserver/features/Users.h"
#include "util/I18N.h"
#include "util/LocalTime.h"
#include "util/StringUtil.h"

namespace qiv::devserver {
namespace {

struct BotProfile {
    std::string_view name;
    int heroId;
    int level;
    int vipLevel;
    int mapId;
    CPoint home;
};

// The order matters: other functions here refer to bots by index, up to 9, and some guild event
// texts repeat names from these rows. Add new bots at the end. Names are UTF-8 here and are
// converted when the account is made.
constexpr std::array<BotProfile, 10> kBots{{
    {"Willow", 1, 12, 0, 1, {330, 600}},
    {"青云子", 2, 58, 6, 1, {2050, 630}},
    {"小狐狸", 3, 24, 1, 1, {1080, 620}},
    {"Stonefist", 4, 41, 2, 1, {2550, 610}},
    {"Nightshade", 5, 55, 9, 2, {760, 600}},
    {"東方烈", 6, 47, 3, 2, {1300, 580}},
    {"Plum Rain", 1, 33, 0, 2, {2250, 620}},
    {"Old Pine", 2, 62, 12, 3, {900, 590}},
    {"月下客", 5, 36, 4, 3, {1800, 610}},
    {"Red Reed", 6, 29, 0, 4, {1400, 600}},
}};

/// Small enough that a bot stays clear of where players arrive, of the doors' names and of the screen's left edge,
/// which the quest tracker covers.
constexpr int kStrollReach = 120;
constexpr int kRedLotus = 16;

/// Puts on the best that the hero may wear in each slot.
void outfit(Account& account, const Hero& hero) {
    const HERO_INFO* wearer = tables().hero.getHeroInfo(hero.id);
    std::map<int, int> itemBySlot;
    for (const auto& [id, item] : tables().item.rows()) {
        // An item without a job limit suits everyone; one with a limit needs a hero whose table
        // row exists and has the same race. A later fitting row replaces an earlier one for its
        // slot, so the last in table order is worn.
        const bool fits = item.level <= hero.level && (item.jobLimit == 0 || (wearer && item.jobLimit == wearer->race));
        if (item.kind == ItemKind::Equipment && fits) itemBySlot[item.kindParam] = id;
    }
    for (const auto& [slot, itemId] : itemBySlot) {
        const std::int64_t code = account.world.newCode();
        // Strengthening follows the hero's level in whole steps of eight: level 58 gives 58 / 8 =
        // 7, level 12 gives 1.
        account.state<Inventory>().items[code] = {
            code, itemId, 1, hero.level / 8, {ItemContainerType::Equipment, hero.id, static_cast<std::int8_t>(slot)}};
    }
}

// Writes a recruited hero into the party, over any entry already held under that id, and returns
// it so that callers can dress or adjust it. Experience starts at two fifths of the table's figure
// for the level, so 1000 would give 400.
Hero& enlist(Account& account, int heroId, int level, int position) {
    return account.state<Party>().heroes[heroId] = {heroId, RecruitState::Recruited, level,
                                                    tables().levelExp.getLevelExp(level) * 2 / 5, position};
}

Account& addBot(World& world, const BotProfile& profile) {
    Account& bot = world.addAccount("", I18N::Utf8ToAnsi(profile.name), profile.heroId);
    bot.vipLevel = profile.vipLevel;
    outfit(bot, enlist(bot, profile.heroId, profile.level, 4));
    // Companions depend on level, and their ids (11 to 16, then 17 or 18) never meet the main
    // heroes' 1 to 6. The level 58 bot with hero 2 gets hero 12 at level 55 and hero 17 at level
    // 53; the level 12 bot gets none.
    if (profile.level >= 20) enlist(bot, 10 + profile.heroId, profile.level - 3, 7);
    if (profile.level >= 40) enlist(bot, 17 + profile.heroId % 2, profile.level - 5, 3);
    bot.state<Whereabouts>() = {profile.mapId, profile.home};
    return bot;
}

void giveHeroes(Account& veteran) {
    Hero& self = enlist(veteran, veteran.heroId, 60, 4);
    self.practiceValues = {120, 95, 60};
    self.sealCounts = {{{5, 2}, {3}, {1}}};
    outfit(veteran, self);
    outfit(veteran, enlist(veteran, 17, 58, 7));
    outfit(veteran, enlist(veteran, 14, 55, 1));
    // Not dressed by outfit: the only equipment this hero gets here is the sword at the end of
    // giveItems.
    enlist(veteran, kRedLotus, 52, 3);
    enlist(veteran, 11, 40, Hero::kNotPlaced);
    enlist(veteran, 12, 21, Hero::kNotPlaced).recruitState = RecruitState::Dismissed;
    veteran.state<Party>().channelLevels = {12, 10, 8, 0, 6, 5, 4, 4, 3, 3, 2, 2, 1, 1};
}

void giveItems(Account& veteran) {
    Inventory& inventory = veteran.state<Inventory>();
    inventory.packageCapacity = 36;
    inventory.warehouseCapacity = 24;
    const auto stock = [&veteran](std::string_view items) {
        for (const auto& [id, count] : StringUtil::toItemCount(items)) giveItem(veteran, id, count);
    };
    stock("102=1|116=1|405=30|410=2|322=1");
    // What the first batch put in the package moves to the warehouse before the second batch is
    // given; stocking both first would send both there. Worn equipment is in another container and
    // stays put.
    for (auto& [code, item] : inventory.items) {
        if (item.isIn(ItemContainerType::Package)) item.location.container = ItemContainerType::Warehouse;
    }
    stock("101=1|404=120|111=1|502=5|123=1|401=2|402=14|132=1|300=3|301=4");
    stock("311=2|320=6|407=9|408=1|451=1|453=2|503=2|504=1|125=1");
    // The sword shows what a synthesis keeps of its strengthening, and its recipe lacks an Ember Stone.
    for (auto& [code, item] : inventory.items) {
        if (item.itemId == 111) item.strengthenLevel = 3;
    }
    // Red Lotus wears one too, high enough that keeping its strengthening has a price; the second Cloud Recipe is
    // its ticket.
    const std::int64_t code = veteran.world.newCode();
    // Added after the loop that sets every item 111 to strengthening 3, which would otherwise
    // lower this one from 20.
    inventory.items[code] = {code, 111, 1, 20, {ItemContainerType::Equipment, kRedLotus, 0}};
}

void giveSpirits(Account& veteran) {
    Spirits& spirits = veteran.state<Spirits>();
    spirits.packageOpenCount = 14;
    const auto add = [&](int spiritId, std::uint8_t level, SpiritLocation location, std::uint8_t position) {
        const int wearer = location == SpiritLocation::Hero ? veteran.heroId : 0;
        spirits.all.push_back({veteran.world.newCode(), spiritId, 40 * level, level, location, wearer, position});
    };
    add(22, 4, SpiritLocation::Hero, 0);
    add(12, 3, SpiritLocation::Hero, 1);
    add(51, 2, SpiritLocation::Hero, 2);
    add(41, 2, SpiritLocation::Package, 0);
    add(31, 1, SpiritLocation::Package, 1);
    add(1, 1, SpiritLocation::Package, 2);
    add(2, 1, SpiritLocation::Temporary, 0);
    add(61, 1, SpiritLocation::Temporary, 1);
}

/// Furnaces in every state: idle, brewing, ready and still closed; and a friend's, ready to be stolen from.
void giveFurnaces(Account& veteran, Account& friendly) {
    auto& stoves = veteran.state<Furnaces>().stoves;
    // One reading of the clock serves all the stoves: an end time behind it means the pill is
    // ready, one ahead means it still brews.
    const std::int32_t now = World::now();
    stoves[0] = {.level = 2};
    stoves[1] = {.level = 3, .pillType = 1, .pillQuality = 2, .heroId = 17, .pillEnd = now + 47 * kSecondsPerMinute};
    stoves[2] = {.level = 1, .pillType = 2, .pillQuality = 1, .heroId = 11, .pillEnd = now - 60};
    stoves[3] = {.level = 1, .pillType = 2, .pillQuality = 3, .heroId = 16, .pillEnd = now + 95 * kSecondsPerMinute};
    stoves[4] = {.level = 1};
    veteran.state<Furnaces>().fireCount = 6;
    veteran.state<Furnaces>().fireRefillEnd = now + 20 * kSecondsPerMinute;

    auto& theirs = friendly.state<Furnaces>().stoves;
    theirs[0] = {.level = 2, .pillType = 1, .pillQuality = 3, .heroId = 0, .pillEnd = now - 300};
    theirs[1] = {.level = 1, .pillType = 1, .pillQuality = 0, .pillEnd = now + 30 * kSecondsPerMinute};
    theirs[2] = {
        .level = 1, .pillType = 1, .pillQuality = 1, .pillEnd = now - 60, .protectEnd = now + 3 * kSecondsPerHour};
    theirs[3] = {.level = 1};
}

/// The main line is one fight from its end, and the side tasks are still to do.
void giveProgress(Account& veteran) {
    TaskLog& log = veteran.state<TaskLog>();
    for (int id = 1; id <= 13; ++id) log.finished.insert(id);
    log.accepted = {{14, 0}, {101, 0}};

    auto& instances = veteran.state<InstanceProgress>().instances;
    instances[1].cleared = {{0, {3}}, {1, {3}}, {2, {3}}, {3, {3}}, {4, {2}}};
    instances[2].cleared = {{0, {3}}, {1, {2}}, {2, {1}}};
    instances[3].cleared = {{0, {3}}, {1, {2}}};
    instances[11].cleared = {{0, {3}}, {1, {2}}};
}

void giveCompany(Account& veteran, std::span<Account* const> bots) {
    auto& relations = veteran.state<Contacts>().relations;
    // Only the veteran's own list is written; the bots' contacts are not touched here.
    for (const int index : {1, 2, 4, 5, 7}) relations[bots[index]->code] = FriendRelation::Friend;
    relations[bots[9]->code] = FriendRelation::Blacklist;

    Guild& guild = foundGuild(veteran, "Jade Pavilion");
    guild.notice = "Incense at dawn, dragon at dusk.";
    guild.level = 3;
    guild.exp = 5200;
    // Only the contribution is set, which leaves the founder's job as foundGuild left it; the
    // bots' records below are written whole.
    guild.members[veteran.code].contribution = 4100;
    guild.members[bots[1]->code] = {GuildJob::ViceLeader, 3300};
    guild.members[bots[2]->code] = {GuildJob::Member, 450};
    guild.members[bots[5]->code] = {GuildJob::Member, 1800};
    guild.applicants = {bots[0]->code, bots[6]->code};
    // Events run from oldest to newest. The last one's 1800 and 5200 equal that member's
    // contribution and the guild's experience above, so change them together.
    guild.events = {
        {World::now() - 3 * kSecondsPerHour, I18N::Utf8ToAnsi(fmt::format("3|{}", "小狐狸"))},
        {World::now() - 2 * kSecondsPerHour, I18N::Utf8ToAnsi(fmt::format("5|0|Master Yun|1|{}", "青云子"))},
        {World::now() - kSecondsPerHour, I18N::Utf8ToAnsi(fmt::format("2|{}|1|50", "青云子"))},
        {World::now() - 20 * kSecondsPerMinute, I18N::Utf8ToAnsi("1|東方烈|120|1800|5200")},
    };
    // No bot belongs to two guilds: 1, 2 and 5 are in the veteran's, 7 and 4 in this one, while 3
    // and 9 lead their own below. Bots 0 and 6 merely apply, and 8 has none.
    Guild& rain = foundGuild(*bots[7], I18N::Utf8ToAnsi("听雨楼"));
    rain.members[bots[4]->code] = {GuildJob::ViceLeader, 900};
    rain.level = 4;
    rain.exp = 2100;
    rain.notice = I18N::Utf8ToAnsi("雨夜论剑，欢迎同道。");
    // Guilds run by bots alone take whoever applies.
    const std::tuple<int, const char*, int, const char*> kBotGuilds[] = {
        {3, "Iron Gate", 2, "Fists first, questions later."},
        {9, "月影阁", 1, "月下练剑，新人请进。"},
    };
    for (const auto& [leader, name, level, notice] : kBotGuilds) {
        Guild& guild = foundGuild(*bots[leader], I18N::Utf8ToAnsi(name));
        guild.level = level;
        guild.notice = I18N::Utf8ToAnsi(notice);
    }

    // A tree of the third level, tended a few times today.
    Couple& couple = marry(veteran, *bots[6]);
    couple.level = 3;
    couple.exp = 640;
    veteran.state<Wedlock>().growCount = 4;

    // More battles than the arena's ticker shows, oldest first.
    veteran.state<ArenaHistory>().bouts = {
        {bots[2]->code, World::now() - 6 * kSecondsPerDay, true, false, 0},
        {bots[3]->code, World::now() - 4 * kSecondsPerDay, true, true, 3},
        {bots[6]->code, World::now() - 3 * kSecondsPerDay, false, true, 0},
        {bots[5]->code, World::now() - 2 * kSecondsPerDay, false, true, 0},
        {bots[1]->code, World::now() - 1 * kSecondsPerDay, true, true, 1},
        {bots[7]->code, World::now() - 5 * kSecondsPerHour, false, false, -1},
        {bots[3]->code, World::now() - 40 * kSecondsPerMinute, false, true, 0},
        {bots[4]->code, World::now() - 12 * kSecondsPerMinute, true, true, 2},
    };
}

void addVeteran(World& world, std::span<Account* const> bots) {
    Account& veteran = world.addAccount("veteran", "Master Yun", 2);
    veteran.vipLevel = 6;
    veteran.vipPoints = 13500;
    veteran.state<Wallet>().amounts = {160, 2'480'000, 8800, 9200, 1'500};  // Qi for some meridians, not all
    // Heroes come before the furnaces, whose stoves name heroes 17, 11 and 16 from this party.
    giveHeroes(veteran);
    giveItems(veteran);
    veteran.state<FortuneTube>() = {.draws = 3, .level = 2};
    giveSpirits(veteran);
    giveFurnaces(veteran, *bots[1]);
    giveProgress(veteran);
    giveCompany(veteran, bots);
}

/// A cart of every kind, spread along the road.
void sendOutCarts(std::span<Account* const> bots) {
    putOnRoad(*bots[0], {.kind = 1}, 80);
    putOnRoad(*bots[2], {.kind = 2}, 62);
    putOnRoad(*bots[3], {.kind = 3, .guard = bots[5], .timesRobbed = 1}, 30);
    putOnRoad(*bots[4], {.kind = 5, .addedPower = 5, .guard = bots[7]}, 50);
    putOnRoad(*bots[8], {.kind = 4}, 12);
}

// Each timer callback takes one walk and then arms the next timer, so the bot keeps moving without
// nested calls piling up. The target is measured from the fixed home, not from the last stop, so
// the bot can't drift: a home x of 330 keeps it between 210 and 450. The callback holds
// references, so the world and the account must outlive it.
void stroll(Account& bot, CPoint home) {
    World& world = bot.world;
    world.after(world.random(3, 9), [&world, &bot, home] {
        walkTo(bot, {home.x + world.random(-kStrollReach, kStrollReach), home.y + world.random(-60, 30)});
        stroll(bot, home);
    });
}

}  // namespace

void populate(World& world) {
    std::vector<Account*> bots;
    // Pointers to earlier bots are kept while more accounts are added, so addAccount must not move
    // existing accounts in memory.
    for (const BotProfile& profile : kBots) bots.push_back(&addBot(world, profile));
    addVeteran(world, bots);
    sendOutCarts(bots);
    // Old Pine's hero wears spirits, for those who look at another player's heroes.
    Account& pine = *bots[7];
    for (const auto& [spiritId, position] : {std::pair{31, 0}, std::pair{41, 1}})
        pine.state<Spirits>().all.push_back({world.newCode(), spiritId, 120, 3, SpiritLocation::Hero, pine.heroId,
                                             static_cast<std::uint8_t>(position)});
}

// Call this once: a second call would give each strolling bot a second chain of timers. The place
// where a bot stands at this moment becomes its home.
void animateBots(World& world) {
    for (Account& account : world.accounts()) {
        // Those who wait in a team's lobby stand in their row.
        const Whereabouts& place = account.state<Whereabouts>();
        if (account.isBot() && !tables().map.isTeamInstanceMap(place.mapId)) stroll(account, place.position);
    }
    startGossip(world);
}

}  // namespace qiv::devserver
