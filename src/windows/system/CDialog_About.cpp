/*
 * Loads the about window's layout and fills its page with one translated text.
 */
#include "windows/system/CDialog_About.h"

#include "util/I18N.h"

namespace qiv {

Ref<CDialog> CDialog_About::createDialog(int, int) {
    return CDialog_About_Loader::load("UIRES/About.ccbi");
}

void CDialog_About::onLoaded() {
    showPage(tr("GAME_ABOUT_INFO"));
}

}  // namespace qiv
