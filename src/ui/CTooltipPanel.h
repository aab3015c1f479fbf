#pragma once

#include "engine/Label.h"
#include "ui/CPanel.h"

namespace qiv {

/// The tooltip for plain text.
class CTooltipPanel final : public CPopupPanel {
public:
    CTooltipPanel();
    static Ref<CPanel> createPanel() { return make<CTooltipPanel>(); }

    void setTooltip(std::string_view text) { label_->setText(text); }

private:
    Ref<Label> label_;
};

}  // namespace qiv
