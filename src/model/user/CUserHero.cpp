/*
 * Implements one hero's slots, fight level, names, pictures and tooltip. Static facts come from
 * the configuration tables by heroId, while equipment and spirits are held as codes, and spirits
 * are looked up through the player's spirit manager. The main hero is the exception for names,
 * which come from the player instead of the table. A changed fight level is passed on to the
 * player's total.
 */
#include "model/user/CUserHero.h"

#include <span>

#include "configs/ConfigCenter.h"
#include "engine/Texture.h"
#include "model/user/AttribText.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserSpiritManager.h"
#include "model/user/HeroPictures.h"
#include "util/I18N.h"
#include "util/Saturate.h"

namespace qiv {
namespace {

// Lies beyond the first kBaseAttribCount attributes, so the tooltip's loop over those does not
// print it again.
constexpr int kHealthAttrib = 4;

// Taking a span lets the 7 equipment slots and the 8 spirit slots share one check.
bool hasSlot(std::span<const std::int64_t> slots, int slot) {
    return slot >= 0 && slot < std::ssize(slots);
}

bool fillSlot(std::span<std::int64_t> slots, int slot, std::int64_t code) {
    if (!hasSlot(slots, slot)) return false;
    slots[slot] = code;
    return true;
}

// The member pointer chooses whose spirits are searched, the player's own or the other's. Level 5
// with factor 12 and level 3 with factor 10 give 60 + 30 = 90; a code without a spirit, or a
// spirit without a row, adds nothing.
int spiritFightLevel(const CUserHero& hero, const CUserYuanying* (CUserSpiritManager::*find)(std::int64_t) const) {
    int total = 0;
    for (const std::int64_t code : hero.spirits) {
        const CUserYuanying* spirit = (player().spirits().*find)(code);
        const SPIRIT_INFO* row = spirit ? spirit->info() : nullptr;
        if (row) total = multiplyAdd(spirit->level, row->powerFactor, total);
    }
    return total;
}

const HERO_INFO* expectRow(int heroId) {
    const HERO_INFO* row = tables().hero.getHeroInfo(heroId);
    // The null row is still returned after this, so callers that read it have to test it.
    softAssert(row != nullptr, "hero id wrong!");
    return row;
}

std::string tableName(int heroId) {
    const HERO_INFO* row = expectRow(heroId);
    return row ? row->name : std::string();
}

std::string pictureOf(std::string_view kind, int heroId) {
    // Called for its assertion alone; id 0 stands for no hero and skips it.
    if (heroId != 0) expectRow(heroId);
    return heroPicture(kind, heroId);
}

std::string tipLine(std::string_view key, const std::string& value) {
    return tr(key) + value + '\n';
}

std::string recruitTips(const HERO_INFO& row) {
    // Begins with a line break because the skill description before it is added without one.
    std::string text = '\n' + tipLine("PLAYERHEROPANEL_RECRUIT_TIPS_1", "") +
                       tipLine("PLAYERHEROPANEL_RECRUIT_TIPS_2", std::to_string(row.prestigeNeed));
    if (row.recruitPrice > 0) text += tr("PLAYERHEROPANEL_RECRUIT_TIPS_3") + std::to_string(row.recruitPrice);
    return text;
}

}  // namespace

bool CUserHero::init(int id) {
    // The id is stored even when the table has no row; the attributes then keep their former
    // values. Other fields are left alone, so a reused record needs clear first.
    heroId = id;
    const HeroParamConfig& params = tables().heroParam;
    if (!params.getHeroParamInfo(id)) return false;
    for (int index = 0; index < kAttribCount; ++index) attribs[index] = params.getHeroParam(id, 1, index);
    return true;
}

void CUserHero::onDismiss() {
    recruitState = RecruitState::Dismissed;
    // Takes the hero out of the formation; equipment and spirits stay in their slots.
    position = kNotPlaced;
}

std::int64_t CUserHero::getEquipment(int slot) const {
    return hasSlot(equipment, slot) ? equipment[slot] : 0;
}

bool CUserHero::setEquipment(int slot, std::int64_t code) {
    return fillSlot(equipment, slot, code);
}

bool CUserHero::removeEquipment(int slot, std::int64_t code) {
    // A missing slot reads 0 and so matches code 0, but setEquipment then refuses it and the
    // answer is false. For an existing empty slot, code 0 answers true.
    return getEquipment(slot) == code && setEquipment(slot, 0);
}

std::int64_t CUserHero::getSpirit(int slot) const {
    return hasSlot(spirits, slot) ? spirits[slot] : 0;
}

bool CUserHero::setSpirit(int slot, std::int64_t code) {
    return fillSlot(spirits, slot, code);
}

bool CUserHero::removeSpirit(int slot, std::int64_t code) {
    return getSpirit(slot) == code && setSpirit(slot, 0);
}

void CUserHero::setFightLevel(int value) {
    // exchange stores the new value before the total is worked out, and returns the old one, so
    // setting 500 over 500 triggers nothing.
    if (std::exchange(fightLevel, value) != value) player().recaculateTotalFightLevel();
}

int CUserHero::getSpritFightLevel() const {
    return spiritFightLevel(*this, &CUserSpiritManager::getSpirit);
}

int CUserHero::getOtherSpritFightLevel() const {
    return spiritFightLevel(*this, &CUserSpiritManager::getOtherSpirit);
}

std::string CUserHero::getName_UTF8() const {
    return isMain ? player().nickName : tableName(heroId);
}

std::string CUserHero::getOtherName_UTF8() const {
    // For heroes of a player who is being looked at, whose name is kept in viewedUserName.
    return isMain ? player().viewedUserName : tableName(heroId);
}

std::string CUserHero::getIconName() const {
    return pictureOf("icon", heroId);
}

std::string CUserHero::getTalkIconName() const {
    return pictureOf("bigicon", heroId);
}

Ref<Texture> CUserHero::getIcon() const {
    return textureCache().load(getIconName());
}

Ref<Texture> CUserHero::getTalkIcon() const {
    return textureCache().load(getTalkIconName());
}

std::string CUserHero::getBaseTips() const {
    // Asks the table directly instead of through expectRow, so an unknown hero gives an empty
    // tooltip without an assertion.
    const HERO_INFO* row = tables().hero.getHeroInfo(heroId);
    // Of a hero who is only on offer, the server has told nothing but the id.
    const SPELL_INFO* skill = row ? tables().spell.getSpell(spellId != 0 ? spellId : row->spellId) : nullptr;
    // A missing row leaves skill null as well, so this one test also covers the uses of row below.
    if (!skill) return {};
    const bool onOffer = recruitState == RecruitState::Recruitable;

    std::string text = tipLine("PLAYERHEROPANEL_BASE_TIPS_1", I18N::getGenderName(row->gender)) +
                       tipLine("PLAYERHEROPANEL_BASE_TIPS_2", I18N::getRaceName(row->race)) +
                       tipLine("PLAYERHEROPANEL_BASE_TIPS_3", std::to_string(level));
    // Health and fight level are left out for a hero on offer, who gets the recruiting terms at
    // the end instead.
    if (!onOffer) text += attribLine(attribs, kHealthAttrib);
    for (int index = 0; index < kBaseAttribCount; ++index) text += attribLine(attribs, index);
    if (!onOffer) text += tipLine("PLAYERHEROPANEL_BASEATTRIB_TIPS", std::to_string(fightLevel));
    text += tipLine("PLAYERHEROPANEL_BASE_TIPS_4", skill->name) + skill->description;
    return onOffer ? text + recruitTips(*row) : text;
}

}  // namespace qiv
