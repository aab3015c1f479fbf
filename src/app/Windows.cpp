#include "app/Windows.h"

#include "ui/Skin.h"

namespace qiv {

void installWindows() {
    installSkin();
    registerDialogs();
    registerPanels();
}

}  // namespace qiv
