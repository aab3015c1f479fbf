#include "app/Desktop.h"

#include "host/desktop/DesktopHost.h"
#include "services/GameConfiguration.h"
#include "services/TextHintManager.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"

namespace qiv {
namespace {

/// A box that is up is answered first: the question would replace an alert, and take taps from behind the error box.
/// The same question while it is up is the back key pressed again, which takes the question back.
void ask(const std::string& question, std::function<void()> onYes) {
    CDialogManager& dialogs = CDialogManager::getInstance();
    const CAlertDialog* alert = dialogs.alertDialog();
    if (alert && alert->message() == question) return dialogs.closeAlertDialog();
    if (!alert && !dialogs.errorDialog()) confirmThen(question, std::move(onYes));
}

}  // namespace

std::unique_ptr<Host> makeDesktopHost(std::string account) {
    DesktopHost::Prompts prompts{
        .ask = ask,
        .tell = [](const std::string& text) { TextHintManager::sharedManager().pushText(text); },
    };
    return std::make_unique<DesktopHost>(std::move(account), std::move(prompts),
                                         [] { return GameConfiguration::sharedConfig().getServerAddr(); });
}

}  // namespace qiv
