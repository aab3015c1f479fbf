#pragma once

#include <span>

#include "engine/Sprite.h"
#include "ui/CPanel.h"

namespace qiv {

/// What the panels shown after a fight share: the buttons that leave the fight scene and that play the fight again.
class BattleResultPanel : public CPanel {
protected:
    /// An override calls this too.
    void bind(LayoutBinder& layout) override;
    /// Goes back to the world; the panel has closed by then.
    virtual void leave();

    static void showTitle(Sprite& title, bool won);
    /// Replaces what `list` shows. A list too long for the node is made smaller.
    static void showRewards(Node& list, std::span<const int> itemIds, std::span<const int> counts);

private:
    void replay();
};

}  // namespace qiv
