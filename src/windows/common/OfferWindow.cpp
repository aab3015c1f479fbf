/*
 * Opens an alert with two buttons, whose confirmation swaps one dialog for another.
 */
#include "windows/common/OfferWindow.h"

#include "ui/CDialog.h"
#include "ui/CDialogManager.h"
#include "util/I18N.h"

namespace qiv {

void offerWindow(CDialog& from, const std::string& question, DialogTypeId to, int a) {
    // `to` and `a` are copied, since the answer comes after this function has returned; `from` is
    // held by reference.
    const auto go = [&from, to, a](CAlertDialog& alert) {
        closeAlert(alert);
        from.close();
        CDialogManager::getInstance().toggleDialog(to, a);
    };
    CDialogManager::getInstance().openAlertDialog(from, question, go, closeAlert, AlertMode::ConfirmAndCancel,
                                                  tr("VIPPANEL_VIP_CHARGE_LABEL"), tr("VIPPANEL_VIP_CANCEL_LABEL"),
                                                  true);
}

}  // namespace qiv
