#include "devserver/features/Spirits.h"

#include <algorithm>
#include <tuple>

#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Users.h"

// Rules of our own: a read costs its station's copper, yields a spirit of about the station's quality and rises one
// station by the station's chance, or else falls back (the first station stays, the fourth falls to the first). A
// spirit dropped onto another is absorbed by it and gives it its experience; fusing lets the strongest spirit of
// each kind absorb the others of that kind, and the strongest of all absorb the materials.
namespace qiv::devserver {
namespace {

constexpr int kPackageCells = 20;
constexpr int kHeroSlots = 8;
constexpr int kTemporaryCells = 20;
constexpr int kFreeCells = 10;
constexpr int kTopStation = 4;
constexpr int kMaxLevel = 10;

enum ReadResult : std::uint8_t { kRead, kNoStones, kNoCopper, kListFull, kTopReached };
enum ExpansionResult : std::uint8_t { kBought, kCannotPay };

using Spirit = Protocol_SpiritInfo;

const SPIRIT_INFO* rowOf(const Spirit& spirit) {
    return tables().spirit.getSpirit(spirit.spiritId);
}

bool isRealSpirit(const Spirit& spirit) {
    const SPIRIT_INFO* row = rowOf(spirit);
    return row && row->isSpirit();
}

Spirit* find(Spirits& spirits, std::int64_t code) {
    const auto found = std::ranges::find(spirits.all, code, &Spirit::code);
    return found == spirits.all.end() ? nullptr : &*found;
}

Spirit* at(Spirits& spirits, SpiritLocation location, int position, int heroId = 0) {
    for (Spirit& spirit : spirits.all) {
        if (spirit.location == location && spirit.position == position &&
            (location != SpiritLocation::Hero || spirit.heroId == heroId)) {
            return &spirit;
        }
    }
    return nullptr;
}

int countIn(const Spirits& spirits, SpiritLocation location) {
    return static_cast<int>(std::ranges::count(spirits.all, location, &Spirit::location));
}

int freePackageCell(Spirits& spirits) {
    for (int cell = 0; cell < spirits.packageOpenCount; ++cell) {
        if (!at(spirits, SpiritLocation::Package, cell)) return cell;
    }
    return -1;
}

/// Tells the client where the spirit is now; a spirit that is gone says so by its location and is forgotten.
void announce(Account& account, const Spirit& spirit) {
    account.send(SpiritInfoUpdatePush{{spirit}});
}

void forget(Account& account, std::int64_t code) {
    Spirits& spirits = account.state<Spirits>();
    Spirit* spirit = find(spirits, code);
    if (!spirit) return;
    spirit->location = SpiritLocation::None;
    announce(account, *spirit);
    std::erase_if(spirits.all, [code](const Spirit& each) { return each.code == code; });
}

/// What a spirit gives the one that absorbs it: what its kind is worth as food and what it had gathered.
void absorb(Account& account, Spirit& eater, const Spirit& eaten) {
    const SPIRIT_INFO* food = rowOf(eaten);
    const SPIRIT_INFO* row = rowOf(eater);
    eater.exp += (food ? food->exp : 0) + eaten.exp;
    while (row && eater.level < kMaxLevel) {
        const int needed = tables().yuanying.getSpiritExp(row->quality, eater.level - 1);
        if (needed <= 0 || eater.exp < needed) break;
        ++eater.level;
    }
    // Forgetting the eaten one closes its gap in the list, which may shift the eater under the reference.
    const std::int64_t eaterCode = eater.code;
    forget(account, eaten.code);
    if (Spirit* kept = find(account.state<Spirits>(), eaterCode)) announce(account, *kept);
}

void sell(Account& account, Spirit& spirit) {
    const SPIRIT_INFO* row = rowOf(spirit);
    earn(account, MoneyType::Copper, row ? row->sellValue : 0);
    forget(account, spirit.code);
}

bool wearsKind(Spirits& spirits, int heroId, int kind, std::int64_t except) {
    return std::ranges::any_of(spirits.all, [&](const Spirit& spirit) {
        const SPIRIT_INFO* row = rowOf(spirit);
        return spirit.location == SpiritLocation::Hero && spirit.heroId == heroId && spirit.code != except && row &&
               row->kind == kind;
    });
}

/// Puts the spirit at the place, or into the spirit that is there.
void placeAt(Account& account, Spirit& spirit, SpiritLocation location, int position, int heroId) {
    Spirits& spirits = account.state<Spirits>();
    if (Spirit* occupant = at(spirits, location, position, heroId); occupant && occupant->code != spirit.code) {
        if (!isRealSpirit(*occupant)) return;  // a material absorbs nothing
        return absorb(account, *occupant, spirit);
    }
    spirit.location = location;
    spirit.position = static_cast<std::uint8_t>(position);
    spirit.heroId = location == SpiritLocation::Hero ? heroId : 0;
    announce(account, spirit);
}

void moveSpirit(Account& account, const SpiritMoveRequest& request) {
    Spirits& spirits = account.state<Spirits>();
    Spirit* spirit = find(spirits, request.code);
    if (!spirit) return;
    switch (request.location) {
        case SpiritLocation::None:
            if (spirit->location == SpiritLocation::Temporary) sell(account, *spirit);
            return;
        case SpiritLocation::Package: {
            const SPIRIT_INFO* row = rowOf(*spirit);
            if (!row || row->isSellOnly()) return;
            // A new spirit goes to the first free cell, whatever the client asked.
            const int cell =
                spirit->location == SpiritLocation::Temporary ? freePackageCell(spirits) : request.position;
            if (cell < 0 || cell >= spirits.packageOpenCount) return;
            return placeAt(account, *spirit, SpiritLocation::Package, cell, 0);
        }
        case SpiritLocation::Hero: {
            const Hero* hero = findHero(account, request.heroId);
            const SPIRIT_INFO* row = rowOf(*spirit);
            if (!hero || !row || spirit->location == SpiritLocation::Temporary || request.position >= kHeroSlots)
                return;
            if (hero->level < tables().yuanying.getSlotLimitLevel(request.position)) return;
            const Spirit* occupant = at(spirits, SpiritLocation::Hero, request.position, hero->id);
            // Only a spirit proper is worn, one of a kind a hero; a material may still feed the one in the slot.
            if (!occupant && (!row->isSpirit() || wearsKind(spirits, hero->id, row->kind, spirit->code))) return;
            return placeAt(account, *spirit, SpiritLocation::Hero, request.position, hero->id);
        }
        default:
            return;
    }
}

/// The strongest first.
bool stronger(const Spirit& a, const Spirit& b) {
    const SPIRIT_INFO* rowA = rowOf(a);
    const SPIRIT_INFO* rowB = rowOf(b);
    return std::tuple(rowA ? rowA->quality : -1, a.level, a.exp) >
           std::tuple(rowB ? rowB->quality : -1, b.level, b.exp);
}

void fuse(Account& account) {
    Spirits& spirits = account.state<Spirits>();
    std::vector<Spirit> package;
    std::ranges::copy_if(spirits.all, std::back_inserter(package),
                         [](const Spirit& spirit) { return spirit.location == SpiritLocation::Package; });
    std::ranges::sort(package, stronger);
    std::vector<std::pair<int, std::int64_t>> eaters;  // kind, code
    std::int64_t strongest = 0;
    for (const Spirit& spirit : package) {
        const SPIRIT_INFO* row = rowOf(spirit);
        if (!row) continue;
        if (!row->isSpirit()) {
            if (Spirit* eater = find(spirits, strongest)) absorb(account, *eater, spirit);
            continue;
        }
        if (strongest == 0) strongest = spirit.code;
        const auto eater = std::ranges::find(eaters, row->kind, &std::pair<int, std::int64_t>::first);
        if (eater == eaters.end()) {
            eaters.emplace_back(row->kind, spirit.code);
        } else if (Spirit* kept = find(spirits, eater->second)) {
            absorb(account, *kept, spirit);
        }
    }
}

void operate(Account& account, const SpiritOperateRequest& request) {
    Spirits& spirits = account.state<Spirits>();
    std::vector<std::int64_t> temporary;
    for (const Spirit& spirit : spirits.all) {
        if (spirit.location == SpiritLocation::Temporary) temporary.push_back(spirit.code);
    }
    switch (request.operation) {
        case SpiritOperation::SellAll:
            for (const std::int64_t code : temporary) {
                Spirit* spirit = find(spirits, code);
                const SPIRIT_INFO* row = spirit ? rowOf(*spirit) : nullptr;
                if (row && row->isSellOnly()) sell(account, *spirit);
            }
            return;
        case SpiritOperation::PickAll:
            for (const std::int64_t code : temporary) {
                Spirit* spirit = find(spirits, code);
                const SPIRIT_INFO* row = spirit ? rowOf(*spirit) : nullptr;
                const int cell = freePackageCell(spirits);
                if (!row || row->isSellOnly()) continue;
                if (cell < 0) return;
                placeAt(account, *spirit, SpiritLocation::Package, cell, 0);
            }
            return;
        case SpiritOperation::Combine:
            return fuse(account);
    }
}

void expand(Account& account, const SpiritExpansionRequest& request) {
    Spirits& spirits = account.state<Spirits>();
    const int last = request.cellIndex;
    if (last < spirits.packageOpenCount || last >= kPackageCells) return;
    // Cell k, counted from 0, costs 2 (k - 9).
    const int price = (last - spirits.packageOpenCount + 1) * (last + spirits.packageOpenCount - 2 * (kFreeCells - 1));
    if (!spend(account, MoneyType::SpiritStones, price)) return account.send(SpiritExpansionReply{kCannotPay});
    spirits.packageOpenCount = static_cast<std::uint8_t>(last + 1);
    account.send(SpiritExpansionReply{kBought, spirits.packageOpenCount});
}

/// The spirits that a station can give: those of its quality, or near it.
int drawSpirit(World& world, int station) {
    const int quality = std::clamp(station + world.random(-1, 1), 0, 5);
    std::vector<int> candidates;
    for (const auto& [id, row] : tables().spirit.rows()) {
        if (row.quality == quality) candidates.push_back(id);
    }
    if (candidates.empty()) return 2;
    return candidates.at(static_cast<std::size_t>(world.random(0, static_cast<int>(candidates.size()) - 1)));
}

int nextStation(World& world, int station) {
    const TIEN_INFO* tien = tables().yuanying.getTien(station);
    if (tien && world.random(1, 100) <= tien->risePercent) return std::min(station + 1, kTopStation);
    if (station == 3) return 0;
    return std::max(station - 1, 0);
}

ReadResult readOnce(Account& account, int station, bool direct) {
    Spirits& spirits = account.state<Spirits>();
    const TIEN_INFO* tien = tables().yuanying.getTien(station);
    if (!tien) return kNoCopper;
    if (countIn(spirits, SpiritLocation::Temporary) >= kTemporaryCells) return kListFull;
    if (direct ? !spend(account, MoneyType::SpiritStones, tien->directCost)
               : !spend(account, MoneyType::Copper, tien->readCost)) {
        return direct ? kNoStones : kNoCopper;
    }
    spirits.tien = static_cast<std::uint8_t>(nextStation(account.world, station));
    spirits.all.push_back({account.world.newCode(), drawSpirit(account.world, station), 0, 1, SpiritLocation::Temporary,
                           0, 0, spirits.tien});
    announce(account, spirits.all.back());
    return kRead;
}

void read(Account& account, const SpiritReadRequest& request) {
    Spirits& spirits = account.state<Spirits>();
    if (request.direct) {
        const TIEN_INFO* tien = tables().yuanying.getTien(request.station);
        if (!tien || tien->directCost <= 0 || spirits.tien >= request.station) return;
        return account.send(SpiritReadReply{readOnce(account, request.station, true)});
    }
    if (!request.all) {
        if (request.station != spirits.tien) return;
        return account.send(SpiritReadReply{readOnce(account, request.station, false)});
    }
    // Reads on from wherever the player stands until something stops it.
    for (;;) {
        if (spirits.tien >= kTopStation) return account.send(SpiritReadReply{kTopReached});
        const ReadResult result = readOnce(account, spirits.tien, false);
        if (result != kRead) return account.send(SpiritReadReply{result});
    }
}

void sendSpirits(Account& account) {
    const Spirits& spirits = account.state<Spirits>();
    if (!spirits.all.empty()) account.sendBatches(SpiritInfoUpdatePush{spirits.all});
    // Last, because every temporary spirit sets the client's station to its own.
    account.send(SpiritContainerInfoPush{spirits.tien, spirits.packageOpenCount});
}

}  // namespace

void installSpirits(World& world) {
    world.loggedIn.add(sendSpirits);
    world.on(moveSpirit);
    world.on(operate);
    world.on(expand);
    world.on(read);
}

}  // namespace qiv::devserver
