#pragma once

#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

/// The account is all there is to a login: the channel's own sign-in has vouched for it.
int CG_LOGIN_CLIENT_Generator(GameServerChannel* channel, std::string_view account, int serverId);
int CG_CREATE_USER_Generator(GameServerChannel* channel, std::string_view ansiNickname, int job, bool sex);
/// Asks for the VIP state again, after the player may have paid.
int CG_GET_PAY_Generator(GameServerChannel* channel);
int CG_BUY_COPPER_Generator(GameServerChannel* channel, int count);
int CG_BUY_ENERGY_Generator(GameServerChannel* channel, int count);

}  // namespace qiv::CMessageHandlerCollection
