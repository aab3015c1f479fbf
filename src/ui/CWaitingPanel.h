#pragma once

#include "engine/Label.h"
#include "ui/CPanel.h"

namespace qiv {

/// Blocks every touch while the player has to wait.
class CWaitingPanel final : public CPanel {
public:
    CWaitingPanel() {
        // It stands over whatever scene is showing, so a dark rim keeps it readable on light ground.
        add<Label>("Waiting...", Font("Marker Felt", 30))->setOutline(colors::black, 2);
        centerFrame();
    }
    static Ref<CPanel> create() { return make<CWaitingPanel>(); }
};

}  // namespace qiv
