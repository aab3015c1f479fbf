/*
 * Declares the spirit senders; the .cpp gets its spirit message types through this header, so the
 * include below must stay.
 */
#pragma once

#include "network/requests/Requests.h"
#include "protocol/SpiritMessages.h"

namespace qiv::CMessageHandlerCollection {

int CG_SPIRIT_READ_Generator(GameServerChannel* channel, int station, bool direct, bool all);
int CG_SPIRIT_OPERATE_Generator(GameServerChannel* channel, SpiritOperation operation);
// `location`, `position` and `heroId` together describe the target place for the spirit `code`.
int CG_SPIRIT_MOVE_Generator(GameServerChannel* channel, std::int64_t code, SpiritLocation location, int position,
                             int heroId);
/// Buys every cell up to and including `cellIndex`.
int CG_SPIRIT_EXPANSION_Generator(GameServerChannel* channel, int cellIndex);

}  // namespace qiv::CMessageHandlerCollection
