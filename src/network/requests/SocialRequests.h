/*
 * Declares the marriage senders, whose nicknames are UTF-8, not the GB18030 used by guild and
 * escort names.
 */
#pragma once

#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

int CG_REQUEST_MARRY_Generator(GameServerChannel* channel, std::string_view utf8Nickname);
int CG_REPLY_MARRY_Generator(GameServerChannel* channel, std::string_view utf8Nickname, bool accept);
int CG_REQUEST_GROW_MARRY_Generator(GameServerChannel* channel, int kind);
int CG_REQUEST_MARRIAGE_INFO_Generator(GameServerChannel* channel);
int CG_REQUEST_RANDOM_UNMARRIED_USERS_Generator(GameServerChannel* channel);
// `kind` is sent as one byte, as is the growth kind above, so values have to lie within 0 to 255.
int CG_REQUEST_DIVORCE_Generator(GameServerChannel* channel, int kind);
int CG_REQUEST_FAST_GROW_MARRY_Generator(GameServerChannel* channel);
int CG_REPLY_DIVORCE_Generator(GameServerChannel* channel, bool agree);

}  // namespace qiv::CMessageHandlerCollection
