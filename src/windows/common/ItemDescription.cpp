/*
 * Builds an item's tooltip text from its table row, the piece's own details and the player's
 * stock, and picks the colour for a quality. describeItem() joins the sections in order; bonuses
 * and limits that do not apply come back empty and so drop out. Stock is counted anew on each
 * call, so the text is a snapshot that does not follow later changes.
 */
#include "windows/common/ItemDescription.h"

#include <algorithm>

#include "configs/ConfigCenter.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "util/I18N.h"

namespace qiv {
namespace {

constexpr Color kQualityColours[] = {{255, 255, 255}, {34, 255, 53}, {0, 255, 255},
                                     {255, 0, 255},   {255, 255, 0}, {255, 124, 3}};

std::string bonusLine(int attribute, int value) {
    return formatText("%s: +%d\n", BaseAttribs::getAttribName(attribute), value);
}

// Only attributes above 0 get a line, and a blank line follows if there were any. A seal adds its
// row's full value, with nothing taken off for earlier uses.
std::string bonuses(const ITEM_INFO& info) {
    std::string text;
    for (int i = 0; i < kAttribCount; ++i) {
        if (info.attribs[i] > 0) text += bonusLine(i, info.attribs[i]);
    }
    if (!text.empty()) text += '\n';
    const SEAL_INFO* seal = info.kind == ItemKind::Seal ? tables().seal.getSealInfo(info.level) : nullptr;
    if (seal) text += bonusLine(info.kindParam, seal->value) + '\n';
    return text;
}

std::string limits(const ITEM_INFO& info) {
    // Only equipment states limits, and 0 or less means none, so the heading appears only with at
    // least one line below it.
    if (info.kind != ItemKind::Equipment || (info.level <= 0 && info.jobLimit <= 0)) return {};
    std::string text = tr("ITEM_TIPS_LIMIT") + '\n';
    if (info.level > 0) text += formatText("%s%d\n", tr("ITEM_TIPS_LEVELLIMIT"), info.level);
    if (info.jobLimit > 0) text += formatText("%s%s\n", tr("ITEM_TIPS_JOBLIMIT"), I18N::getRaceName(info.jobLimit));
    return text;
}

std::string nameOf(int itemId) {
    const ITEM_INFO* info = tables().item.getItem(itemId);
    return info ? info->name : "";
}

int stockOf(int itemId) {
    return player().items().getItemCountById(itemId, true);
}

std::string ingredient(int itemId, int held, int needed) {
    // The held count is capped at the need: 7 held of 5 needed reads (5/5), while 2 held reads
    // (2/5).
    return formatText("  %s(%d/%d)", nameOf(itemId), std::min(held, needed), needed);
}

std::string materialLines(const COMPOSE_INFO& recipe) {
    std::string text;
    for (const auto& [itemId, needed] : recipe.materials) text += ingredient(itemId, stockOf(itemId), needed) + '\n';
    return text;
}

/// For the equipment that a recipe starts from, which still needs the ticket.
std::string upgradeHint(const COMPOSE_INFO& recipe) {
    return tr("ITEM_TIPS_COMPOSE_UPGRADE", nameOf(recipe.resultItemId)) + '\n' +
           ingredient(recipe.ticketId, stockOf(recipe.ticketId), 1) + "  " + materialLines(recipe);
}

/// For a recipe's ticket, which still needs the equipment. That may be worn.
std::string makeHint(const COMPOSE_INFO& recipe) {
    std::string text = tr("ITEM_TIPS_COMPOSE_MAKE", nameOf(recipe.resultItemId)) + '\n';
    // A recipe whose base id is 0 or less has no equipment line.
    if (const int base = recipe.baseItemId; base > 0) {
        text += ingredient(base, stockOf(base) + player().items().getEquipmentCountById(base), 1) + '\n';
    }
    return text + materialLines(recipe);
}

// The item's kind decides its part in the recipe: equipment is looked up as the base, a material
// as the ticket, and other kinds get the table's own tip.
std::string synthesisHint(const ITEM_INFO& info) {
    const ComposeConfig& recipes = tables().compose;
    if (info.kind == ItemKind::Equipment) {
        const COMPOSE_INFO* recipe = recipes.getComposeByBaseItem(info.itemId);
        return recipe ? upgradeHint(*recipe) : "";
    }
    if (info.kind == ItemKind::Material) {
        const COMPOSE_INFO* recipe = recipes.getComposeByTicket(info.itemId);
        return recipe ? makeHint(*recipe) : "";
    }
    return recipes.getCanMakeTips(info.itemId);
}

}  // namespace

std::string describeItem(const ITEM_INFO& info, const ItemDetails& details) {
    std::string text;
    if (details.strengthenLevel > 0) text += I18N::getQianghuaName(details.strengthenLevel) + '\n';
    text += bonuses(info) + limits(info) + synthesisHint(info);
    if (details.price > 0) {
        const std::string unit = tr("ITEM_TIPS_PRICE_UNIT", I18N::getMoneyName(details.moneyType));
        text += formatText("%s%d%s\n", tr("ITEM_TIPS_PRICE"), details.price, unit);
    }
    if (info.kind == ItemKind::Gift) text += tr("ITEM_TIPS_GIFT") + '\n';
    return text + info.description;
}

std::optional<Color> listQualityColour(int quality) {
    // Quality 5 has a colour in the table but gets none here; a negative quality passes this test
    // and is refused by itemQualityColour().
    constexpr int kHighestListed = 4;
    return quality <= kHighestListed ? itemQualityColour(quality) : std::nullopt;
}

std::optional<Color> itemQualityColour(int quality) {
    if (quality < 0 || quality >= std::ssize(kQualityColours)) return std::nullopt;
    return kQualityColours[quality];
}

}  // namespace qiv
