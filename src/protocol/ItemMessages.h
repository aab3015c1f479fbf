/*
 * Moves, uses, trades and improves items, which are addressed by their 64-bit code, or by shopId
 * and itemId when buying. Item state arrives as whole Protocol_Item records in ItemUpdatePush,
 * while ItemActionResultPush reports a result for a code and an action. Extending a container and
 * composing have replies of their own.
 */
#pragma once

#include "protocol/Message.h"

// The messages about items.
namespace qiv {

struct Protocol_Item {
    ItemContainerType container{};
    std::int64_t ownerHeroId = 0;
    std::uint8_t position = 0;
    std::int64_t code = 0;
    std::int32_t itemId = 0;
    std::uint8_t count = 0;
    std::int32_t price = 0;
    std::array<std::int32_t, kHeroAttribCount> attribs{};
    std::int32_t strengthenLevel = 0;

    void fields(auto& wire) {
        wire(container, ownerHeroId, position, code, itemId, count, price, attribs, strengthenLevel);
    }
};

struct ItemContainerExtendRequest {
    static constexpr MessageId kId = MessageId::ItemContainerExtend;
    // This is an end point and not a count, so one request may cover several positions.
    ItemLocation location{};  ///< The last position to unlock.

    void fields(auto& wire) { wire(location); }
};

struct ItemContainerExtendReply {
    static constexpr MessageId kId = MessageId::ItemContainerExtend;
    std::uint8_t result = 0;
    ItemLocation location{};

    void fields(auto& wire) { wire(result, location); }
};

// Shares its id with ItemUpdatePush, which travels the other way. The id check in `decode` cannot
// tell the two apart, so the receiver must pick the type by direction.
struct ItemMoveRequest {
    static constexpr MessageId kId = MessageId::ItemUpdate;
    std::int64_t code = 0;
    ItemLocation target{};

    void fields(auto& wire) { wire(code, target); }
};

struct ItemUpdatePush {
    static constexpr MessageId kId = MessageId::ItemUpdate;
    // Compare with 1 instead of testing for non-zero: 2 does not mean that the items were just
    // obtained.
    std::uint8_t gained = 0;  ///< Exactly 1 when the items were just obtained.
    std::vector<Protocol_Item> records{};

    void fields(auto& wire) { wire(gained, field::counted(records)); }
};

struct ItemSellRequest {
    static constexpr MessageId kId = MessageId::ItemSell;
    std::int64_t code = 0;
    // One byte holds at most 255; 300 converted to it would become 44.
    std::uint8_t count = 0;

    void fields(auto& wire) { wire(code, count); }
};

struct ItemRecoverRequest {
    static constexpr MessageId kId = MessageId::ItemRecover;
    std::int64_t code = 0;

    void fields(auto& wire) { wire(code); }
};

// The layout is that of ItemSellRequest, so the id alone separates dropping from selling.
struct ItemDropRequest {
    static constexpr MessageId kId = MessageId::ItemDrop;
    std::int64_t code = 0;
    std::uint8_t count = 0;

    void fields(auto& wire) { wire(code, count); }
};

struct ItemUseRequest {
    static constexpr MessageId kId = MessageId::ItemUse;
    std::int64_t code = 0;
    std::uint8_t count = 0;
    std::int32_t argument = 0;

    void fields(auto& wire) { wire(code, count, argument); }
};

struct ItemEquipRequest {
    static constexpr MessageId kId = MessageId::ItemEquip;
    std::int64_t code = 0;
    ItemLocation target{};  ///< A hero's slot, or the package to take the item off.

    void fields(auto& wire) { wire(code, target); }
};

struct ItemStrengthenRequest {
    static constexpr MessageId kId = MessageId::ItemStrengthen;
    std::int64_t code = 0;

    void fields(auto& wire) { wire(code); }
};

struct ItemBuyRequest {
    static constexpr MessageId kId = MessageId::ItemBuy;
    std::int32_t shopId = 0;
    std::int32_t itemId = 0;
    std::uint8_t count = 0;

    void fields(auto& wire) { wire(shopId, itemId, count); }
};

struct ItemActionResultPush {
    static constexpr MessageId kId = MessageId::ItemActionResult;
    std::int64_t code = 0;
    std::uint8_t action = 0;
    std::uint8_t result = 0;
    // Look at result first: with a value other than 3 there this names no lacking currency.
    std::uint8_t moneyType = 0;  ///< The currency that was lacking, for result 3.

    void fields(auto& wire) { wire(code, action, result, moneyType); }
};

// The reply has only a result, so the sender must keep the code to know which item it concerns.
struct ItemComposeRequest {
    static constexpr MessageId kId = MessageId::ItemCompose;
    std::int64_t code = 0;
    bool autoBuy = false;
    bool keepStrengthen = false;

    void fields(auto& wire) { wire(code, autoBuy, keepStrengthen); }
};

using ItemComposeReply = ResultMessage<MessageId::ItemCompose>;

}  // namespace qiv
