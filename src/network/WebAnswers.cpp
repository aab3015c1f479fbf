#include "network/WebAnswers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace qiv {
namespace {

using Json = nlohmann::ordered_json;

/// An object or an array. No answer has meaning below a list's records, and dropping what lies deeper keeps a
/// hostile body from exhausting the stack.
std::optional<Json> parse(std::string_view body) {
    constexpr int kDeepestValue = 2;
    const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepestValue; };
    Json root = Json::parse(body, shallow, /*allow_exceptions=*/false);
    if (!root.is_structured()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(root));
}

std::optional<std::string> text(const Json& record, const char* name) {
    const auto member = record.find(name);
    if (member == record.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

/// The low 32 bits of the number, or 0.
int number(const Json& record, const char* name) {
    constexpr double kLargestExact = 0x1p53;
    const auto member = record.find(name);
    if (member == record.end() || !member->is_number()) return 0;
    return static_cast<int>(
        static_cast<std::int64_t>(std::clamp(member->get<double>(), -kLargestExact, kLargestExact)));
}

ServerInfo parseServerInfo(const Json& record) {
    return {.id = number(record, "id"),
            .name = text(record, "name").value_or(""),
            .ip = text(record, "ip").value_or(""),
            .port = static_cast<std::uint16_t>(number(record, "port")),
            .state = static_cast<ServerState>(number(record, "state")),
            .type = number(record, "type")};
}

ArenaRecord parseArena(const Json& record) {
    const int date = number(record, "Date");
    return {.attackerName = text(record, "AttackerNickName").value_or(""),
            .defenderName = text(record, "DefenderNickName").value_or(""),
            .date = date,
            .battleId = std::int64_t{date} << 32 | static_cast<std::uint32_t>(number(record, "Index")),
            .won = number(record, "IsWin") > 0,
            .isAttacker = number(record, "IsAttacker") > 0,
            .rankChange = number(record, "RankChange")};
}

template <class Record>
std::optional<std::vector<Record>> readList(std::string_view body, Record (*parseRecord)(const Json&)) {
    const auto root = parse(body);
    if (!root) return std::nullopt;
    std::vector<Record> records;
    for (const Json& element : *root) {
        if (element.is_structured()) records.push_back(parseRecord(element));
    }
    return records;
}

}  // namespace

std::optional<std::vector<ServerInfo>> readServerList(std::string_view body) {
    return readList(body, parseServerInfo);
}

std::optional<std::vector<ArenaRecord>> readArenaHistory(std::string_view body) {
    return readList(body, parseArena);
}

std::optional<NoticeAnswer> readNotice(std::string_view body) {
    const auto root = parse(body);
    if (!root) return std::nullopt;
    const bool leads = root->is_object() && root->find("content") == root->begin();
    return NoticeAnswer{leads ? text(*root, "content") : std::nullopt};
}

std::optional<std::string> readUserId(std::string_view body) {
    const auto root = parse(body);
    return root ? text(*root, "ucid") : std::nullopt;
}

std::optional<std::string> readToken(std::string_view body) {
    const auto root = parse(body);
    if (!root) return std::nullopt;
    // A "ret" that is there must be the number 0: a refusal in any other form is still a refusal.
    const auto result = root->find("ret");
    return result == root->end() || *result == 0 ? text(*root, "url_params") : std::nullopt;
}

}  // namespace qiv
