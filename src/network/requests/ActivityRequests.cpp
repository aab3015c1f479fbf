/*
 * Builds the client's requests for activities, check-ins, draws and card exchange. Each function
 * fills one message struct from its arguments, hands it to `sendRequest` together with the
 * channel, and returns that call's result unchanged. Nothing is kept between calls and no argument
 * is checked here, so indexes and codes must be right when they come in.
 */
#include "network/requests/ActivityRequests.h"

#include "network/requests/SendRequest.h"
#include "protocol/ActivityMessages.h"

namespace qiv::CMessageHandlerCollection {

int CG_ACTIVITY_GET_ONLINE_REWARD_Generator(GameServerChannel* channel) {
    return sendRequest(channel, ActivityGetOnlineRewardRequest{});
}

int CG_ACTIVITY_DAY_REWARD_INFO_Generator(GameServerChannel* channel) {
    return sendRequest(channel, ActivityDayRewardInfoRequest{});
}

int CG_ACTIVITY_GET_DAY_REWARD_Generator(GameServerChannel* channel, int rewardIndex) {
    return sendRequest(channel, ActivityGetDayRewardRequest{rewardIndex});
}

int CG_ACTIVITY_SEND_FLOWER_Generator(GameServerChannel* channel, std::int64_t targetCode, int flowerType,
                                      std::string_view ansiText) {
    // The values are positional and must follow the order of the message's fields. The text is
    // copied byte for byte, without any conversion of its encoding.
    return sendRequest(channel, ActivitySendFlowerRequest{targetCode, byte(flowerType), std::string(ansiText)});
}

int CG_ACTIVITY_GET_FLOWER_COUNT_Generator(GameServerChannel* channel, std::int64_t userCode) {
    return sendRequest(channel, ActivityGetFlowerCountRequest{userCode});
}

int CG_CARD_EXCHANGE_Generator(GameServerChannel* channel, std::string_view code) {
    // The explicit string is needed because a view does not convert to one implicitly; the
    // caller's buffer is no longer read once it is made.
    return sendRequest(channel, CardExchangeRequest{std::string(code)});
}

int CG_ACTIVITY_GET_STATE_Generator(GameServerChannel* channel, int group) {
    return sendRequest(channel, ActivityGetStateRequest{byte(group)});
}

int CG_ACTIVITY_GET_REWARD_Generator(GameServerChannel* channel, int sid) {
    return sendRequest(channel, ActivityGetRewardRequest{word(sid)});
}

int CG_REQUEST_CHECKIN_Generator(GameServerChannel* channel) {
    return sendRequest(channel, CheckinRequest{});
}

int CG_REQUEST_CHECKIN_STATE_Generator(GameServerChannel* channel) {
    return sendRequest(channel, CheckinStateRequest{});
}

int CG_REQUEST_CHECKIN_REWARD_Generator(GameServerChannel* channel, int tag) {
    return sendRequest(channel, CheckinRewardRequest{word(tag)});
}

int CG_REQUEST_DRAWLOTS_Generator(GameServerChannel* channel) {
    return sendRequest(channel, DrawLotsRequest{});
}

int CG_REQUEST_UPGRADE_DRAW_Generator(GameServerChannel* channel) {
    return sendRequest(channel, UpgradeDrawRequest{});
}

int CG_REQUEST_EACHDAY_STATE_Generator(GameServerChannel* channel) {
    return sendRequest(channel, EachDayStateRequest{});
}

int CG_REQUEST_EACHDAY_CARD_Generator(GameServerChannel* channel, int card) {
    return sendRequest(channel, EachDayCardRequest{byte(card)});
}

int CG_REQUEST_EACHDAY_REWARD_Generator(GameServerChannel* channel, int day) {
    // Takes `word` where the card request takes `byte`, although both parameters are ints: the
    // helper goes with the message, not with the parameter.
    return sendRequest(channel, EachDayRewardRequest{word(day)});
}

}  // namespace qiv::CMessageHandlerCollection
