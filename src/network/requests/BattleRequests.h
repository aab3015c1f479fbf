/*
 * Declares the sender that asks to clear the boss cooldown.
 */
#pragma once

#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

int CG_BATTLE_BOSS_CLEAR_CD_Generator(GameServerChannel* channel);

}  // namespace qiv::CMessageHandlerCollection
