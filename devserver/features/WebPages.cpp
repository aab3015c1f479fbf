/*
 * Builds the bodies of the development server's web pages and registers them with the web server.
 * Pages that need nothing from the world are fixed and run on the web server's own threads. Arena
 * history, hero data and payment are live pages, so they touch the accounts on the thread that
 * polls. The first two look up their account with subjectOf and still give a well-formed, empty
 * answer when there is none. The JSON built here goes out through toText, while hero data is
 * packed as binary.
 */
#include <nlohmann/json.hpp>

#include "configs/ConfigCenter.h"
#include "devserver/features/Arena.h"
#include "devserver/features/Features.h"
#include "devserver/features/Guilds.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Items.h"
#include "devserver/features/ResourcePack.h"
#include "devserver/features/Spirits.h"
#include "devserver/features/Users.h"
#include "devserver/net/WebServer.h"
#include "protocol/HeroData.h"
#include "protocol/Types.h"
#include "util/I18N.h"
#include "util/StringUtil.h"

namespace qiv::devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kJson = "application/json";
constexpr const char* kBinary = "application/octet-stream";

constexpr const char* kNotice =
    "<font size=26 color=#ffd76a>Welcome to Willow Creek</font><br><br>"
    "This is the development server. It keeps everything in memory, so each start is a fresh world.<br>"
    "The account veteran is a level-60 master with every feature open.<br>"
    "<font color=#8fe3b0>May your sword stay sharp and your tea stay warm.</font>";

/// Bytes that a client chose need not be UTF-8.
std::string toText(const Json& json) {
    // The strict handler would throw on a byte that is not UTF-8; this one puts a replacement
    // character there and the page still answers. The -1 keeps the text on one line.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A missing parameter reads as an empty string, where a bare at() would throw.
std::string valueOf(const WebParameters& parameters, const std::string& name) {
    return parameters.contains(name) ? parameters.at(name) : "";
}

/// Every open entry leads to this one server; the others are there to be refused.
std::string serverList(std::uint16_t gamePort) {
    using enum ServerState;
    const auto entry = [gamePort](int id, const char* name, ServerState state, int type) {
        return Json{
            {"id", id},    {"name", name}, {"ip", kLoopback}, {"port", gamePort}, {"state", static_cast<int>(state)},
            {"type", type}};
    };
    return toText(Json::array({entry(1, "Willow Creek", Open, kHotServer), entry(2, "Old Harbour", Maintaining, 0),
                               entry(3, "Hidden Valley", Unpublished, kNewServer),
                               entry(4, "Cloudrest Peak", Open, kNewServer)}));
}

/// The two halves of the user code travel under each other's names.
Account* subjectOf(World& world, const WebParameters& parameters) {
    // Each half is cut to 32 unsigned bits, so a negative number cannot spread its sign into the
    // other half.
    const auto half = [&](const char* name) {
        return static_cast<std::uint32_t>(StringUtil::toInt64(valueOf(parameters, name)));
    };
    // The half is widened before the shift, since shifting a 32-bit value by 32 is undefined. With
    // low=1 and high=2 the code is 1 * 4294967296 + 2 = 4294967298.
    return world.find(static_cast<std::int64_t>(std::uint64_t{half("low")} << 32 | half("high")));
}

std::string arenaHistory(Account* account) {
    Json history = Json::array();
    // Without an account the answer is an empty array, not an empty body, so it still parses as
    // JSON.
    if (!account) return toText(history);
    for (const ArenaBout& bout : account->state<ArenaHistory>().bouts) {
        const Account* opponent = account->world.find(bout.opponentCode);
        history.push_back({{"AttackerNickName", I18N::AnsiToUtf8((bout.attacked ? account : opponent)->name)},
                           {"DefenderNickName", I18N::AnsiToUtf8((bout.attacked ? opponent : account)->name)},
                           {"Date", bout.time},
                           {"IsWin", int{bout.won}},
                           {"IsAttacker", int{bout.attacked}},
                           {"Index", history.size()},
                           {"RankChange", bout.rankChange}});
    }
    return toText(history);
}

// Appends one hero, then its worn items and its spirits, to three flat lists. Items and spirits
// carry the hero's id, which is what ties them to their hero in the packed data.
void addHero(HeroData& data, Account& account, const Hero& hero) {
    const Protocol_HeroInfo record = recordOf(account, hero);
    // Positions are sent counted from one: position 0 goes out as 1.
    data.heroes.push_back({hero.id, record.companion, hero.level, hero.exp, record.spellId, 0, record.fightLevel,
                           toByte(hero.position + 1), record.attribs});
    for (const auto& [code, item] : account.state<Inventory>().items) {
        const ITEM_INFO* info = tables().item.getItem(item.itemId);
        // The price comes from the item table, so an item that the table does not know is left
        // out.
        if (info && item.isWornBy(hero.id))
            data.items.push_back(
                {hero.id, toByte(item.location.position), item.itemId, info->price, item.strengthenLevel});
    }
    for (const Protocol_SpiritInfo& spirit : account.state<Spirits>().all) {
        // The hero id alone does not decide; the spirit must also be located on a hero.
        if (spirit.location == SpiritLocation::Hero && spirit.heroId == hero.id)
            data.spirits.push_back({hero.id, spirit.position, spirit.spiritId, spirit.level, spirit.exp});
    }
}

std::string heroData(Account* account) {
    HeroData data;
    if (account) {
        for (const auto& [id, hero] : account->state<Party>().heroes) {
            if (hero.isRecruited()) addHero(data, *account, hero);
        }
        if (const Guild* guild = guildOf(*account)) data.guildName = guild->name;
    }
    // An unknown account packs a HeroData with empty lists. The string is built from iterators, so
    // zero bytes inside the data do not cut it short.
    const WireBytes bytes = pack(data);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

// The live pages hold the world by reference, so it must outlive the web server. The port is
// copied into its page.
void addWebPages(WebServer& web, World& world, std::uint16_t gamePort) {
    using Query = const WebParameters&;
    web.addFixedPage("serverlist.php", kJson, [gamePort](Query) { return serverList(gamePort); });
    web.addFixedPage("notice.php", kJson, [](Query) { return toText({{"content", kNotice}}); });
    web.addFixedPage("war.php", kJson, [](Query) { return toText(Json::array()); });
    web.addFixedPage("getuid.php", kJson, [](Query query) {
        return toText({{"result", 0}, {"ucid", "user-" + valueOf(query, "sid")}});
    });
    web.addFixedPage("get_token.php", kJson, [](Query) {
        return toText({{"ret", 0}, {"url_params", "token=development"}});
    });
    // The pack is built once, at registration, and moves into the page; requests then share that
    // one object.
    web.addFixedPage("level_30.zip", "application/zip", [pack = ResourcePack()](Query) { return pack.zip(); });
    web.addLivePage("arenadb.php", kJson, [&world](Query query) { return arenaHistory(subjectOf(world, query)); });
    web.addLivePage("heroinfo.php", kBinary, [&world](Query query) { return heroData(subjectOf(world, query)); });
    // A payment changes an account, so it has to be a live page: run on a worker thread, it would
    // race with the game.
    web.addLivePage("pay.php", kJson, [&world](Query query) { return creditPayment(world, query); });
}

}  // namespace qiv::devserver
