#pragma once

#include <cstdint>
#include <optional>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "protocol/Types.h"
#include "ui/TapCell.h"

namespace qiv {

struct CUserYuanying;

/// The colour of a spirit's name and level, by the quality of its kind; none beyond the known qualities.
std::optional<Color> spiritQualityColour(int quality);

/// Sizes the dark plate behind a spirit's level to the figure: the level wears its spirit's colour over the spirit's
/// own icon, and would be lost on it without one.
void fitLevelPlate(Node& plate, Label& level);

/// Asks whether to buy every locked cell of the spirit package up to and including `index`, and buys them; the
/// question goes when `owner` leaves the scene.
void offerSpiritCells(Node& owner, int index);

/// One spirit of a container: its icon, name and level, or nothing, or a lock. A tap shows the spirit's tooltip, and
/// a tap on a locked cell of the package offers to buy cells. Its owner places it and says what it shows.
class CYuanYing_Panel final : public TapCell {
public:
    /// Empty and not usable, which shows the lock. Null without the layout.
    static Ref<CYuanYing_Panel> createPanel(SpiritLocation location, int index);

    void setContainerType(SpiritLocation location, int index);
    /// A code of 0 or below, or one that names no spirit, leaves the cell empty and usable. With `playGetAnimation`
    /// the window behind learns that the spirit's station may be shown now.
    void setSpiritInfo(std::int64_t code, bool playGetAnimation, bool otherPlayer = false);
    /// Null empties the cell.
    void updateSpirit(const CUserYuanying* spirit);
    void setActivateItem(bool usable);
    /// With `makeUsable` the lock goes too.
    void clear(bool makeUsable);
    void playGetAni();

    std::int64_t code() const { return code_; }
    bool isUsable() const { return usable_; }

private:
    void bind(LayoutBinder& layout) override;
    void onTap(const Touch& touch) override;

    Ref<Sprite> mBg, mIcon, mLock;
    Ref<Label> mName, mLevel;
    Ref<Node> mLevelPlate;

    std::int64_t code_ = 0;
    SpiritLocation location_ = SpiritLocation::None;
    int index_ = 0;
    bool usable_ = false;
    bool otherPlayer_ = false;
};

using CYuanYing_Panel_Loader = LayoutLoader<CYuanYing_Panel>;

}  // namespace qiv
