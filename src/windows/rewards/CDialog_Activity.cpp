/*
 * Shows the activity groups as a column of tabs, and the chosen group as a description row
 * followed by its award rows. Loading builds the tabs and fills the rows at once; entering asks
 * the server for the group's values, and the rows are rebuilt when the update note arrives.
 * currentGroup_ ties tabs, requests and rows together. Award rows read the player's values from
 * the model only while being filled, so new values show up only through such a rebuild.
 */
#include "windows/rewards/CDialog_Activity.h"

#include "configs/ConfigCenter.h"
#include "model/user/CUserActivitiesManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/ActivityRequests.h"
#include "services/TimeManager.h"
#include "ui/RowList.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr Size kTabSize{150, 40};
constexpr float kTabGap = 18;
constexpr float kRowX = 16;
constexpr float kRowGap = 10;

const ActivityConfig& groups() {
    return tables().activity;
}

}  // namespace

int CDialog_Activity::getActivityCount() {
    return groups().getActivitySize();
}

void CDialog_Activity::bind(LayoutBinder& layout) {
    layout.member("mNameNode", mNameNode);
    layout.member("mTitleScrollView", mTitleScrollView);
    layout.member("mScrollView", mScrollView);
    layout.selector("OnClickCloseBtn", [this] { close(); });
}

void CDialog_Activity::onLoaded() {
    OnUpdateActivityNameList();
}

void CDialog_Activity::onEnter() {
    CDialog::onEnter();
    // Observing starts before the request is sent, so the answer cannot arrive unheard.
    observe(note::ACTIVITY_LIST_UPDATE, &CDialog_Activity::OnUpdateActivityList);
    // The model holds the values of the group answered last, which need not be this one.
    if (getActivityCount() > 0)
        CMessageHandlerCollection::CG_ACTIVITY_GET_STATE_Generator(gameChannel(), currentGroup_);
}

void CDialog_Activity::OnUpdateActivityNameList() {
    mTitleScrollView->clearContent();
    tabs_ = make<TabStrip>([this](int id) { OnClickTableCallBack(id); }, kTabSize, kTabGap, Box::Flow::Column);
    for (const auto& [id, group] : groups().rows()) {
        // The first group in the table becomes the current one; the test has to come before
        // addTab(), while the strip is still empty.
        if (tabs_->count() == 0) currentGroup_ = id;
        tabs_->addTab(group.tabName, id);
    }
    const float width = mNameNode->width();
    // Counts a gap for every tab, the last included: three tabs give (40 + 18) * 3 = 174. The
    // strip hangs from this height by its top, so the spare gap ends up at the bottom.
    const float height = (kTabSize.height + kTabGap) * static_cast<float>(tabs_->count());
    mTitleScrollView->setContainerSize({width, height});
    tabs_->place(anchor::top, {width / 2, height});
    mTitleScrollView->addContent(tabs_);
    mTitleScrollView->scrollToTop();
    // Fills the rows without waiting for the server, from whatever values the model holds; the
    // answer to the request in onEnter() corrects them.
    OnUpdateActivityList();
}

void CDialog_Activity::OnClickTableCallBack(int groupId) {
    // The rows stay as they are until the server has told the values of the new group.
    currentGroup_ = groupId;
    CMessageHandlerCollection::CG_ACTIVITY_GET_STATE_Generator(gameChannel(), groupId);
}

void CDialog_Activity::OnUpdateActivityList() {
    const ACTIVITYGROUP_INFO* group = groups().getGroupInfo(currentGroup_);
    std::vector<Ref<Node>> rows;
    // For an unknown group the list stays empty, and filling the view with it leaves no rows of
    // the group before.
    if (group) {
        rows.push_back(addActivityDescPanel(currentGroup_));
        for (int i = 0; i < std::ssize(group->activities); ++i) rows.push_back(addActivityAwardPanel(currentGroup_, i));
    }
    fillRows(*mScrollView, std::move(rows), kRowX, kRowGap);
}

Ref<Node> CDialog_Activity::addActivityDescPanel(int group) {
    auto row = LayoutLoader<CDialog_Activity_Desc>::load("UIRES/Activity_Desc.ccbi");
    if (row) row->setActivityItemDescInfo(group);
    return row;
}

Ref<Node> CDialog_Activity::addActivityAwardPanel(int group, int index) {
    auto row = LayoutLoader<CDialog_Activity_Award>::load("UIRES/Activity_Award.ccbi");
    if (row) row->setActivityAwardItemInfo(group, index);
    return row;
}

void CDialog_Activity_Desc::bind(LayoutBinder& layout) {
    layout.member("mTitle", mTitle);
    layout.member("mTime", mTime);
    layout.member("mDesc", mDesc);
}

void CDialog_Activity_Desc::setActivityItemDescInfo(int group) {
    group_ = group;
    const ACTIVITYGROUP_INFO* info = groups().getGroupInfo(group);
    if (!info) return;
    mTitle->setText(info->title);
    mTime->setText(formatText("%s%s-%s", tr("ACTIVIT_TIME_TIPS_INFO"),
                              TimeManager::toDate(info->getStartTime(), DateStyle::DateInWords),
                              TimeManager::toDate(info->getEndTime(), DateStyle::DateInWords)));
    mDesc->setText(info->description);
}

// The button's handler reads sid_ at the moment of the click. It has to, because binding takes
// place while the layout loads, before setActivityAwardItemInfo() gives the row its activity.
void CDialog_Activity_Award::bind(LayoutBinder& layout) {
    layout.member("mCondition", mCondition);
    layout.member("mPastDue", mPastDue);
    layout.member("mRewardDesc", mRewardDesc);
    layout.member("mAwardGoods", mAwardGoods);
    layout.member("mGetBtn", mGetBtn);
    // Whatever the row shows, the server decides.
    layout.selector("OnClickGetBtnCallBack",
                    [this] { CMessageHandlerCollection::CG_ACTIVITY_GET_REWARD_Generator(gameChannel(), sid_); });
}

void CDialog_Activity_Award::setActivityAwardItemInfo(int group, int index) {
    const ACTIVITY_INFO* activity = groups().getActivityInfo(group, index);
    if (!activity) return;
    // Set ahead of the early return for the time state, so the button names this activity to the
    // server whatever the row shows.
    sid_ = ActivityConfig::getSID(group, activity->activityId);
    mCondition->setText(activity->condition);
    if (const ITEM_INFO* item = tables().item.getItem(activity->rewardItemId)) {
        mAwardGoods->setVisible(true);
        mAwardGoods->setPicture(item->getIconName());
        mRewardDesc->setText(formatText("%sX%d", item->name, activity->rewardCount));
    }
    // A time state takes the place of the reward count, and the return leaves the button with the
    // picture it already has.
    if (std::string state = activity->getTimeState(TimeManager::sharedManager().getGameTime()); !state.empty()) {
        return mPastDue->setText(state);
    }
    const int value = player().activities().getActivityStateValue(group, activity->activityId);
    // The value is used as a count: 0 gives the plain button and the general tip, while 2 gives
    // the other picture and a tip with the number 2 in it.
    mGetBtn->setPicture(value < 1 ? "activeget_btnnomal.png" : "activeget_btn.png");
    mPastDue->setText(value < 1 ? tr("ACTIVIT_TIME_GET_TIPS") : tr("ACTIVIT_TIME_GETCOUNT_TIPS", value));
}

}  // namespace qiv
