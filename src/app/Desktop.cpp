#include "app/Desktop.h"

#include "host/desktop/DesktopHost.h"
#include "services/TextHintManager.h"
#include "ui/CDialogManager.h"

namespace qiv {
namespace {

/// A box that is up is answered first: the question would replace an alert, and take taps from behind the error box.
void ask(const std::string& question, std::function<void()> onYes) {
    const CDialogManager& dialogs = CDialogManager::getInstance();
    if (!dialogs.alertDialog() && !dialogs.errorDialog()) confirmThen(question, std::move(onYes));
}

}  // namespace

std::unique_ptr<Host> makeDesktopHost(std::string account) {
    DesktopHost::Prompts prompts{
        .ask = ask,
        .tell = [](const std::string& text) { TextHintManager::sharedManager().pushText(text); },
    };
    return std::make_unique<DesktopHost>(std::move(account), std::move(prompts));
}

}  // namespace qiv
