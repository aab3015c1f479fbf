#pragma once

#include <string_view>

#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"

namespace qiv {

/// A window that holds one scrolling page of rich text.
class TextPageDialog : public CDialog {
protected:
    using CDialog::CDialog;

    void bind(LayoutBinder& layout) override;
    /// Replaces the page, and shows its first line.
    void showPage(std::string_view markup);

private:
    Ref<ScrollView> mScrollView;
};

}  // namespace qiv
