#include "app/Desktop.h"

#include "host/desktop/DesktopHost.h"
#include "services/TextHintManager.h"
#include "ui/CDialogManager.h"

namespace qiv {

std::unique_ptr<Host> makeDesktopHost(std::string account) {
    DesktopHost::Prompts prompts{
        .ask = [](const std::string& question,
                  std::function<void()> onYes) { confirmThen(question, std::move(onYes)); },
        .tell = [](const std::string& text) { TextHintManager::sharedManager().pushText(text); },
    };
    return std::make_unique<DesktopHost>(std::move(account), std::move(prompts));
}

}  // namespace qiv
