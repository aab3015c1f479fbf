#pragma once

#include <cstdint>
#include <string>

namespace qiv {

enum class ServerState { Open = 0, Unpublished = 1, Maintaining = 2 };

/// One game server of the web server's list.
struct ServerInfo {
    int id = 0;
    std::string name;
    std::string ip;
    std::uint16_t port = 0;
    ServerState state = ServerState::Open;
    int type = 0;  ///< Flags.

    bool isNew() const { return (type & 0b001) != 0; }
    bool isHot() const { return (type & 0b100) != 0; }
};

}  // namespace qiv
