#pragma once

#include <array>

#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"

namespace qiv {

/// One meridian point of the window, and the channel that its button names.
struct JingMai_ {
    int channelId = -1;
    bool selected = false;
    Ref<Button> mPointBtn;
    Ref<Sprite> mSelectedJM, mEffect, mUpArrow, mFeng;
    Ref<Label> mGradeNum;
    Ref<Node> mPointNode;

    void update();
    void setSelected(bool selected);
};

/// The player's meridians: each raises one attribute of every hero, bought level by level with Qi.
class CDialog_JingMai final : public CDialog {
public:
    static constexpr int kPointCount = 15;

    CDialog_JingMai() : CDialog(DialogTypeId::JingMai) {}
    static Ref<CDialog> createDialog(int, int);

    void onTouchEnded(const Touch& touch) override;

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;

    void updatePoints();
    void updateCurrency();
    void updateDescription();
    void onClickPoint(Button& sender);
    void upgrade();

    Ref<Sprite> mJmHero;
    Ref<Label> mJingMaiName, mLiLianValue, mJingManInfo, mNeedLiLian;
    Ref<ScrollView> mScrollView;
    Ref<Node> mLine, mDescNode;
    Ref<Button> mUpgradeBtn, mCloseBtn;
    std::array<JingMai_, kPointCount> points_;
    int selected_ = -1;
};

using CDialog_JingMai_Loader = LayoutLoader<CDialog_JingMai>;

}  // namespace qiv
