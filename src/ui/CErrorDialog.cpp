/*
 * Loads the error box from its layout and ties the layout's names to the text, the button and the
 * log-out hook.
 */
#include "ui/CErrorDialog.h"

#include "ui/UiHooks.h"

namespace qiv {

Ref<CErrorDialog> CErrorDialog::createDialog() {
    return CErrorDialog_Loader::load("UIRES/Error_Dialog.ccbi");
}

void CErrorDialog::bind(LayoutBinder& layout) {
    layout.member("mErrorText", mErrorText);
    layout.member("mConfirmBtn", mConfirmBtn);
    layout.selector("onConfirm", [] { uiHooks().logOut(); });
}

}  // namespace qiv
