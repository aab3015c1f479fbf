#pragma once

#include "engine/Label.h"
#include "engine/layout/LayoutLoader.h"
#include "ui/CPanel.h"

namespace qiv {

/// Blocks every touch while the player has to wait.
class CWaitingPanel final : public CPanel {
public:
    CWaitingPanel() {
        // It stands over whatever scene is showing, light or dark, busy or plain: an opaque plate under a text with
        // a dark rim keeps it readable on all of them.
        Ref<Node> plate = buildStyled("frame", "tooltip");
        if (!plate) plate = make<Node>();
        addChild(plate);
        auto* label = plate->add<Label>("Waiting...", Font("Marker Felt", 30));
        label->setOutline(colors::black, 2);
        plate->setContentSize({label->width() + kPadding.width, label->height() + kPadding.height});
        label->setPosition(plate->contentSize().center());
        centerFrame();
    }
    static Ref<CPanel> create() { return make<CWaitingPanel>(); }

private:
    static constexpr Size kPadding{64, 32};
};

}  // namespace qiv
