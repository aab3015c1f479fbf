/*
 * Turns plain arguments into the request structs of UserMessages.h, passes them to sendRequest and
 * returns its int unchanged. The braces fill the structs by position, so the arguments must follow
 * the order in which the members are declared there.
 */
#include "network/requests/UserRequests.h"

#include "network/requests/SendRequest.h"
#include "protocol/UserMessages.h"

namespace qiv::CMessageHandlerCollection {

int CG_LOGIN_CLIENT_Generator(GameServerChannel* channel, std::string_view account, int serverId) {
    return sendRequest(channel, LoginRequest{std::string(account), serverId});
}

int CG_CREATE_USER_Generator(GameServerChannel* channel, std::string_view ansiNickname, int job, bool sex) {
    // The explicit cast is needed because braces refuse an implicit narrowing from int. It keeps
    // only the low 8 bits, so a job of 257 would go out as 1.
    return sendRequest(channel, CreateUserRequest{std::string(ansiNickname), byte(job), sex});
}

int CG_GET_PAY_Generator(GameServerChannel* channel) {
    return sendRequest(channel, GetPayRequest{});
}

int CG_BUY_COPPER_Generator(GameServerChannel* channel, int count) {
    return sendRequest(channel, BuyCopperRequest{count});
}

int CG_BUY_ENERGY_Generator(GameServerChannel* channel, int count) {
    return sendRequest(channel, BuyEnergyRequest{count});
}

}  // namespace qiv::CMessageHandlerCollection
