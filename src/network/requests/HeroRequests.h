#pragma once

#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

int CG_HERO_RECRUIT_Generator(GameServerChannel* channel, int heroId);
int CG_HERO_DISMISS_Generator(GameServerChannel* channel, int heroId);
/// Position -1 takes the hero out of the formation.
int CG_HERO_SET_STAGE_LOCATION_Generator(GameServerChannel* channel, int heroId, int position);
int CG_HERO_PRACTICE_Generator(GameServerChannel* channel, int heroId, int type);
int CG_HERO_PRACTICE_SAVE_Generator(GameServerChannel* channel);
int CG_HERO_CHANNEL_UPGRADE_Generator(GameServerChannel* channel, int channelId);
/// Uses the stone `itemCode`, or with code 0 buys one of `buyItemId`.
int CG_HERO_SEAL_Generator(GameServerChannel* channel, int heroId, std::int64_t itemCode, int buyItemId);

}  // namespace qiv::CMessageHandlerCollection
