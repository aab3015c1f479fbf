/*
 * Declares the senders for online and daily rewards, flowers, card codes, check-in, lots and
 * each-day cards. The functions are free-standing and declare no shared state: a caller passes the
 * channel and the few values the message needs. The `int` they give back is a status, so reward or
 * state data has to reach the caller by another path.
 */
#pragma once

#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

int CG_ACTIVITY_GET_ONLINE_REWARD_Generator(GameServerChannel* channel);
int CG_ACTIVITY_DAY_REWARD_INFO_Generator(GameServerChannel* channel);
int CG_ACTIVITY_GET_DAY_REWARD_Generator(GameServerChannel* channel, int rewardIndex);
// Expects text that is already GB18030, so a caller holding UTF-8 converts it first.
int CG_ACTIVITY_SEND_FLOWER_Generator(GameServerChannel* channel, std::int64_t targetCode, int flowerType,
                                      std::string_view ansiText);
int CG_ACTIVITY_GET_FLOWER_COUNT_Generator(GameServerChannel* channel, std::int64_t userCode);
int CG_CARD_EXCHANGE_Generator(GameServerChannel* channel, std::string_view code);
int CG_ACTIVITY_GET_STATE_Generator(GameServerChannel* channel, int group);
int CG_ACTIVITY_GET_REWARD_Generator(GameServerChannel* channel, int sid);
int CG_REQUEST_CHECKIN_Generator(GameServerChannel* channel);
int CG_REQUEST_CHECKIN_STATE_Generator(GameServerChannel* channel);
int CG_REQUEST_CHECKIN_REWARD_Generator(GameServerChannel* channel, int tag);
int CG_REQUEST_DRAWLOTS_Generator(GameServerChannel* channel);
int CG_REQUEST_UPGRADE_DRAW_Generator(GameServerChannel* channel);
int CG_REQUEST_EACHDAY_STATE_Generator(GameServerChannel* channel);
int CG_REQUEST_EACHDAY_CARD_Generator(GameServerChannel* channel, int card);
int CG_REQUEST_EACHDAY_REWARD_Generator(GameServerChannel* channel, int day);

}  // namespace qiv::CMessageHandlerCollection
