/*
 * Keeps one record per spirit by code and mirrors the record's place in the temporary list, the
 * package or a hero's slots. A server record goes through pushSpirit, which takes the spirit out
 * of its old place, rewrites the record and places it anew, posting a change for both steps. The
 * counts and the kind check go from a code through the record to its table row.
 */
#include "model/user/CUserSpiritManager.h"

#include <algorithm>

#include "configs/CultivationTables.h"
#include "engine/Notifications.h"
#include "model/user/CUserOwn.h"
#include "protocol/SpiritMessages.h"
#include "util/LookUp.h"
#include "util/Notes.h"

namespace qiv {
namespace {

void announce(const CUserYuanying& spirit, bool removed, bool gone) {
    const auto name = spirit.location == SpiritLocation::Temporary ? note::TEMP_SPIRIT_CHANGE
                      : spirit.location == SpiritLocation::Package ? note::PACKAGE_SPIRIT_CHANGE
                                                                   : note::HERO_SPIRIT_CHANGE;
    post(name, Payload::of(SpiritNotify{spirit.code, spirit.position, removed, gone}));
}

}  // namespace

void CUserSpiritManager::pushSpirit(const Protocol_SpiritInfo& record) {
    if (record.code == 0) return;  // It would pass for every empty position.
    CUserYuanying& spirit = spirits_[record.code];
    // This has to run before the record is overwritten, because takeOut finds the old container by
    // the old location, position and hero. A record that changes only the level also leaves its
    // place and enters it again.
    takeOut(spirit, record.location);
    spirit = {.code = record.code,
              .spiritId = record.spiritId,
              .level = record.level,
              .exp = record.exp,
              .location = record.location,
              .position = record.position,
              .heroId = record.heroId,
              .tien = record.tien};
    // Only a location that is none of the three places drops the record.
    if (!place(spirit)) spirits_.erase(record.code);
}

void CUserSpiritManager::takeOut(const CUserYuanying& spirit, SpiritLocation destination) {
    if (spirit.location == SpiritLocation::Temporary) {
        if (temporary.removeItemByCode(spirit.code)) announce(spirit, true, destination == SpiritLocation::None);
    } else if (spirit.location == SpiritLocation::Package) {
        if (package.removeItemByPos(spirit.position, spirit.code)) announce(spirit, true, false);
    } else if (spirit.location == SpiritLocation::Hero) {
        CUserHero* hero = player().getHero(spirit.heroId);
        if (hero && hero->removeSpirit(spirit.position, spirit.code)) announce(spirit, true, false);
    }
}

bool CUserSpiritManager::place(const CUserYuanying& spirit) {
    if (spirit.location == SpiritLocation::Temporary) {
        temporary.pushItem(spirit.code);
    } else if (spirit.location == SpiritLocation::Package) {
        package.setItem(spirit.position, spirit.code);
    } else if (spirit.location == SpiritLocation::Hero) {
        CUserHero* hero = player().getHero(spirit.heroId);
        // A hero that is absent or does not take the spirit still counts as placed: the record
        // stays, but no change is posted.
        if (!hero || !hero->setSpirit(spirit.position, spirit.code)) return true;
    } else {
        return false;
    }
    announce(spirit, false, false);
    return true;
}

const CUserYuanying* CUserSpiritManager::getSpirit(std::int64_t code) const {
    return lookUp(spirits_, code);
}

const CUserYuanying* CUserSpiritManager::getOtherSpirit(std::int64_t code) const {
    return lookUp(otherSpirits_, code);
}

const SPIRIT_INFO* CUserSpiritManager::rowOf(std::int64_t code) const {
    const CUserYuanying* spirit = getSpirit(code);
    return spirit ? spirit->info() : nullptr;
}

int CUserSpiritManager::getPackageEmptyPos() const {
    const int gap = package.getEmptyPos();
    // A hole inside the list is filled first. Without one, the next position is count(), provided
    // that an opened cell is left: with 8 open and positions 0 to 4 filled, the answer is 5.
    if (gap != CodeContainer::kNoPosition) return gap;
    return getPackageIdleCount() > 0 ? package.count() : CodeContainer::kNoPosition;
}

bool CUserSpiritManager::haveSameAttribItem(int kind) const {
    // This is the manager's own selectedHeroId, not the one in PlayerRecord. Slots whose code has
    // no record or no table row match no kind.
    const CUserHero* hero = player().getHero(selectedHeroId);
    return hero && std::ranges::any_of(hero->spirits, [&](std::int64_t code) {
               const SPIRIT_INFO* row = rowOf(code);
               return row && row->kind == kind;
           });
}

int CUserSpiritManager::countTemporary(bool sellOnly) const {
    // Gaps have no record and enter neither count, so the two counts can add up to less than the
    // list's length.
    return static_cast<int>(std::ranges::count_if(temporary, [&](std::int64_t code) {
        const SPIRIT_INFO* row = rowOf(code);
        return row && row->isSellOnly() == sellOnly;
    }));
}

bool CUserSpiritManager::pushOtherSpirit(const CUserYuanying& spirit) {
    // A code that is already kept has its record replaced, and the answer is then false.
    return otherSpirits_.insert_or_assign(spirit.code, spirit).second;
}

}  // namespace qiv
