/*
 * Handles what the server says about items: new container sizes, changed items, and the outcome of
 * using or composing them. Item pushes go into the item manager first, and gains in the package
 * may then raise a tip and a sound. A successful action is looked up in a small table that gives
 * its sound and the dialog to open. Failures go to the numbered texts, save for lack of money,
 * which has a text of its own.
 */
#include <set>

#include "configs/ConfigCenter.h"
#include "handlers/Modules.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/ItemMessages.h"
#include "services/Hints.h"
#include "services/SoundManager.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/HeldOpenings.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr Failures kExtendErrors{.numbered = "ERROR_CONTAINER_COUNT", .last = 2};
constexpr Failures kActionErrors{.numbered = "ERROR_ITEM_ACTION", .last = 2};
constexpr Failures kComposeErrors{.numbered = "ERROR_ITEM_COMPOSE", .last = 3};
// Lies just past the last code of kActionErrors, since its text also takes the money's name.
constexpr int kActionLacksMoney = 3;

/// What follows an action that succeeded. The server numbers the actions.
struct ActionSequel {
    int action;
    Sound sound;
    DialogTypeId dialog;
};
// Actions without a row, such as 3 and 4, succeed with no sound and no dialog.
constexpr ActionSequel kActionSequels[] = {
    {0, Sound::ItemAction, DialogTypeId::Package},
    {1, Sound::Equip, DialogTypeId::Hero},
    {2, Sound::ItemAction, DialogTypeId::Package},
    {5, Sound::ItemAction, DialogTypeId::Package},
};

void GC_ITEM_CONTAINER_EXTEND_Handler(const ItemContainerExtendReply& reply) {
    if (reply.result != 0) return showFailure(kExtendErrors, reply.result);
    // A position is a whole byte, as in item updates: the 129th is not a negative one.
    const int capacity = static_cast<std::uint8_t>(reply.location.position) + 1;
    // Any container other than these two is ignored.
    if (reply.location.container == ItemContainerType::Package) {
        player().items().packageCapacity = capacity;
        post(note::PACKAGE_ITEM_COUNT_CHANGE);
    } else if (reply.location.container == ItemContainerType::Warehouse) {
        player().items().warehouseCapacity = capacity;
        post(note::WAREHOUSE_ITEM_COUNT_CHANGE);
    }
}

/// Whether the player can do something with a new item of this kind right away.
bool deservesTip(ItemKind kind) {
    // Seals and materials are of use once their window is open to the player; equipment and gifts
    // need no such check.
    if (kind == ItemKind::Seal) return NewbieManager::sharedManager().isUIOpen(GuideUiId::Seal);
    if (kind == ItemKind::Material) return NewbieManager::sharedManager().isUIOpen(GuideUiId::Synthesis);
    return kind == ItemKind::Equipment || kind == ItemKind::Gift;
}

// Sounds are gathered in a set and played after the loop, so ten pieces of equipment in one push
// sound once, and a mixed push plays at most two.
void GC_ITEM_UPDATE_Handler(const ItemUpdatePush& push) {
    std::set<Sound> sounds;
    for (const Protocol_Item& record : push.records) {
        // Stored before the checks below, so an item that is not a gain, has no config row or lies
        // outside the package is still kept.
        player().items().pushItem(record);
        const ITEM_INFO* row = tables().item.getItem(record.itemId);
        if (push.gained != 1 || !row || record.container != ItemContainerType::Package) continue;
        // The tip is given the code of this very item, not the itemId that finds its config row.
        if (deservesTip(row->kind)) CPanelManager::getInstance().openRewardTipPanel(RewardTipKind::Item, record.code);
        sounds.insert(row->kind == ItemKind::Equipment ? Sound::EquipmentGained : Sound::ItemGained);
    }
    for (const Sound sound : sounds) SoundManager::sharedManager().playEffect(sound);
}

// Whatever the outcome, the handler runs to its end, so equippingItemCode is cleared after a
// failure too. An early return would leave it set for a later action.
void GC_ITEM_ACTION_RESULT_Handler(const ItemActionResultPush& push) {
    if (push.result == kActionLacksMoney) {
        showHint("ERROR_ITEM_ACTION3", I18N::getMoneyName(push.moneyType));
    } else if (push.result != 0) {
        showFailure(kActionErrors, push.result);
    } else if (const auto* sequel = std::ranges::find(kActionSequels, push.action, &ActionSequel::action);
               sequel != std::end(kActionSequels)) {
        SoundManager::sharedManager().playEffect(sequel->sound);
        // The lambda copies the dialog id, so it does not lean on this handler's locals if it runs
        // later.
        HeldOpenings::getInstance().open(
            "item action", [dialog = sequel->dialog] { CDialogManager::getInstance().openDialog(dialog); });
    }
    // Last: the hero window that has just opened plays its effect on this item.
    player().equippingItemCode = 0;
}

// Gives the text alone; the item list is not changed here.
void GC_ITEM_COMPOSE_Handler(const ItemComposeReply& reply) {
    if (reply.result != 0) return showFailure(kComposeErrors, reply.result);
    showHint("ITEM_COMPOSE_COMPLETE");
}

}  // namespace

HandlerTable itemHandlers() {
    return {
        on<GC_ITEM_CONTAINER_EXTEND_Handler>("MS_GC_ITEM_CONTAINER_EXTEND"),
        on<GC_ITEM_UPDATE_Handler>("MS_GC_ITEM_UPDATE"),
        on<GC_ITEM_ACTION_RESULT_Handler>("MS_GC_ITEM_ACTION_RESULT"),
        on<GC_ITEM_COMPOSE_Handler>("MS_GC_ITEM_COMPOSE"),
    };
}

}  // namespace qiv
