#pragma once

#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"
#include "ui/TabStrip.h"
#include "windows/instances/FloorCell.h"

namespace qiv {

struct INSTANCEFLOOR_INFO;

/// A card of the elite window: a floor with its best stars, which can be won once a day.
class CDialog_EliteInstance_Panel final : public FloorCell {
public:
    void updateEliteInstancePanel(int index, int bestStars, const std::string& floorName, bool canFight,
                                  int monsterLeaderId);
    void updateCLoseEliteInstancePanel(int index);

private:
    void onTap(const Touch&) override { OnClickEntryFuBenCallBack(); }

    void OnClickEntryFuBenCallBack() const;

    int floor_ = 0;
    bool canFight_ = true;
};

/// The elite instances, one tab each, and the floors of the one chosen.
class CDialog_EliteInstance final : public CDialog {
public:
    CDialog_EliteInstance() : CDialog(DialogTypeId::EliteInstance) {}
    static Ref<CDialog> createDialog(int, int);

    /// Cards stand in rows of this many.
    static constexpr int kColumns = 3;

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    void EliteFubenTitleListInit();
    void OnClickTableCallBack(int instanceId);
    void onUpdateFloorList();
    void onVIPChange();
    void OnClickReSetCallBack();
    void OnClickGuaJiCallBack() const;

    Ref<ScrollView> mTitleScrollView;
    Ref<Node> mNameNode;
    Ref<ScrollView> mEliteScrollView;
    Ref<Button> mGuajiBtn;
    Ref<Button> mResetBtn;
    Ref<TabStrip> tabs_;
    int selected_ = -1;
};

using CDialog_EliteInstance_Loader = LayoutLoader<CDialog_EliteInstance>;
using CDialog_EliteInstance_Panel_Loader = LayoutLoader<CDialog_EliteInstance_Panel>;

}  // namespace qiv
