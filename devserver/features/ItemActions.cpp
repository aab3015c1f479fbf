/*
 * Carries out what a player asks to do with items: moving, wearing, using, selling, buying back,
 * strengthening, composing and enlarging the containers. A handler typically finds the item by its
 * code, tests every condition, takes payment, changes the inventory and then sends the changed
 * items and a result. Item pointers lead straight into the account's Inventory, so they must not
 * be used after a step that may consume the last piece. Sold stacks remain in that inventory under
 * the Recover container, while BuyBack remembers their order.
 */
#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Items.h"
#include "devserver/features/Users.h"
#include "protocol/ItemMessages.h"

namespace qiv::devserver {
namespace {

/// After the first three and `kRecover` the client opens a window; after a strengthening it keeps its own.
enum Action : std::uint8_t { kBuy, kEquip, kUnequip, kSell, kDrop, kRecover, kUse, kMove, kStrengthen };
// Sent to the client as numbers, like the other result enums here, so the order of the enumerators
// is fixed.
enum Result : std::uint8_t { kDone, kNoRoom, kNotAllowed, kLacksMoney };
enum ExtendResult : std::uint8_t { kExtended, kLacksStones, kCannotExtend };
enum ComposeResult : std::uint8_t { kComposed, kLacksMaterials, kComposeLacksStones, kCannotCompose };

// The largest capacities that tryExtend grants, with the 18 base cells counted in.
constexpr int kPackageLimit = 54;
constexpr int kWarehouseLimit = 72;
constexpr std::size_t kBuyBackLimit = 15;

/// The codes of the items sold last, oldest first.
struct BuyBack {
    // Only codes are kept, since the items themselves stay in the inventory. sell adds at the back
    // and drops from the front; recover removes from anywhere.
    std::deque<std::int64_t> codes;
};

// The lacking currency has meaning together with kLacksMoney; buy passes the currency of the
// offer, and the other callers leave it at copper.
void answer(Account& account, std::int64_t code, Action action, Result result, MoneyType lacking = MoneyType::Copper) {
    account.send(ItemActionResultPush{code, action, result, toByte(static_cast<int>(lacking))});
}

/// An item that a request names, with its row.
struct Owned {
    Item* item = nullptr;
    const ITEM_INFO* info = nullptr;

