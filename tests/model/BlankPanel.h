#pragma once

#include "ui/CPanel.h"

namespace qiv {

/// Fills a panel slot, so that a test can see what the model opens it with.
struct BlankPanel : CPanel {
    static Ref<CPanel> createPanel() { return make<BlankPanel>(); }
};

}  // namespace qiv
