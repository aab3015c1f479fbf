/*
 * A modal window that is also the receiver of the download's progress, success and error reports.
 */
#pragma once

#include "services/ThreadMessage.h"
#include "ui/CDialog.h"
#include "ui/widgets/Progress.h"

namespace qiv {

/// Downloads and installs the resource pack. Only the download's end closes it.
class CDialog_LevelDownload final : public CDialog, private MessageDelegateProtocol {
public:
    CDialog_LevelDownload() : CDialog(DialogTypeId::LevelDownload, Modality::Modal) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;

    // The three report handlers are reached through MessageDelegateProtocol, which is inherited
    // privately, so other classes cannot treat the window as a delegate.
    void onProgress(int percent, const std::string& text) override;
    void onSuccess() override;
    void onError(int code) override;

    Ref<Node> mProgressNode;
    Ref<Label> mLabel;
    // Built in onLoaded inside mProgressNode rather than bound from the layout, so it must exist
    // before the first report.
    Ref<Progress> progress_;
};

using CDialog_LevelDownload_Loader = LayoutLoader<CDialog_LevelDownload>;

}  // namespace qiv
