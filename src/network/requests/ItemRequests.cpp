/*
 * Sends item requests and, when an item is put on, first tells local listeners. Items are mostly
 * named by 64-bit code, and places by container, hero id and signed position. Counts are cut to
 * one byte, so 256 would be sent as 0 and larger amounts need several calls.
 */
#include "network/requests/ItemRequests.h"

#include "engine/Notifications.h"
#include "network/requests/SendRequest.h"
#include "protocol/ItemMessages.h"
#include "util/Notes.h"

namespace qiv::CMessageHandlerCollection {

// The middle 0 fills the slot that holds the hero id when equipping; this request has no hero to
// name.
int CG_ITEM_CONTAINER_EXTEND_Generator(GameServerChannel* channel, ItemContainerType container, int position) {
    return sendRequest(channel, ItemContainerExtendRequest{{container, 0, signedByte(position)}});
}

int CG_ITEM_MOVE_Generator(GameServerChannel* channel, std::int64_t code, ItemContainerType container, int position) {
    return sendRequest(channel, ItemMoveRequest{code, {container, 0, signedByte(position)}});
}

int CG_ITEM_SELL_Generator(GameServerChannel* channel, std::int64_t code, int count) {
    return sendRequest(channel, ItemSellRequest{code, byte(count)});
}

int CG_ITEM_RECOVER_Generator(GameServerChannel* channel, std::int64_t code) {
    return sendRequest(channel, ItemRecoverRequest{code});
}

int CG_ITEM_DROP_Generator(GameServerChannel* channel, std::int64_t code, int count) {
    return sendRequest(channel, ItemDropRequest{code, byte(count)});
}

// `argument` keeps its full `int` width beside the one-byte `count`.
int CG_ITEM_USE_Generator(GameServerChannel* channel, std::int64_t code, int count, int argument) {
    return sendRequest(channel, ItemUseRequest{code, byte(count), argument});
}

// One message serves both directions, and the target container tells them apart. Taking off aims
// at the package, where `position` is a package place and `heroId` is ignored; putting on aims at
// that hero's equipment.
int CG_ITEM_EQUIP_Generator(GameServerChannel* channel, std::int64_t code, bool unequip, int heroId, int position) {
    if (unequip)
        return sendRequest(channel, ItemEquipRequest{code, {ItemContainerType::Package, 0, signedByte(position)}});
    // Posted before the send and whatever its result, even with a null channel, so listeners learn
    // of the request, not of success.
    post(note::ITEM_EQUIP_REQUESTED, code);
    return sendRequest(channel, ItemEquipRequest{code, {ItemContainerType::Equipment, heroId, signedByte(position)}});
}

int CG_ITEM_STRENGTHEN_Generator(GameServerChannel* channel, std::int64_t code) {
    return sendRequest(channel, ItemStrengthenRequest{code});
}

// Buying goes by shop and item id, since there is no item code to name yet.
int CG_ITEM_BUY_Generator(GameServerChannel* channel, int shopId, int itemId, int count) {
    return sendRequest(channel, ItemBuyRequest{shopId, itemId, byte(count)});
}

int CG_ITEM_COMPOSE_Generator(GameServerChannel* channel, std::int64_t code, bool autoBuy, bool keepStrengthen) {
    return sendRequest(channel, ItemComposeRequest{code, autoBuy, keepStrengthen});
}

}  // namespace qiv::CMessageHandlerCollection
