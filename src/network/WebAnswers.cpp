#include "network/WebAnswers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace qiv {
namespace {

using Json = nlohmann::ordered_json;

/// Reads nothing; it only stops at the first value that lies deeper than any answer's, before the parser builds a
/// level for every bracket of a hostile body.
class DepthCheck final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return ++depth_ <= kDeepest; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return --depth_, true; }
    bool start_array(std::size_t) override { return ++depth_ <= kDeepest; }
    bool end_array() override { return --depth_, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // The readers pass over members that nest at all, so this only has to leave room for what a server might add.
    static constexpr int kDeepest = 32;
    int depth_ = 0;
};

/// An object or an array. The parser is not given a callback to drop what lies deeper than a list's records: it
/// would search the list for the dropped value at the end of every record, in time that grows with the square of
/// the list.
std::optional<Json> parse(std::string_view body) {
    DepthCheck check;
    if (!Json::sax_parse(body, &check)) return std::nullopt;
    Json root = Json::parse(body, nullptr, /*allow_exceptions=*/false);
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
