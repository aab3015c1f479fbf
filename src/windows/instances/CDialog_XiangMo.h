#pragma once

#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"

namespace qiv {

/// The world bosses: when each appears, and a way to the one that is abroad.
class CDialog_XiangMo final : public CDialog {
public:
    CDialog_XiangMo() : CDialog(DialogTypeId::XiangMo) {}
    static Ref<CDialog> createDialog(int, int);

    /// One row for the tip and one for each boss of the table.
    static int getXiangMoItemCurrent();

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;

    void onUpdateXiangMoList();

    Ref<ScrollView> mScrollView;
};

/// The tip above the list, or one boss with its picture, its times and, while it is abroad, a way to it.
class CDialog_XiangMo_Panel final : public Node, public LayoutTarget {
public:
    static Ref<CDialog_XiangMo_Panel> create();

    void setXiangMoItemInfo(int bossId, const std::string& name, const std::vector<std::string>& flushTimes,
                            int heroId);
    void setXiangMoItemInfo1();

    /// The times as the row shows them: each followed by a gap, the third also by a line break; empty ones add nothing.
    static std::string joinFlushTimes(const std::vector<std::string>& flushTimes);

private:
    void bind(LayoutBinder& layout) override;

    void OnClickKillBossBtnCallBack() const;

    Ref<Node> mNode;
    Ref<Button> mKillBossBtn;
    Ref<Sprite> mBg;
    Ref<Sprite> mIcon;
    Ref<Label> mName;
    Ref<Label> mFlushTime;
    Ref<Label> mTimeStr;
    int bossId_ = 0;
};

using CDialog_XiangMo_Loader = LayoutLoader<CDialog_XiangMo>;
using CDialog_XiangMo_Panel_Loader = LayoutLoader<CDialog_XiangMo_Panel>;

}  // namespace qiv
