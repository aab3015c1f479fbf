#include "host/desktop/DesktopHost.h"

#include <pwd.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "util/I18N.h"

namespace qiv {
namespace {

std::string systemUserName() {
    const passwd* user = getpwuid(geteuid());
    return user ? user->pw_name : "user" + std::to_string(geteuid());
}

/// The answer says only whether the payment was credited.
constexpr std::size_t kLongestPayAnswer = 4096;

/// A server that answers at all may still refuse: only {"result":0} is a payment credited.
bool isCredited(std::string_view body) {
    const auto answer = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!answer.is_object()) return false;
    const auto result = answer.find("result");
    return result != answer.end() && result->is_number_integer() && *result == 0;
}

}  // namespace

std::optional<std::string> DesktopHost::getLoginUIN() {
    if (!account_.empty()) return account_;
    const std::string typed = userDefaults().getString("USERNAME");
    return typed.empty() ? systemUserName() : typed;
}

void DesktopHost::exitGame() {
    prompts_.ask(tr("HOST_EXIT_QUESTION"), [] { hostEvents().exitApp(); });
}

void DesktopHost::playVideo(std::string_view /*file*/) {
    hostEvents().videoStopped();
}

void DesktopHost::pay(int serverId, int amount) {
    if (!webAddress_) {
        prompts_.tell(tr("HOST_NO_PAYMENT"));
        return;
    }
    // The game does not wait: a credited payment comes back from the game server as new VIP points and stones.
    HttpRequest request{.url = webAddress_() + "pay.php",
                        .form = fmt::format("serverId={}&amount={}&account={}", serverId, amount,
                                            formEncode(getLoginUIN().value_or(""))),
                        .tag = "pay.php",
                        .maxBodySize = kLongestPayAnswer};
    httpClient().send(std::move(request), [serverId, amount](const HttpResponse& response) {
        if (!response.succeeded) {
            logError("payment of {} on server {} failed: {}", amount, serverId,
                     response.error.empty() ? fmt::format("status {}", response.statusCode) : response.error);
        } else if (!isCredited(response.body)) {
            logError("payment of {} on server {} was refused", amount, serverId);
        }
    });
}

}  // namespace qiv
