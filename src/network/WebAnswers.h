#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "network/ServerInfo.h"

// The web server's JSON answers. A body that does not parse gives nothing; a member that is unknown, or not of the
// expected kind, is passed over.
namespace qiv {

/// One fight of the web server's arena history.
struct ArenaRecord {
    std::string attackerName;
    std::string defenderName;
    int date = 0;
    std::int64_t battleId = 0;
    bool won = false;
    bool isAttacker = false;
    int rankChange = 0;
};

struct NoticeAnswer {
    std::optional<std::string> content;
};

std::optional<std::vector<ServerInfo>> readServerList(std::string_view body);
std::optional<std::vector<ArenaRecord>> readArenaHistory(std::string_view body);
std::optional<NoticeAnswer> readNotice(std::string_view body);
std::optional<std::string> readUserId(std::string_view body);
/// The parameters of the channel login, unless the server refused it.
std::optional<std::string> readToken(std::string_view body);

}  // namespace qiv
