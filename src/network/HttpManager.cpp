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

void showError(std::string_view key, const std::string& detail = {}) {
    TextHintManager::sharedManager().pushText(tr(key) + detail);
}

/// An answer that cannot be read counts as an empty one, and the player is told.
template <class Answer>
Answer orHint(std::optional<Answer> answer, std::string_view errorKey) {
    if (!answer) showError(errorKey);
    return std::move(answer).value_or(Answer());
}

/// The server does expect the low half under the name "high", and the high half under "low".
std::string userQuery(std::int64_t userCode) {
    return fmt::format("high={}&low={}&serverId={}", UnitExchange::getLowInt(userCode),
                       static_cast<std::uint32_t>(UnitExchange::getHighInt(userCode)),
                       GameServerClient::getInstance().currentServerId);
}

void handleServerlistSuccess(const std::string& body) {
    GameServerClient& client = GameServerClient::getInstance();
    client.clearServerList();
    const auto servers = readServerList(body);
    client.serverListFailed = !servers;
    for (const ServerInfo& server : orHint(servers, kServerListError)) client.addServerList(server);
    post(note::SERVERLIST_CHANGE);
}

/// The login screen says so where the server's name would stand, until a later request succeeds.
void handleServerlistFailure() {
    GameServerClient::getInstance().serverListFailed = true;
    post(note::SERVERLIST_CHANGE);
}

void handleNoticeSuccess(const std::string& body) {
    const NoticeAnswer notice = orHint(readNotice(body), kNoticeError);
    post(note::NOTICE_CHANGE, notice.content ? Payload(*notice.content) : Payload());
}

void handleRequestUIDSuccess(const std::string& body) {
    if (const auto userId = readUserId(body)) host().responseUID(*userId);
}

void handleRequestTokenSuccess(const std::string& body) {
    if (const auto parameters = readToken(body)) host().responseToken(*parameters);
}

}  // namespace

HttpManager& HttpManager::sharedManager() {
    return singleton<HttpManager>();
}

void HttpManager::init() {
    const auto handleWarSuccess = [](const std::string&) {};
    const auto handleArenaSuccess = [this](const std::string& body) {
        model_.onArenaHistory(orHint(readArenaHistory(body), kArenaError));
    };
    const auto handleHeroinfoSuccess = [this](const std::string& body) {
        model_.onHeroInfo(std::vector<std::uint8_t>(body.begin(), body.end()));
    };

    clear();
    registerWebInfo(WebId::ServerList,
                    {"serverlist.php", handleServerlistSuccess, kServerListError, handleServerlistFailure});
    registerWebInfo(WebId::War, {"war.php", handleWarSuccess, {}});
    registerWebInfo(WebId::ArenaHistory, {"arenadb.php", handleArenaSuccess, kArenaError});
    registerWebInfo(WebId::HeroInfo, {"heroinfo.php", handleHeroinfoSuccess, kHeroInfoError});
    registerWebInfo(WebId::Notice, {"notice.php", handleNoticeSuccess, kNoticeError});
    registerWebInfo(WebId::UserId, {"getuid.php", handleRequestUIDSuccess, {}});
    registerWebInfo(WebId::Token, {"get_token.php", handleRequestTokenSuccess, {}});
}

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
    HttpRequest request{.url = GameConfiguration::sharedConfig().getServerAddr() + path, .tag = path};
    if (!get) {
        request.form = params.value_or("");
    } else if (params) {
        request.url += "?" + *params;
    }
    httpClient().send(std::move(request), [this](const HttpResponse& response) { onHttpRequestCompleted(response); });
}

void HttpManager::requestArenaHistory() {
    requestWeb(WebId::ArenaHistory, true, userQuery(model_.ownUserCode()));
}

void HttpManager::requestHeroInfo(std::int64_t userCode) {
    requestWeb(WebId::HeroInfo, true, userQuery(userCode));
}

void HttpManager::requestUID(std::string_view sid) {
    requestWeb(WebId::UserId, false,
               fmt::format("sid={}&serverId={}", formEncode(sid), GameServerClient::getInstance().currentServerId));
}

void HttpManager::onHttpRequestCompleted(const HttpResponse& response) const {
    const WebInfo* info = getWebInfo(response.tag);
    if (!info) return;
    if (response.succeeded) {
        // A copy, since an observer of the answer may register the pages afresh.
        const auto onSuccess = info->onSuccess;
        return onSuccess(response.body);
    }
    logError("HTTP Status Code: {}, tag = {}", response.statusCode, response.tag);
    if (!info->failureKey.empty()) showError(info->failureKey, response.error);
    if (info->onFailure) {
        const auto onFailure = info->onFailure;
        onFailure();
    }
}

}  // namespace qiv
