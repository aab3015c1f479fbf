#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Items.h"
#include "devserver/features/Users.h"

namespace qiv::devserver {
namespace {

enum SealResult : std::uint8_t { kBroken, kRefused };

/// Takes the seal from the player's stock, or else its price in spirit stones, which the VIP level may allow.
bool tryBreak(Account& account, Hero& hero, const HeroSealRequest& request) {
    Item* item = account.state<Inventory>().find(request.itemCode);
    const ITEM_INFO* info = tables().item.getItem(item ? item->itemId : request.buyItemId);
    const SEAL_INFO* seal = info && info->kind == ItemKind::Seal ? tables().seal.getSealInfo(info->level) : nullptr;
    // A row of the item table may name an attribute or a level that no hero has seals for.
    if (!seal || info->kindParam < 0 || info->kindParam >= std::ssize(hero.sealCounts) || info->level < 0 ||
        info->level >= std::ssize(hero.sealCounts[info->kindParam]))
        return false;
    std::uint8_t& uses = hero.sealCounts[info->kindParam][info->level];
    if (uses >= seal->maxUses) return false;
    if (!item && info->level >= tables().vip.getCurrentVIP(account.vipLevel).sealLevel) return false;
    if (item ? !item->isStored() : !spend(account, MoneyType::SpiritStones, seal->price)) return false;
    if (item) consume(account, *item, 1);
    ++uses;
    return true;
}

void breakSeal(Account& account, const HeroSealRequest& request) {
    Hero* hero = findHero(account, request.heroId);
    if (!hero || !tryBreak(account, *hero, request)) return account.send(HeroSealReply{kRefused});
    account.send(HeroSealReply{kBroken});
    sendHero(account, *hero);
}

}  // namespace

void installSeals(World& world) {
    world.on(breakSeal);
}

}  // namespace qiv::devserver
