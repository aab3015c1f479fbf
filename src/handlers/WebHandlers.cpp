#include "handlers/WebHandlers.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Notifications.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserSpiritManager.h"
#include "model/user/CUserTournamentManager.h"
#include "network/WebAnswers.h"
#include "protocol/HeroData.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "util/UnitExchange.h"

namespace qiv {
namespace {

void handleArenaHistory(const std::vector<ArenaRecord>& records) {
    CUserTournamentManager& tournament = player().tournament();
    tournament.clearHistory();
    for (const ArenaRecord& record : records) {
        tournament.addHistory({.attackerNickName = record.attackerName,
                               .defenderNickName = record.defenderName,
                               .date = record.date,
                               .won = record.won,
                               .playerAttacked = record.isAttacker,
                               .idHigh = UnitExchange::getHighInt(record.battleId),
                               .idLow = UnitExchange::getLowInt(record.battleId),
                               .rankChange = record.rankChange});
    }
    post(note::TOURNAMENT_HISTORY_CHANGE);
}

/// What a viewed hero wears has no code from the server, so it gets one from its place.
std::int64_t wornCode(std::int32_t heroId, std::uint32_t slot) {
    return static_cast<std::uint32_t>(heroId) * 10 + slot;
}

void addViewedHero(const HeroDataHero& record) {
    CUserHero* known = player().getOtherHero(record.heroId);
    CUserHero& hero = known ? *known : player().addOtherHero(record.heroId);
    hero.isMain = record.kind == 0;
    hero.level = static_cast<std::uint8_t>(record.level);
    hero.exp = record.exp;
    hero.spellId = record.spellId;
    hero.extraValue = static_cast<std::int16_t>(record.extraValue);
    hero.setFightLevel(record.fightLevel);
    hero.position = static_cast<int>(record.place - 1);
    std::ranges::copy(record.attribs, hero.attribs.begin());
    hero.recruitState = RecruitState::Recruited;
}

bool addViewedItem(const HeroDataItem& record) {
    CUserHero* hero = player().getOtherHero(record.heroId);
    if (!hero || record.slot >= CUserHero::kEquipmentSlotCount) return false;

    CUserItem item;
    item.setAsNormalItem(record.itemId, 1);
    item.code = wornCode(record.heroId, record.slot);
    item.price = record.price;
    item.strengthenLevel = record.strengthenLevel;
    item.position = static_cast<int>(record.slot);
    item.container = ItemContainerType::Equipment;
    item.calculateAttribs();
    hero->setEquipment(item.position, item.code);
    player().items().pushOtherItem(item);
    return true;
}

bool addViewedSpirit(const HeroDataSpirit& record) {
    CUserHero* hero = player().getOtherHero(record.heroId);
    if (!hero || record.slot >= CUserHero::kSpiritSlotCount) return false;

    const CUserYuanying spirit{.code = wornCode(record.heroId, record.slot),
                               .spiritId = record.spiritId,
                               .level = record.level,
                               .exp = record.exp,
                               .location = SpiritLocation::Hero,
                               .position = static_cast<int>(record.slot),
                               .heroId = record.heroId};
    hero->setSpirit(spirit.position, spirit.code);
    player().spirits().pushOtherSpirit(spirit);
    return true;
}

/// Reads the answer up to its first record that names a hero it lacks or a slot beyond the hero's; false when there
/// is one, or the answer is cut short.
bool readHeroInfo(WireView body) {
    const auto data = decodeHeroData(body);
    if (!data) {
        logError("the hero data is cut short");
        return false;
    }
    std::ranges::for_each(data->heroes, addViewedHero);
    if (!std::ranges::all_of(data->items, addViewedItem) || !std::ranges::all_of(data->spirits, addViewedSpirit)) {
        logError("the hero data names a hero or a slot that it lacks");
        return false;
    }
    CUserOwn& own = player();
    own.viewedGuildName = I18N::AnsiToUtf8(data->guildName);
    own.viewedPartnerName = I18N::AnsiToUtf8(data->partnerName);
    return true;
}

bool handleHeroInfo(WireView body) {
    // Even when the answer turns out unusable, the last player's heroes must not show under this one's name.
    player().clearViewedPlayer();
    const bool whole = readHeroInfo(body);
    // The window redraws with what could be read, rather than go on showing what it showed before.
    post(note::OTHER_HERO_LIST_CHANGE);
    return whole;
}

}  // namespace

WebModel webHandlers() {
    return {.ownUserCode = [] { return player().userCode; },
            .onArenaHistory = handleArenaHistory,
            .onHeroInfo = handleHeroInfo};
}

}  // namespace qiv
