/*
 * Ties the download to the window's time on screen: entering registers it as the delegate and
 * starts the download, and leaving unregisters it. In between, reports move the bar, and success
 * or an error closes the window.
 */
#include "windows/system/CDialog_LevelDownload.h"

#include "services/GameConfiguration.h"
#include "services/Hints.h"
#include "services/ResourcePack.h"
#include "ui/CDialogManager.h"
#include "util/I18N.h"

namespace qiv {

Ref<CDialog> CDialog_LevelDownload::createDialog(int, int) {
    return CDialog_LevelDownload_Loader::load("UIRES/LevelDownload.ccbi");
}

void CDialog_LevelDownload::bind(LayoutBinder& layout) {
    layout.member("mProgressNode", mProgressNode);
    layout.member("mLabel", mLabel);
}

void CDialog_LevelDownload::onLoaded() {
    progress_ = mProgressNode->add<Progress>("progress.png", "progress_bg.png", true);
    progress_->setContentSize(mProgressNode->contentSize());
    // Progress arrives in percent, so the bar runs to 100.
    progress_->setMaxValue(100);
}

void CDialog_LevelDownload::onEnter() {
    CDialog::onEnter();
    // The delegate is set before the download starts, so that the first report already finds it.
    GameConfiguration::sharedConfig().threadMessage().setDelegate(this);
    GameConfiguration::sharedConfig().startDownloadLevel30();
}

void CDialog_LevelDownload::onExit() {
    // The delegate is a plain pointer to this window and must not outlast its stay on screen.
    GameConfiguration::sharedConfig().threadMessage().setDelegate(nullptr);
    CDialog::onExit();
}

void CDialog_LevelDownload::onProgress(int percent, const std::string& text) {
    progress_->setValue(percent);
    mLabel->setText(text);
}

void CDialog_LevelDownload::onSuccess() {
    close();
    GameConfiguration::sharedConfig().setSearchPath();
    showHint("DOWNLOAD_LEVEL_SUCCESS");
}

void CDialog_LevelDownload::onError(int code) {
    // The three listed errors share one box, whose text key is built from the code. Other codes
    // close the window without a message.
    switch (PackError{code}) {
        case PackError::CannotCreateFile:
        case PackError::DownloadFailed:
        case PackError::UnpackFailed:
            // The box outlives this window, so its buttons must not call it.
            CDialogManager::getInstance().openAlertDialog(tr(formatText("ERROR_DOWNLOAD_FILE_%d", code)), closeAlert,
                                                          closeAlert);
    }
    close();
}

}  // namespace qiv
