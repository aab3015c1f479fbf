#pragma once

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"
#include "ui/TabStrip.h"

namespace qiv {

/// The activities, one tab for each group: the group's description and a row for each of its activities, with the
/// reward, the condition, what can be collected and a button that asks the server for it.
class CDialog_Activity final : public CDialog {
public:
    CDialog_Activity() : CDialog(DialogTypeId::Activity) {}
    static Ref<CDialog> createDialog(int, int) { return LayoutLoader<CDialog_Activity>::load("UIRES/Activity.ccbi"); }

    /// The number of groups of the table.
    static int getActivityCount();
    int currentGroup() const { return currentGroup_; }

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void OnUpdateActivityNameList();
    void OnUpdateActivityList();
    void OnClickTableCallBack(int groupId);
    Ref<Node> addActivityDescPanel(int group);
    Ref<Node> addActivityAwardPanel(int group, int index);

    Ref<Node> mNameNode;
    Ref<ScrollView> mTitleScrollView, mScrollView;
    Ref<TabStrip> tabs_;
    int currentGroup_ = 0;
};

/// The description row of a group: its title, its dates and what it is about.
class CDialog_Activity_Desc final : public Node, public LayoutTarget {
public:
    void setActivityItemDescInfo(int group);

private:
    void bind(LayoutBinder& layout) override;

    Ref<Label> mTitle, mTime, mDesc;
    int group_ = 0;
};

/// The row of one activity: its reward, its condition, what can be collected and the button that asks for it.
class CDialog_Activity_Award final : public Node, public LayoutTarget {
public:
    void setActivityAwardItemInfo(int group, int index);
    int sid() const { return sid_; }

private:
    void bind(LayoutBinder& layout) override;

    Ref<Label> mCondition, mPastDue, mRewardDesc;
    Ref<Sprite> mAwardGoods;
    Ref<Button> mGetBtn;
    int sid_ = 0;
};

}  // namespace qiv
