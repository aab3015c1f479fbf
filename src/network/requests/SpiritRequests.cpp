/*
 * Sends the spirit requests, with stations, positions and cells cut to one byte.
 */
#include "network/requests/SpiritRequests.h"

#include "network/requests/SendRequest.h"

namespace qiv::CMessageHandlerCollection {

int CG_SPIRIT_READ_Generator(GameServerChannel* channel, int station, bool direct, bool all) {
    return sendRequest(channel, SpiritReadRequest{byte(station), direct, all});
}

// The operation is an enumerated type, so one message covers what would otherwise be several.
int CG_SPIRIT_OPERATE_Generator(GameServerChannel* channel, SpiritOperation operation) {
    return sendRequest(channel, SpiritOperateRequest{operation});
}

// The position is unsigned here, unlike item positions: -1 would be sent as 255.
int CG_SPIRIT_MOVE_Generator(GameServerChannel* channel, std::int64_t code, SpiritLocation location, int position,
                             int heroId) {
    return sendRequest(channel, SpiritMoveRequest{code, location, byte(position), heroId});
}

int CG_SPIRIT_EXPANSION_Generator(GameServerChannel* channel, int cellIndex) {
    return sendRequest(channel, SpiritExpansionRequest{byte(cellIndex)});
}

}  // namespace qiv::CMessageHandlerCollection
