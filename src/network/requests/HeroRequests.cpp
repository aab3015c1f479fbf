/*
 * Sends hero requests for recruiting, dismissal, formation, practice, channels and seals. Hero ids
 * stay `int`, while positions, practice types and channel ids shrink to one byte.
 */
#include "network/requests/HeroRequests.h"

#include "network/requests/SendRequest.h"
#include "protocol/HeroMessages.h"

namespace qiv::CMessageHandlerCollection {

int CG_HERO_RECRUIT_Generator(GameServerChannel* channel, int heroId) {
    return sendRequest(channel, HeroRecruitRequest{heroId});
}

int CG_HERO_DISMISS_Generator(GameServerChannel* channel, int heroId) {
    return sendRequest(channel, HeroDismissRequest{heroId});
}

// The signed cast keeps -1 as -1; positions above 127 would turn negative, 128 becoming -128.
int CG_HERO_SET_STAGE_LOCATION_Generator(GameServerChannel* channel, int heroId, int position) {
    return sendRequest(channel, HeroSetStageLocationRequest{heroId, signedByte(position)});
}

int CG_HERO_PRACTICE_Generator(GameServerChannel* channel, int heroId, int type) {
    return sendRequest(channel, HeroPracticeRequest{heroId, byte(type)});
}

// The save names no hero or practice type, so the message itself cannot say which result is meant.
int CG_HERO_PRACTICE_SAVE_Generator(GameServerChannel* channel) {
    return sendRequest(channel, HeroPracticeSaveRequest{});
}

int CG_HERO_CHANNEL_UPGRADE_Generator(GameServerChannel* channel, int channelId) {
    return sendRequest(channel, HeroChannelUpgradeRequest{byte(channelId)});
}

// The hero id comes first in the call but last in the message.
int CG_HERO_SEAL_Generator(GameServerChannel* channel, int heroId, std::int64_t itemCode, int buyItemId) {
    return sendRequest(channel, HeroSealRequest{itemCode, buyItemId, heroId});
}

}  // namespace qiv::CMessageHandlerCollection
