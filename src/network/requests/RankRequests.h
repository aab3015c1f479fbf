/*
 * Declares the ranking sender; `page` has to fit 0 to 255.
 */
#pragma once

#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

int CG_REQUEST_RANK_LIST_Generator(GameServerChannel* channel, RankListType type, int page);

}  // namespace qiv::CMessageHandlerCollection
