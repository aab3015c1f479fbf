#pragma once

#include <array>
#include <deque>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"
#include "ui/animation/BitmapAnimation.h"
#include "ui/richtext/HtmlParser.h"

namespace qiv {

/// One rung of the arena's staircase: a player standing with rank, level and daily award.
class CDialog_TianTiItem final : public Node, public LayoutTarget {
public:
    /// An index into the opponents, or `CUserTournamentManager::kNoSlot` for an empty place.
    void setUserInfo(int slotIndex);
    void clear();

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;

    void OnClickItemBtnCallBack() const;

    Ref<Label> mHeroName;
    Ref<Label> mHeroLevel;
    Ref<Label> mHeroRanking;
    Ref<Label> mHeroReward;
    Ref<Button> mItemBtn;
    Ref<Node> mHeroImage;
    Ref<BitmapAnimation_New> figure_;
    int slot_ = -1;
};

/// The arena: the player's standing, six rivals on a staircase, the wait between fights and the latest battles.
class CDialog_TianTi final : public CDialog {
public:
    CDialog_TianTi() : CDialog(DialogTypeId::TianTi, Modality::Modal) {}
    static Ref<CDialog> createDialog(int, int);

    static constexpr std::size_t kTickerLines = 6;

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void onUpdateSelfinfo();
    void onUpdateUserlist();
    void onUpdateFightTime();
    void OnUpdateTipInfoList();
    void addTipInfoPanel(const std::string& text);
    void CloudMove();

    void OnClickClearCdBtnCallBack();
    void OnClickFlushFightNumCallBack();

    Ref<Node> mRandNode;
    Ref<Node> mFightCountNode;
    Ref<Node> mTipInfo;
    Ref<Label> mWinNum;
    Ref<Label> mNextWarTime;
    /// Names the wait while it runs and says that the next fight may begin once there is none.
    Ref<Label> mNextWarCaption;
    Ref<Node> mClearCdBtn;
    Ref<Button> mLeaveBtn;
    Ref<Button> mHelpTipBtn;
    Ref<ScrollView> mScrollView;
    Ref<Node> mTipNode;

    std::array<Ref<CDialog_TianTiItem>, 6> figures_;
    std::array<Ref<Sprite>, 2> clouds_;
    Ref<AtlasLabel> rank_;
    Ref<AtlasLabel> fightsLeft_;
    std::deque<Ref<HtmlParser>> lines_;
    float used_ = 0;
};

using CDialog_TianTi_Loader = LayoutLoader<CDialog_TianTi>;
using CDialog_TianTiItem_Loader = LayoutLoader<CDialog_TianTiItem>;

}  // namespace qiv
