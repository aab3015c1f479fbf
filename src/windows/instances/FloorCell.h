#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/TapCell.h"

namespace qiv {

/// The card of one floor, as the windows of normal and of elite instances show it.
class FloorCell : public TapCell {
public:
    /// Marks the card if the task or else the item that the player is following leads to this floor.
    void markIfTracked(int instanceId, int floor);

protected:
    void bind(LayoutBinder& layout) override;
    void onPressed(bool pressed) override { mSelectEntryBtn->setVisible(pressed); }

    /// False, and the picture stays, when there is none of that monster.
    bool showMonster(int leaderId);
    /// Up to three, centred. Once for each card, since it moves them.
    void showStars(int stars);
    void showLocked();

    /// False, after telling the player why, when no floor can be entered at present.
    static bool mayEnter();

    Ref<Sprite> mBgHua;
    Ref<Label> mFuBenName;
    std::array<Ref<Sprite>, 3> mStar;

private:
    Ref<Sprite> mEntryBtn;
    Ref<Sprite> mSelectEntryBtn;
};

/// Forgets the followed task and item, so that their mark is shown once.
void endFloorTracking();

}  // namespace qiv
