/*
 * Sends requests to the game's web server and turns the answers into state, notifications and host
 * calls. `init` fills a table with one entry per page; `requestWeb` looks the page up and sends
 * its reader along for the web client's worker, and `onHttpRequestCompleted` finds the entry again
 * on the main thread by the path carried as tag. A JSON body that arrives but cannot be read still
 * takes the success path, as an empty optional, while a failed request leads to the log, the hint
 * and `onFailure`. A page has to be registered before it is requested, or nothing is sent.
 */
#include "network/HttpManager.h"

#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/Singleton.h"
#include "host/Host.h"
#include "network/GameServerClient.h"
#include "network/WebAnswers.h"
#include "services/GameConfiguration.h"
#include "services/TextHintManager.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "util/UnitExchange.h"

namespace qiv {
namespace {

constexpr std::string_view kServerListError = "ERROR_SERVERLIST";
constexpr std::string_view kArenaError = "ERROR_ARENA_HISTORY";
constexpr std::string_view kHeroInfoError = "ERROR_FRIENDS_HEROINFO";
constexpr std::string_view kNoticeError = "ERROR_NOTICE";
/// Many times the longest answer of the web server, which is a few kilobytes; a longer one is broken off unread.
constexpr std::size_t kLongestAnswer = 256 << 10;

void showError(std::string_view key, const std::string& detail = {}) {
    TextHintManager::sharedManager().pushText(tr(key) + detail);
}

/// An answer that cannot be read counts as an empty one, and the player is told.
template <class Answer>
const Answer& orHint(const std::optional<Answer>& answer, std::string_view errorKey) {
    // Static because a reference to it is returned and must outlive the call; on the other path
    // the reference points into the caller's own optional.
    static const Answer kEmpty{};
    if (answer) return *answer;
    showError(errorKey);
    return kEmpty;
}

/// The server does expect the low half under the name "high", and the high half under "low".
std::string userQuery(std::int64_t userCode) {
    // For the code 0x0000000500000007 this gives high=7&low=5. The cast prints the upper half
    // unsigned, so -1 there goes out as 4294967295.
    return fmt::format("high={}&low={}&serverId={}", UnitExchange::getLowInt(userCode),
                       static_cast<std::uint32_t>(UnitExchange::getHighInt(userCode)),
                       GameServerClient::getInstance().currentServerId);
}

void handleServerlistSuccess(const std::optional<std::vector<ServerInfo>>& servers) {
    GameServerClient& client = GameServerClient::getInstance();
    client.clearServerList();
    // An answer that parsed to an empty list is no failure. An unreadable one leaves the list
    // empty and the flag set, both before the notification, so that observers see the final state.
    client.serverListFailed = !servers;
    for (const ServerInfo& server : orHint(servers, kServerListError)) client.addServerList(server);
    post(note::SERVERLIST_CHANGE);
}

/// The login screen says so where the server's name would stand, until a later request succeeds.
void handleServerlistFailure() {
    // Unlike an unreadable answer, a failed request leaves the servers listed before in place.
    GameServerClient::getInstance().serverListFailed = true;
    post(note::SERVERLIST_CHANGE);
}

void handleNoticeSuccess(const std::optional<NoticeAnswer>& answer) {
    const NoticeAnswer& notice = orHint(answer, kNoticeError);
    post(note::NOTICE_CHANGE, notice.content ? Payload(*notice.content) : Payload());
}

void handleRequestUIDSuccess(const std::optional<std::string>& userId) {
    if (userId) host().responseUID(*userId);
}

void handleRequestTokenSuccess(const std::optional<std::string>& parameters) {
    if (parameters) host().responseToken(*parameters);
}

std::string wholeBody(std::string_view body) {
    return std::string(body);
}

/// A page whose body `read` turns into an answer on the web client's worker, for `apply` on the main thread.
template <class Read, class Apply>
HttpManager::WebInfo page(std::string path, Read read, Apply apply, std::string_view failureKey = {},
                          std::function<void()> onFailure = {}) {
    using Answer = std::invoke_result_t<Read, std::string_view>;
    return {std::move(path), [read](std::string_view body) { return std::any(read(body)); },
            [apply](const std::any& answer) {
                // The pointer form gives null instead of throwing when the `any` holds another
                // type, so `apply` runs only with exactly the type `read` returns.
                if (const auto* read = std::any_cast<Answer>(&answer)) apply(*read);
            },
            failureKey, std::move(onFailure)};
}

}  // namespace

HttpManager& HttpManager::sharedManager() {
    return singleton<HttpManager>();
}

void HttpManager::init() {
    const auto handleWarSuccess = [](const std::string&) {};
    // Captures `this` and not the model, so a `setModel` that follows `init` still takes effect.
    const auto handleArenaSuccess = [this](const std::optional<std::vector<ArenaRecord>>& history) {
        model_.onArenaHistory(orHint(history, kArenaError));
    };
    const auto handleHeroinfoSuccess = [this](const std::string& body) {
        if (!model_.onHeroInfo(std::vector<std::uint8_t>(body.begin(), body.end()))) showError(kHeroInfoError);
    };

    // Has to come first: registration keeps an entry that exists, so without this a second `init`
    // would change nothing. The request counters run on, so answers still under way stay
    // comparable.
    clear();
    registerWebInfo(WebId::ServerList, page("serverlist.php", readServerList, handleServerlistSuccess, kServerListError,
                                            handleServerlistFailure));
    registerWebInfo(WebId::War, page("war.php", wholeBody, handleWarSuccess));
    registerWebInfo(WebId::ArenaHistory, page("arenadb.php", readArenaHistory, handleArenaSuccess, kArenaError));
    WebInfo heroInfo = page("heroinfo.php", wholeBody, handleHeroinfoSuccess, kHeroInfoError);
    heroInfo.latestOnly = true;
    registerWebInfo(WebId::HeroInfo, std::move(heroInfo));
    registerWebInfo(WebId::Notice, page("notice.php", readNotice, handleNoticeSuccess, kNoticeError));
    registerWebInfo(WebId::UserId, page("getuid.php", readUserId, handleRequestUIDSuccess));
    registerWebInfo(WebId::Token, page("get_token.php", readToken, handleRequestTokenSuccess));
}

// A linear search, as the table is keyed by id and not by path. The pointer is good only until
// `clear` empties the table.
const HttpManager::WebInfo* HttpManager::getWebInfo(std::string_view tag) const {
    for (const auto& [id, info] : webTable_) {
        if (info.path == tag) return &info;
    }
    return nullptr;
}

void HttpManager::requestWeb(WebId id, bool get, std::optional<std::string> params) {
    const auto entry = webTable_.find(id);
    if (entry == webTable_.end()) return;

    const std::string& path = entry->second.path;
    HttpRequest request{.url = GameConfiguration::sharedConfig().getServerAddr() + path,
                        .tag = path,
                        .maxBodySize = kLongestAnswer,
                        .read = entry->second.read};
    if (!get) {
        // A POST without parameters sets an empty form, while a GET without them gets no question
        // mark.
        request.form = params.value_or("");
    } else if (params) {
        request.url += "?" + *params;
    }
    // Counted per page: if hero requests 4 and 5 are out and 4 is answered last, 4 no longer
    // equals the stored 5 and is dropped before any log or hint.
    const std::uint64_t number = ++lastRequest_[id];
    httpClient().send(std::move(request), [this, id, number](const HttpResponse& response) {
        const auto entry = webTable_.find(id);
        if (entry != webTable_.end() && entry->second.latestOnly && number != lastRequest_[id]) return;
        onHttpRequestCompleted(response);
    });
}

void HttpManager::requestArenaHistory() {
    requestWeb(WebId::ArenaHistory, true, userQuery(model_.ownUserCode()));
}

void HttpManager::requestHeroInfo(std::int64_t userCode) {
    requestWeb(WebId::HeroInfo, true, userQuery(userCode));
}

void HttpManager::requestUID(std::string_view sid) {
    // The sid is encoded because a character such as & inside it would otherwise end its field
    // early.
    requestWeb(WebId::UserId, false,
               fmt::format("sid={}&serverId={}", formEncode(sid), GameServerClient::getInstance().currentServerId));
}

void HttpManager::onHttpRequestCompleted(const HttpResponse& response) const {
    const WebInfo* info = getWebInfo(response.tag);
    if (!info) return;
    if (response.succeeded) {
        // A copy, since an observer of the answer may register the pages afresh.
        const auto onSuccess = info->onSuccess;
        return onSuccess(response.answer);
    }
    if (response.cut) {
        logError("HTTP answer cut at {} bytes, tag = {}", kLongestAnswer, response.tag);
    } else if (response.refused) {
        logError("HTTP Status Code: {}, tag = {}", response.statusCode, response.tag);
    } else {
        logError("HTTP request failed, tag = {}, status {}: {}", response.tag, response.statusCode, response.error);
    }
    if (!info->failureKey.empty()) showError(info->failureKey, response.error);
    if (info->onFailure) {
        // Copied as on success: the server list's function posts a notification, and an observer
        // that calls `init` would destroy the function while it runs.
        const auto onFailure = info->onFailure;
        onFailure();
    }
}

}  // namespace qiv
