#include "host/desktop/DesktopHost.h"

#include <pwd.h>
#include <unistd.h>

#include "engine/Settings.h"
#include "util/I18N.h"

namespace qiv {
namespace {

std::string systemUserName() {
    const passwd* user = getpwuid(geteuid());
    return user ? user->pw_name : "user" + std::to_string(geteuid());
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

void DesktopHost::pay(int /*serverId*/, int /*amount*/) {
    prompts_.tell(tr("HOST_NO_PAYMENT"));
}

}  // namespace qiv