    // Testing info is enough, because findOwned sets it only when the item exists. An item without
    // a table row counts as not owned here, although item is set.
    explicit operator bool() const { return info != nullptr; }
};

Owned findOwned(Account& account, std::int64_t code) {
    Item* item = account.state<Inventory>().find(code);
    return {item, item ? tables().item.getItem(item->itemId) : nullptr};
}

// Puts the item at the target and whatever lay there at the item's old place, so taking a sword
// from package cell 3 leaves the sword worn before in cell 3. If the item is its own holder, it is
// merely sent again. Callers must make sure that a displaced item may lie where this one came
// from.
void swapInto(Account& account, Item& item, const ItemLocation& target) {
    std::vector<Item> moved;
    if (Item* holder = account.state<Inventory>().at(target); holder && holder != &item) {
        // This must happen before item.location is overwritten below, or both items would end up
        // in the same place.
        holder->location = item.location;
        moved.push_back(*holder);
    }
    item.location = target;
    moved.insert(moved.begin(), item);
    sendItems(account, moved);
}

void move(Account& account, const ItemMoveRequest& request) {
    Inventory& inventory = account.state<Inventory>();
    const auto [item, info] = findOwned(account, request.code);
    const auto [container, owner, position] = request.target;
    // Containers other than package and warehouse have capacity 0, so any position from 0 up is
    // refused for them here.
    if (!info || !item->isStored() || position >= inventory.capacity(container))
        return answer(account, request.code, kMove, kNotAllowed);
    // A negative position asks for the first free cell. The owner from the request is ignored, as
    // stored items have none.
    const auto target = position < 0 ? inventory.freeLocation(container) : ItemLocation{container, 0, position};
    if (!target) return answer(account, request.code, kMove, kNoRoom);

    Item* holder = inventory.at(*target);
    // Merging needs room on both sides; if either stack is full the two change places instead.
    const bool merges = holder && holder != item && holder->itemId == item->itemId &&
                        std::max(holder->count, item->count) < info->stackSize;
    if (!merges) return swapInto(account, *item, *target);
    // With a stack size of 20, moving 15 pieces onto 12 shifts 8: the target holds 20 and 7 stay
    // behind. If all of them fit, consume removes the moved stack, so item must not be touched
    // afterwards.
    const int moved = std::min(item->count, info->stackSize - holder->count);
    holder->count += moved;
    sendItems(account, {*holder});
    consume(account, *item, moved);
}

bool canWear(const Hero& hero, const ITEM_INFO& info) {
    const HERO_INFO* wearer = tables().hero.getHeroInfo(hero.id);
    // The level is that of the hero who will wear the piece, not of the main hero, and a jobLimit
    // of 0 admits everyone.
    return wearer && info.kind == ItemKind::Equipment && hero.level >= info.level &&
           (info.jobLimit == 0 || info.jobLimit == wearer->race);
}

Result putOn(Account& account, const ItemEquipRequest& request) {
    const auto [item, info] = findOwned(account, request.code);
    const Hero* hero = findHero(account, request.target.ownerHeroId);
    if (!info || !hero || !item->isStored() || !canWear(*hero, *info)) return kNotAllowed;
    // The slot comes from the item's row, and the position in the request is not used. A piece
    // already in that slot moves to the stored cell that this one leaves.
    swapInto(account, *item, {ItemContainerType::Equipment, hero->id, static_cast<std::int8_t>(info->kindParam)});
    sendHero(account, *hero);
    return kDone;
}

Result takeOff(Account& account, std::int64_t code) {
    Inventory& inventory = account.state<Inventory>();
    Item* item = inventory.find(code);
    // An item counts as worn when its location names one of the player's heroes. It goes to the
    // first free package cell, whatever position was asked for.
    const Hero* hero = item ? findHero(account, item->location.ownerHeroId) : nullptr;
    if (!hero) return kNotAllowed;
    const auto target = inventory.freeLocation(ItemContainerType::Package);
    if (!target) return kNoRoom;
    swapInto(account, *item, *target);
    sendHero(account, *hero);
    return kDone;
}

void equip(Account& account, const ItemEquipRequest& request) {
    // The target container alone tells putting on from taking off: anything but Equipment means
    // taking off.
    if (request.target.container == ItemContainerType::Equipment)
        return answer(account, request.code, kEquip, putOn(account, request));
    answer(account, request.code, kUnequip, takeOff(account, request.code));
}

/// A gift holds the item that its row names, and copper by its price.
void use(Account& account, const ItemUseRequest& request) {
    const auto [item, info] = findOwned(account, request.code);
    if (!info || !item->isStored() || info->kind != ItemKind::Gift || levelOf(account) < info->level)
        return answer(account, request.code, kUse, kNotAllowed);
    // The last gift of a package stack frees its own cell for the contents. A gift from a larger
    // stack or from the warehouse needs a free cell.
    const bool makesRoom = item->count == 1 && item->isIn(ItemContainerType::Package);
    if (!makesRoom && account.state<Inventory>().freePackageCount() == 0)
        return answer(account, request.code, kUse, kNoRoom);
    // The gift goes first, so that its cell is free when giveItem looks for one. The info pointer
    // belongs to the table and outlives the item.
    consume(account, *item, 1);
    if (info->giftItemId > 0) giveItem(account, info->giftItemId, 1);
    // A gift with a price of 30 yields 300 copper.
    earn(account, MoneyType::Copper, info->price * 10);
    answer(account, request.code, kUse, kDone);
}

void drop(Account& account, const ItemDropRequest& request) {
    // Looked up without its row, so that an item missing from the table can still be dropped.
    Item* item = account.state<Inventory>().find(request.code);
    if (!item || !item->isStored()) return answer(account, request.code, kDrop, kNotAllowed);
    consume(account, *item, request.count);
    // Answers with the code from the request, because item may be gone after consume.
    answer(account, request.code, kDrop, kDone);
}

/// The client always sells a whole stack.
void sell(Account& account, const ItemSellRequest& request) {
    const auto [item, info] = findOwned(account, request.code);
    if (!info || !item->isStored()) return answer(account, request.code, kSell, kNotAllowed);
    // Sold stacks all share this one location and are told apart by their codes, so Inventory::at
    // cannot pick out a particular one.
    item->location = {ItemContainerType::Recover};
    sendItems(account, {*item});
    earn(account, MoneyType::Copper, info->price * item->count);

    auto& codes = account.state<BuyBack>().codes;
    codes.push_back(request.code);
    // The sixteenth sale destroys the oldest stack for good. The one just sold sits at the back
    // and is not affected.
    if (codes.size() > kBuyBackLimit) {
        if (Item* oldest = account.state<Inventory>().find(codes.front())) consume(account, *oldest, oldest->count);
        codes.pop_front();
    }
    answer(account, request.code, kSell, kDone);
}

void recover(Account& account, const ItemRecoverRequest& request) {
    const auto [item, info] = findOwned(account, request.code);
    if (!info || !item->isIn(ItemContainerType::Recover)) return answer(account, request.code, kRecover, kNotAllowed);
    const auto target = account.state<Inventory>().freeLocation(ItemContainerType::Package);
    // Room is checked before payment, so a full package costs nothing. The price equals what sell
    // paid: price times count.
    if (!target) return answer(account, request.code, kRecover, kNoRoom);
    if (!spend(account, MoneyType::Copper, info->price * item->count))
        return answer(account, request.code, kRecover, kLacksMoney);
    // If the code stayed in the list, a later sale could reach it at the front and destroy the
    // item the player has bought back.
    std::erase(account.state<BuyBack>().codes, request.code);
    swapInto(account, *item, *target);
    answer(account, request.code, kRecover, kDone);
}

void buy(Account& account, const ItemBuyRequest& request) {
    const NPCITEM_INFO* offer = tables().npcShop.getNPCItem(request.shopId, request.itemId);
    if (!offer) return answer(account, 0, kBuy, kNotAllowed);
    // Asks for one free cell per piece, even if the pieces would stack: five potions need five
    // free cells. Checking first matters because giveItem drops what finds no room.
    if (account.state<Inventory>().freePackageCount() < request.count) return answer(account, 0, kBuy, kNoRoom);
    const MoneyType price{offer->moneyType};
    if (!spend(account, price, offer->price * request.count)) return answer(account, 0, kBuy, kLacksMoney, price);
    giveItem(account, request.itemId, request.count);
    answer(account, 0, kBuy, kDone);
}

/// One level a time, never beyond the main hero's level, for copper.
void strengthen(Account& account, const ItemStrengthenRequest& request) {
    const auto [item, info] = findOwned(account, request.code);
    // Pieces waiting in the buy-back container are excluded.
    const bool held = info && (item->isStored() || item->isIn(ItemContainerType::Equipment));
    // With a main hero of level 10, a piece at 9 can still go to 10, and a piece at 10 is refused.
    if (!held || info->kind != ItemKind::Equipment || item->strengthenLevel >= levelOf(account))
        return answer(account, request.code, kStrengthen, kNotAllowed);
    if (!spend(account, MoneyType::Copper, GlobalConfig::strengthenPrice(info->level, item->strengthenLevel + 1)))
        return answer(account, request.code, kStrengthen, kLacksMoney);
    ++item->strengthenLevel;
    sendItems(account, {*item});
    // A worn piece changes its hero as well, so the hero is sent again.
    if (item->isIn(ItemContainerType::Equipment)) {
        if (const Hero* hero = findHero(account, item->location.ownerHeroId)) sendHero(account, *hero);
    }
    answer(account, request.code, kStrengthen, kDone);
}

Item* firstStored(Account& account, int itemId) {
    // The map is ordered by code, so the stack with the lowest code is chosen.
    for (auto& [code, item] : account.state<Inventory>().items) {
        if (item.itemId == itemId && item.isStored()) return &item;
    }
    return nullptr;
}

/// A piece of equipment is upgraded by the recipe whose base it is, in its own place; a ticket makes its recipe's
/// result from the first base piece held. Both use up the ticket; a ticket that is its own base, as a herb ground into
/// a salve, is one piece and is used up once. Missing materials are bought for spirit stones when
/// asked by a VIP level that may buy them, and so is the strengthening that would otherwise drop by five levels.
ComposeResult tryCompose(Account& account, const ItemComposeRequest& request) {
    const auto [named, info] = findOwned(account, request.code);
    if (!info || !(named->isStored() || named->isIn(ItemContainerType::Equipment))) return kCannotCompose;
    const bool upgrades = info->kind == ItemKind::Equipment;
    const COMPOSE_INFO* recipe = upgrades ? tables().compose.getComposeByBaseItem(info->itemId)
                                          : tables().compose.getComposeByTicket(info->itemId);
    const ITEM_INFO* result = recipe ? tables().item.getItem(recipe->resultItemId) : nullptr;
    if (!result) return kCannotCompose;
    // For equipment the named piece itself is the base, which lets a worn piece be upgraded; for a
    // ticket the base has to be found in storage.
    Item* base = upgrades ? named : firstStored(account, recipe->baseItemId);
    // Either way the recipe's ticket is used up.
    if (!base || account.state<Inventory>().count(recipe->ticketId) == 0) return kLacksMaterials;

    Inventory& inventory = account.state<Inventory>();
    const VIP_INFO* vip = tables().vip.getVIP(account.vipLevel);
    const bool buysLacking = request.autoBuy && vip && vip->composeBuyItem;
    int cost = 0;
    for (const ItemCountInfo& material : recipe->materials) {
        // If 5 are needed, 3 are held and makeUpPrice is 4, this adds 2 * 4 = 8 stones. One
        // lacking material that cannot be bought ends the attempt with nothing spent.
        const int lacking = material.count - inventory.count(material.id);
        const ITEM_INFO* row = tables().item.getItem(material.id);
        if (lacking <= 0) continue;
        if (!buysLacking || !row) return kLacksMaterials;
        cost += lacking * row->makeUpPrice;
    }
    // The result takes the base's place, unless more of the base stay there.
    const auto place =
        base->count == 1 ? std::optional(base->location) : inventory.freeLocation(ItemContainerType::Package);
    if (!place) return kCannotCompose;
    // Read now, because the base is used up before the result is made.
    const int level = base->strengthenLevel;
    if (request.keepStrengthen) cost += GlobalConfig::keepStrengthenPrice(result->level, level);
    // The last step that can refuse. Nothing has been taken before it, and from here on the
    // composition runs to its end.
    if (!spend(account, MoneyType::SpiritStones, cost)) return kComposeLacksStones;

    // Takes what is held up to the needed count; the part that was lacking has been paid for
    // above.
    for (const ItemCountInfo& material : recipe->materials) takeItem(account, material.id, material.count);
    if (upgrades) {
        takeItem(account, recipe->ticketId, 1);
    } else if (recipe->baseItemId != recipe->ticketId) {
        // The named item is the ticket here. When it is also the base, the consume of base below
        // uses it up.
        consume(account, *named, 1);
    }
    // The wearer must be noted before consume, which clears the location of a used-up piece.
    const int heroId = base->isIn(ItemContainerType::Equipment) ? place->ownerHeroId : 0;
    consume(account, *base, 1);
    const std::int64_t code = account.world.newCode();
    // Without keepStrengthen the loss stops at 0: with a loss of five, level 12 becomes 7 and
    // level 3 becomes 0.
    const int kept = request.keepStrengthen ? level : std::max(level - GlobalConfig::kComposeLevelLoss, 0);
    const Item& made = inventory.items[code] = {code, result->itemId, 1, kept, *place};
    sendItems(account, {made}, true);
    if (const Hero* hero = heroId ? findHero(account, heroId) : nullptr) sendHero(account, *hero);
    return kComposed;
}

void compose(Account& account, const ItemComposeRequest& request) {
    // The item updates go out while tryCompose runs, so this reply follows them.
    account.send(ItemComposeReply{tryCompose(account, request)});
}

/// The k-th extra position costs 2k spirit stones.
ExtendResult tryExtend(Account& account, const ItemLocation& last) {
    Inventory& inventory = account.state<Inventory>();
    const bool package = last.container == ItemContainerType::Package;
    if (!package && last.container != ItemContainerType::Warehouse) return kCannotExtend;
    int& capacity = package ? inventory.packageCapacity : inventory.warehouseCapacity;
    // The position is that of the last cell wanted, counted from 0: with a capacity of 18,
    // position 20 asks for 21 cells. It must lie beyond the present capacity and within the limit.
    if (last.position < capacity || last.position >= (package ? kPackageLimit : kWarehouseLimit)) return kCannotExtend;
    const int had = capacity - Inventory::kBaseCapacity;
    const int wanted = last.position + 1 - Inventory::kBaseCapacity;
    // A closed form of the sum of 2k. From 0 to 3 extra cells it gives 3 * 4 = 12, which is 2 + 4
    // + 6; from 3 to 5 it gives 2 * 9 = 18, which is 8 + 10.
    if (!spend(account, MoneyType::SpiritStones, (wanted - had) * (had + wanted + 1))) return kLacksStones;
    capacity = last.position + 1;
    return kExtended;
}

void extend(Account& account, const ItemContainerExtendRequest& request) {
    account.send(ItemContainerExtendReply{tryExtend(account, request.location), request.location});
}

void sendInventory(Account& account) {
    const Inventory& inventory = account.state<Inventory>();
    for (const auto container : {ItemContainerType::Package, ItemContainerType::Warehouse}) {
        const int capacity = inventory.capacity(container);
        if (capacity == Inventory::kBaseCapacity) continue;
        // An enlarged container is announced with the reply used for extending, naming its last
        // cell: a capacity of 21 is sent as position 20. Containers at base capacity are left out.
        account.send(ItemContainerExtendReply{kExtended, {container, 0, static_cast<std::int8_t>(capacity - 1)}});
    }
    std::vector<Item> items;
    // Worn pieces and those waiting to be bought back are included.
    for (const auto& [code, item] : inventory.items) items.push_back(item);
    sendItems(account, items);
}

}  // namespace

// The one entry point of this file; the inventory is also sent at each login.
void installItems(World& world) {
    world.on(move);
    world.on(equip);
    world.on(use);
    world.on(drop);
    world.on(sell);
    world.on(recover);
    world.on(buy);
    world.on(strengthen);
    world.on(compose);
    world.on(extend);
    world.loggedIn.add(sendInventory);
}

}  // namespace qiv::devserver
