/*
 * Turns taps on an item's buttons into requests on the game channel, or into a window or a walk
 * for synthesis and path finding. Seals, gifts and drops first put a question through ask(), and
 * what they send goes out only on confirmation. Between the question and the answer the player's
 * items may change, so the seal and drop callbacks look their item up again by code and send
 * nothing if it has gone.
 */
#include "windows/common/ItemActions.h"

#include "configs/ConfigCenter.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/HeroRequests.h"
#include "network/requests/ItemRequests.h"
#include "services/Hints.h"
#include "services/SoundManager.h"
#include "ui/CDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/Markup.h"
#include "windows/common/SynthesisWindow.h"

namespace qiv::itemAction {
namespace {

using namespace CMessageHandlerCollection;

constexpr int kAnyPosition = -1;
constexpr int kShopId = 0;

const ITEM_INFO* infoOf(std::int64_t code) {
    const CUserItem* item = player().items().getItem(code);
    return item ? item->info() : nullptr;
}

void closeTooltip() {
    CPanelManager::getInstance().closeTooltip();
}

void advanceGuide() {
    NewbieManager::sharedManager().nextStep(GuideUiId::ItemOperate);
}

/// Either answer closes the alert and the tooltip, unless `send` says that it found nothing to act on.
void ask(const std::string& question, std::function<bool()> send) {
    const auto dismiss = [](CAlertDialog& alert) {
        closeAlert(alert);
        closeTooltip();
    };
    // The handler owns `send`, since the answer comes after ask() has returned.
    const auto confirm = [dismiss, send = std::move(send)](CAlertDialog& alert) {
        if (!send()) return;
        SoundManager::sharedManager().playEffect(Sound::ItemAction);
        dismiss(alert);
    };
    CDialogManager::getInstance().openAlertDialog(question, confirm, dismiss);
}

// A kindParam or level outside the table counts as no uses, which also keeps the lookup within its
// bounds.
int sealUses(const CUserHero& hero, const ITEM_INFO& seal) {
    const bool isCounted = seal.kindParam >= 0 && seal.kindParam < CUserHero::kBaseAttribCount && seal.level >= 0 &&
                           seal.level < CUserHero::kSealPointCount;
    return isCounted ? hero.sealCounts[seal.kindParam][seal.level] : 0;
}

}  // namespace

// A refusal returns before closeTooltip(), so the tooltip stays; the guide too moves on only once
// all the checks have passed. The row's kindParam goes out as the last argument, where unequip()
// sends kAnyPosition.
void equip(std::int64_t code) {
    const ITEM_INFO* info = infoOf(code);
    const CUserHero* hero = player().getSelectedHero();
    const HERO_INFO* wearer = hero ? tables().hero.getHeroInfo(hero->heroId) : nullptr;
    if (!info || !wearer) return;
    // A jobLimit of 0 fits every race.
    if (info->jobLimit != 0 && info->jobLimit != wearer->race) return showHint("ERROR_ITEM_ACTION4");
    if (hero->level < info->level) return showHint("ERROR_ITEM_ACTION5");
    advanceGuide();
    CG_ITEM_EQUIP_Generator(gameChannel(), code, false, hero->heroId, info->kindParam);
    closeTooltip();
}

void unequip(std::int64_t code) {
    CG_ITEM_EQUIP_Generator(gameChannel(), code, true, player().selectedHeroId, kAnyPosition);
    closeTooltip();
}

void useSeal(std::int64_t code) {
    const ITEM_INFO* info = infoOf(code);
    // The seal's row is found by the item's level, not by its id.
    const SEAL_INFO* seal = info ? tables().seal.getSealInfo(info->level) : nullptr;
    const CUserHero* hero = player().getSelectedHero();
    if (!seal || !hero || !tables().hero.getHeroInfo(hero->heroId)) return;
    const int uses = sealUses(*hero, *info);
    if (uses >= seal->maxUses) return showHint("ERROR_HERO_SEAL_MAX");

    advanceGuide();
    // Each earlier use takes valueStep off the gain: with a value of 10, a step of 2 and 3 uses,
    // the question names 4.
    const std::string question = tr("SEAL_AFFIRM", escapeMarkup(hero->getName_UTF8()),
                                    seal->value - seal->valueStep * uses, BaseAttribs::getAttribName(info->kindParam));
    // The hero's id is captured, so the seal goes to the hero that the question named even if
    // another is selected by then.
    ask(question, [code, heroId = hero->heroId] {
        if (!player().items().getItem(code) || !player().getHero(heroId)) return false;
        CG_HERO_SEAL_Generator(gameChannel(), heroId, code, 0);
        return true;
    });
}

void openGift(std::int64_t code) {
    const ITEM_INFO* info = infoOf(code);
    if (!info) return closeTooltip();
    // The level is held against the main hero, not the selected one, and a refusal here closes the
    // tooltip too.
    if (player().mainHeroLevel() < info->level) {
        showHint("ERROR_ITEM_ACTION6");
        return closeTooltip();
    }
    advanceGuide();
    ask(tr("ITEM_OPEN_GIFTS_ALERT", info->description), [code] {
        CG_ITEM_USE_Generator(gameChannel(), code, 1, 0);
        return true;
    });
}

void drop(std::int64_t code) {
    const ITEM_INFO* info = infoOf(code);
    if (!info) return;
    ask(tr("ITEM_DROP_ITEM_ALERT", info->name), [code] {
        // The count is read on confirmation, so the request covers the stack as it is then.
        const CUserItem* item = player().items().getItem(code);
        if (item) CG_ITEM_DROP_Generator(gameChannel(), code, item->count);
        return item != nullptr;
    });
}

void buy(std::int64_t itemId) {
    CG_ITEM_BUY_Generator(gameChannel(), kShopId, static_cast<int>(itemId), 1);
    closeTooltip();
}

void sell(std::int64_t code) {
    if (const CUserItem* item = player().items().getItem(code))
        CG_ITEM_SELL_Generator(gameChannel(), code, item->count);
    closeTooltip();
}

void buyBack(std::int64_t code) {
    CG_ITEM_RECOVER_Generator(gameChannel(), code);
    closeTooltip();
}

void store(std::int64_t code) {
    CG_ITEM_MOVE_Generator(gameChannel(), code, ItemContainerType::Warehouse, kAnyPosition);
    closeTooltip();
}

void takeOut(std::int64_t code) {
    CG_ITEM_MOVE_Generator(gameChannel(), code, ItemContainerType::Package, kAnyPosition);
    closeTooltip();
}

void synthesise(std::int64_t code) {
    // Set before the window opens or starts over, because Synthesis_Item_Init() begins from this
    // code.
    player().items().composeItemCode = code;
    CDialogManager& dialogs = CDialogManager::getInstance();
    if (auto* window = dialogs.getComposeDialog<SynthesisWindow>()) {
        window->Synthesis_Item_Init();
    } else {
        dialogs.openDialog(DialogTypeId::ItemSynthesis);
    }
    closeTooltip();
}

void findPath(std::int64_t itemId) {
    const ITEM_INFO* info = tables().item.getItem(static_cast<int>(itemId));
    // The instance depends on the player's group. With no row, or an id of 0 or less, nothing is
    // tracked and only the tooltip closes.
    if (const int instanceId = info ? info->getInstanceId(player().group) : 0; instanceId > 0) {
        player().items().trackedItemId = info->itemId;
        player().instances().findPathToInstance(instanceId);
    }
    closeTooltip();
}

}  // namespace qiv::itemAction
