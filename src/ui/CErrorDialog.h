/*
 * A layout-built message box whose text can be set and read back, and whose button only calls the
 * log-out hook.
 */
#pragma once

#include "engine/controls/Button.h"
#include "ui/WindowLayer.h"

namespace qiv {

/// Tells of a lost connection; its one button logs out.
class CErrorDialog final : public WindowLayer {
public:
    CErrorDialog() : WindowLayer(touchPriority::kErrorBox, touchPriority::kErrorBoxControl) {}
    static Ref<CErrorDialog> createDialog();

    // Writes through mErrorText without a check, so the layout must have been bound first.
    void setErrorMessage(std::string_view text) { mErrorText->setText(text); }
    const std::string& message() const { return mErrorText->text(); }

private:
    void bind(LayoutBinder& layout) override;

    Ref<Label> mErrorText;
    Ref<Button> mConfirmBtn;
};

using CErrorDialog_Loader = LayoutLoader<CErrorDialog>;

}  // namespace qiv
