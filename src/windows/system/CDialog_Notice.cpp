/*
 * Requests the notice page on entering and shows it when the note with its text arrives, hiding
 * the loading effect then.
 */
#include "windows/system/CDialog_Notice.h"

#include "network/HttpManager.h"
#include "util/Notes.h"

namespace qiv {

Ref<CDialog> CDialog_Notice::createDialog(int, int) {
    return CDialog_Notice_Loader::load("UIRES/Notice.ccbi");
}

void CDialog_Notice::bind(LayoutBinder& layout) {
    TextPageDialog::bind(layout);
    layout.member("mLoadEffect", mLoadEffect);
}

void CDialog_Notice::onEnter() {
    TextPageDialog::onEnter();
    // Observing comes before the request, so that the answer cannot arrive unheard.
    observe(note::NOTICE_CHANGE, &CDialog_Notice::OnUpdateNotice);
    HttpManager::sharedManager().requestNotice();
}

void CDialog_Notice::OnUpdateNotice(const Payload& page) {
    // The request has failed, and the web client has said so.
    if (page.empty()) return;
    showPage(page.text());
    mLoadEffect->setVisible(false);
}

}  // namespace qiv
