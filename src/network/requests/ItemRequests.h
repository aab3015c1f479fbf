#pragma once

#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

/// Unlocks every position up to and including `position`.
int CG_ITEM_CONTAINER_EXTEND_Generator(GameServerChannel* channel, ItemContainerType container, int position);
/// Position -1 is any free one.
int CG_ITEM_MOVE_Generator(GameServerChannel* channel, std::int64_t code, ItemContainerType container, int position);
int CG_ITEM_SELL_Generator(GameServerChannel* channel, std::int64_t code, int count);
int CG_ITEM_RECOVER_Generator(GameServerChannel* channel, std::int64_t code);
int CG_ITEM_DROP_Generator(GameServerChannel* channel, std::int64_t code, int count);
int CG_ITEM_USE_Generator(GameServerChannel* channel, std::int64_t code, int count, int argument);
/// Putting an item on also posts `ITEM_EQUIP_REQUESTED` with its code.
int CG_ITEM_EQUIP_Generator(GameServerChannel* channel, std::int64_t code, bool unequip, int heroId, int position);
int CG_ITEM_STRENGTHEN_Generator(GameServerChannel* channel, std::int64_t code);
int CG_ITEM_BUY_Generator(GameServerChannel* channel, int shopId, int itemId, int count);
int CG_ITEM_COMPOSE_Generator(GameServerChannel* channel, std::int64_t code, bool autoBuy, bool keepStrengthen);

}  // namespace qiv::CMessageHandlerCollection
