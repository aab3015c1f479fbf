/*
 * Asks for one page of a ranking.
 */
#include "network/requests/RankRequests.h"

#include "network/requests/SendRequest.h"
#include "protocol/RankMessages.h"

namespace qiv::CMessageHandlerCollection {

// The page is cut to one byte, so 256 would ask for page 0.
int CG_REQUEST_RANK_LIST_Generator(GameServerChannel* channel, RankListType type, int page) {
    return sendRequest(channel, RankListRequest{type, byte(page)});
}

}  // namespace qiv::CMessageHandlerCollection
