#pragma once

#include <cstdint>
#include <string>

#include "protocol/Types.h"

namespace qiv {

/// One game server of the web server's list.
struct ServerInfo {
    int id = 0;
    std::string name;
    std::string ip;
    std::uint16_t port = 0;
    ServerState state = ServerState::Open;
    int type = 0;  ///< `ServerTypeFlag`s.

    bool isNew() const { return (type & kNewServer) != 0; }
    bool isHot() const { return (type & kHotServer) != 0; }
};

}  // namespace qiv
