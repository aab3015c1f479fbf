#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qiv {

struct ArenaRecord;
struct HttpResponse;

enum class WebId { ServerList = 1, War = 2, ArenaHistory = 3, HeroInfo = 4, Notice = 5, UserId = 7, Token = 8 };

/// Where the web client meets the player's model, which lies above it.
struct WebModel {
    std::function<std::int64_t()> ownUserCode = [] { return 0; };
    std::function<void(const std::vector<ArenaRecord>&)> onArenaHistory = [](const auto&) {};
    /// False for an answer that did not hold together, which the player is told of.
    std::function<bool(std::span<const std::uint8_t> body)> onHeroInfo = [](auto) { return true; };
};

/// The client of the game's web server. Answers arrive on the main thread, and are announced by notification.
class HttpManager {
public:
    /// One page of the web server.
    struct WebInfo {
        std::string path;  ///< Also the tag of its requests.
        /// Reads the body on the web client's worker thread, and so may touch nothing else.
        std::function<std::any(std::string_view body)> read;
        /// Takes what `read` made, on the main thread.
        std::function<void(const std::any& answer)> onSuccess;
        /// The text key of the hint for a failed request; without one the failure is only logged.
        std::string_view failureKey;
        /// Runs after the hint, for a page whose failure the screen must go on telling.
        std::function<void()> onFailure = {};
        /// Only the latest request's answer (or failure) counts, for a page whose answer does not say what it was
        /// asked about: an earlier one that arrives late describes what the screen no longer shows.
        bool latestOnly = false;
    };

    static HttpManager& sharedManager();
    HttpManager() { init(); }

    /// Registers the game's pages afresh.
    void init();
    void clear() { webTable_.clear(); }
    /// An id that is registered already keeps its entry.
    void registerWebInfo(WebId id, WebInfo info) { webTable_.try_emplace(id, std::move(info)); }
    const WebInfo* getWebInfo(std::string_view tag) const;
    void setModel(WebModel model) { model_ = std::move(model); }

    /// `params` is the query of a GET or the form of a POST, already encoded.
    void requestWeb(WebId id, bool get, std::optional<std::string> params = std::nullopt);

    /// Fills the list of `GameServerClient`, then posts "SERVERLIST_CHANGE"; a failure posts it too, with the
    /// list's `serverListFailed` set.
    void requestServerlist() { requestWeb(WebId::ServerList, true); }
    /// Posts "NOTICE_CHANGE", with the text if there is one.
    void requestNotice() { requestWeb(WebId::Notice, true); }
    /// The player's own; "TOURNAMENT_HISTORY_CHANGE" follows.
    void requestArenaHistory();
    /// Another player's heroes with what they wear; "OTHER_HERO_LIST_CHANGE" follows.
    void requestHeroInfo(std::int64_t userCode);
    /// The answers of these two go to the host.
    void requestUID(std::string_view sid);
    void requestToken(std::string_view params) { requestWeb(WebId::Token, true, std::string(params)); }

    void onHttpRequestCompleted(const HttpResponse& response) const;

private:
    std::map<WebId, WebInfo> webTable_;
    /// The number of the last request of each page.
    std::map<WebId, std::uint64_t> lastRequest_;
    WebModel model_;
};

}  // namespace qiv
