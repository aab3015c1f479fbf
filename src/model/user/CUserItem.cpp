/*
 * Fills an item from its table row and derives what can be shown or decided about it. The row is
 * looked up by `itemId` at each use, so `itemId` must be set before `calculateAttribs`, whose
 * results the attribute texts then read.
 */
#include "model/user/CUserItem.h"

#include <algorithm>

#include "configs/ConfigCenter.h"
#include "model/user/AttribText.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "util/Saturate.h"

namespace qiv {
namespace {

constexpr int kTicketMaterial = 1;

// Values of 0 or less give no line, so the text is empty when nothing is raised.
std::string raisedAttribLines(const BaseAttribs& attribs, std::initializer_list<int> indexes) {
    std::string text;
    for (const int index : indexes) {
        if (attribs[index] > 0) text += attribLine(attribs, index);
    }
    return text;
}

}  // namespace

const ITEM_INFO* CUserItem::info() const {
    return tables().item.getItem(itemId);
}

bool CUserItem::setAsNormalItem(int id, int pieces) {
    const ITEM_INFO* row = tables().item.getItem(id);
    if (!row) return false;
    itemId = id;
    count = pieces;
    price = row->price;
    calculateAttribs();
    return true;
}

void CUserItem::calculateAttribs() {
    const ITEM_INFO* row = info();
    if (!row) return;
    const float factor = GlobalConfig::strengthen(strengthenLevel);
    // Adding 0.5 rounds to the nearest whole number: a base of 10 at a factor of 1.25 gives 12.5 +
    // 0.5 = 13.
    std::ranges::transform(row->attribs, attribs.begin(),
                           [factor](int base) { return saturate(static_cast<float>(base) * factor + 0.5f); });
}

std::string CUserItem::getThreeBaseAttrib() const {
    return raisedAttribLines(attribs, {0, 1, 2});
}

std::string CUserItem::getEquipmentAtkDefAttrib() const {
    return raisedAttribLines(attribs, {5, 6, 7, 8, 9, 10});
}

bool CUserItem::canCompose() const {
    const ITEM_INFO* row = info();
    if (!row) return false;
    const ComposeConfig& recipes = tables().compose;
    if (row->kind == ItemKind::Material) return row->kindParam == kTicketMaterial && recipes.getComposeByTicket(itemId);
    if (row->kind != ItemKind::Equipment) return false;
    const COMPOSE_INFO* recipe = recipes.getComposeByBaseItem(itemId);
    // Tickets that lie in the warehouse count as well.
    return recipe && player().items().getItemCountById(recipe->ticketId, true) > 0;
}

}  // namespace qiv
