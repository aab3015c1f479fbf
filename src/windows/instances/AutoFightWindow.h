#pragma once

#include <vector>

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "model/user/CUserInstance.h"
#include "ui/CDialog.h"
#include "ui/widgets/Progress.h"

namespace qiv {

/// One finished automatic fight: its number, the experience and what dropped.
class CDialog_SweepReward_Panel final : public Node, public LayoutTarget {
public:
    void setSweepRewardInfo(int index, const std::string& experienceText, const std::string& dropText);

private:
    void bind(LayoutBinder& layout) override;

    Ref<Label> mTurn;
    Ref<Label> mGetExp;
    Ref<Node> mDropReward;
};

/// Automatic fighting, a fight every ten seconds that goes on while the window is closed. One floor a chosen number of
/// times, or, for an elite instance, every floor that can still be won today once.
class AutoFightWindow : public CDialog {
public:
    enum class Policy { Floor, Elite };

    /// While the run goes on, the Stop and fast-finish buttons stay in reach: no offer opens over them.
    bool isRunningTask() const override;

protected:
    AutoFightWindow(DialogTypeId type, Policy policy) : CDialog(type), policy_(policy) {}

    /// Shows the run under way, or else the floor or instance that the window was opened for.
    void setUp(int instanceId, int floor);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void onStateUpdate();
    void onFightResultArrive();
    void onUpdateTime();
    void updateCountString();
    void addSweepRewardItem(int index, const AutoFightResult& result);
    void showNames(const std::string& title, const std::string& names);
    /// The floor that the next fight of the run is on.
    int nextFloor() const;

    void changeCount(int by);
    void OnClickMaxOnHookCountBtnCallBack();
    void OnClickStartBtnCallBack();
    void onConfirmStartFight();
    void OnClickFastFinshBtnCallBack();
    void onConfirmFastComplete() const;

    const Policy policy_;
    int instanceId_ = 0;
    int floor_ = 0;
    std::vector<int> floors_;  ///< Those of an elite run.
    int count_ = 1;

    Ref<Label> mName;
    Ref<ScrollView> mNameScrollView;
    Ref<ScrollView> mScrollView;
    Ref<Node> mOnhook;
    Ref<Node> mOnhooking;
    Ref<Node> mTimeNode;
    Ref<Label> mOnHookCountStr;
    Ref<Label> mLostStr;
    Ref<Label> mSurplusCount;
    Ref<Button> mStartBtn;
    Ref<Button> mFastFinshBtn;
    Ref<Button> mStopOnHookBtn;
    Ref<Progress> bar_;
    Ref<Label> names_;
    std::vector<Ref<Node>> rows_;
};

/// Fights one won floor again, a chosen number of times.
class CDialog_FuBen_Onhook final : public AutoFightWindow {
public:
    CDialog_FuBen_Onhook() : AutoFightWindow(DialogTypeId::FuBenOnhook, Policy::Floor) {}
    static Ref<CDialog> createDialog(int instanceId, int floor);

    void setFuBenOnhookFloor(int instanceId, int floor) { setUp(instanceId, floor); }
};

/// Fights every elite floor that can still be won today, once each.
class CDialog_JYFuBen_Onhook final : public AutoFightWindow {
public:
    CDialog_JYFuBen_Onhook() : AutoFightWindow(DialogTypeId::EliteOnhook, Policy::Elite) {}
    static Ref<CDialog> createDialog(int instanceId, int);

    void setFuBenOnhook(int instanceId) { setUp(instanceId, 0); }
};

using CDialog_SweepReward_Panel_Loader = LayoutLoader<CDialog_SweepReward_Panel>;

}  // namespace qiv
