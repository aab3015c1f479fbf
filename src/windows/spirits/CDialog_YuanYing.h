#pragma once

#include <array>
#include <cstdint>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/controls/Button.h"
#include "model/user/CUserSpiritManager.h"
#include "protocol/Types.h"
#include "ui/CDialog.h"
#include "ui/DragAndDrop.h"
#include "windows/common/HeroTabs.h"

namespace qiv {

class BitmapAnimation_New;
struct SpiritNotify;

/// The spirit package beside the spirit slots of one hero. Spirits are dragged between cells and slots, and merged
/// by dropping one onto another; nothing changes here until the server's spirit updates come.
class CDialog_YuanYing final : public CDialog {
public:
    static constexpr int kPackageCells = CUserSpiritManager::kPackageCells;
    static constexpr int kHeroSlots = 8;

    CDialog_YuanYing();
    static Ref<CDialog> createDialog(int, int);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    /// A package cell or a hero slot, and the nodes that show it.
    struct YuanYing_ {
        bool usable = true;
        int index = 0;
        SpiritLocation location = SpiritLocation::Package;
        std::int64_t code = -1;  ///< -1 for no spirit
        Ref<Node> node;          ///< what a drag moves
        Ref<Node> item;
        Ref<Sprite> icon, selectedIcon, lock;
        Ref<Label> name, level;
        Ref<Node> levelPlate;
        Vec2 rest;

        bool holdsSpirit() const { return code > 0; }
        bool isLocked() const { return lock->isVisible(); }
    };

    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;

    void setSpiritInfo(std::int64_t code, YuanYing_& cell);
    void emptyCell(YuanYing_& cell);
    void onContainerCountChange();
    void onUpdateList();
    void onUpdateHeroList();
    void onTabSelected(int heroId);
    void updateHeroSelectState();
    void updatePowerValue();
    void onUpdateSlotLock();
    void onUpdateSpirit(const Payload& payload);
    void onUpdateHeroSpirit(const Payload& payload);

    YuanYing_* cellAt(Vec2 point, bool atRest);
    void SwapSpirit(YuanYing_& from, YuanYing_& to);
    void merge(YuanYing_& from, YuanYing_& to);
    void move(const YuanYing_& from, const YuanYing_& to);
    void LookSpiritInfo(const YuanYing_& cell);
    void fuseAll();
    /// A redraw puts a carried spirit back, and the rest of that touch does nothing.
    void dropCarried();
    int heroFor(const YuanYing_& cell) const;

    Ref<Node> mYYNode, mHeroImage;
    Ref<Label> mYYLiValue;
    std::array<YuanYing_, kPackageCells> package_{};
    std::array<YuanYing_, kHeroSlots> slots_{};
    Ref<BitmapAnimation_New> figure_;

    HeroTabs tabs_;
    DragAndDrop drag_;
    YuanYing_* touched_ = nullptr;
    bool dragging_ = false;
};

using CDialog_YuanYing_Loader = LayoutLoader<CDialog_YuanYing>;

}  // namespace qiv
