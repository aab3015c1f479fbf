#pragma once

#include "engine/Label.h"
#include "ui/CPanel.h"

namespace qiv {

/// Blocks every touch while the player has to wait.
class CWaitingPanel final : public CPanel {
public:
    CWaitingPanel() {
        add<Label>("Waiting...", Font("Marker Felt", 30));
        centerFrame();
    }
    static Ref<CPanel> create() { return make<CWaitingPanel>(); }
};

}  // namespace qiv
