/*
 * Lists the elite instances as tabs and the floors of the chosen one as cards. The parts meet in
 * selected_: a tab sets it and sends a request, and the instance notes make onUpdateFloorList
 * build the cards anew from the tables and the player's state. On entry the tabs have to come
 * first, because building them chooses selected_, which the floor list reads. Reset and auto-fight
 * act on the same selection, while a tapped card starts its fight through the player's instance
 * state.
 */
#include "windows/instances/CDialog_EliteInstance.h"

#include <cmath>

#include "configs/ConfigCenter.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTaskManager.h"
#include "network/GameServerChannel.h"
#include "network/requests/InstanceRequests.h"
#include "services/Hints.h"
#include "ui/CDialogManager.h"
#include "ui/HelpButton.h"
#include "util/Format.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr Size kTabSize{200, 48};
constexpr float kTabGap = 10;
constexpr Vec2 kFirstCell{10, 10};
constexpr Vec2 kCellGap{16, 15};

/// The instance that the followed task or item leads to, or 0.
int trackedInstance() {
    CUserOwn& own = player();
    // A followed task takes precedence over a followed item. If its row is missing from the table
    // the answer is 0, and the item is not looked at.
    if (const int taskId = own.tasks().trackedTaskId; taskId > 0) {
        const TASK_INFO* task = tables().task.getTask(taskId);
        return task ? task->targetInstanceId : 0;
    }
    if (const int itemId = own.items().trackedItemId; itemId > 0) {
        const ITEM_INFO* item = tables().item.getItem(itemId);
        return item ? item->getInstanceId(own.group) : 0;
    }
    return 0;
}

/// The tab shows the name without the word that every elite instance's name carries.
std::string tabCaption(const std::string& name) {
    const std::string word = tr("INSTANCE_JINGYINGFUBEN");
    // An empty word would be found at position 0 and cut the name down to nothing, so it counts as
    // not found. Otherwise the text before the word stays: with the word "Elite", "Cave Elite"
    // becomes "Cave ", and the space is kept.
    const std::size_t at = word.empty() ? std::string::npos : name.find(word);
    return at == std::string::npos ? name : name.substr(0, at);
}

}  // namespace

Ref<CDialog> CDialog_EliteInstance::createDialog(int, int) {
    return CDialog_EliteInstance_Loader::load("UIRES/EliteInstance.ccbi");
}

void CDialog_EliteInstance::bind(LayoutBinder& layout) {
    layout.member("mTitleScrollView", mTitleScrollView);
    layout.member("mNameNode", mNameNode);
    layout.member("mEliteScrollView", mEliteScrollView);
    layout.member("mGuajiBtn", mGuajiBtn);
    layout.member("mResetBtn", mResetBtn);
    layout.selector("onClickCloseBtn", [] { CDialogManager::getInstance().closeDialog(DialogTypeId::EliteInstance); });
    layout.selector("OnClickGuaJiCallBack", [this] { OnClickGuaJiCallBack(); });
    layout.selector("OnClickReSetCallBack", [this] { OnClickReSetCallBack(); });
    bindHelpButton(layout, HelpTipId::EliteInstance);
}

void CDialog_EliteInstance::onEnter() {
    CDialog::onEnter();
    EliteFubenTitleListInit();
    onUpdateFloorList();
    onVIPChange();
    NewbieManager& guide = NewbieManager::sharedManager();
    guide.registerUI(GuideUiId::AutoFight, *mGuajiBtn);
    mGuajiBtn->setVisible(guide.isUIOpen(GuideUiId::AutoFight));
    observe(note::INSTANCE_STATE_UPDATE, &CDialog_EliteInstance::onUpdateFloorList);
    observe(note::INSTANCE_FLOOR_STATE_UPDATE, &CDialog_EliteInstance::onUpdateFloorList);
    observe(note::VIP_CHANGE, &CDialog_EliteInstance::onVIPChange);
}

void CDialog_EliteInstance::onExit() {
    // Pairs with registerUI in onEnter, so that the guide does not go on pointing at the button of
    // a closed window.
    NewbieManager::sharedManager().unregisterUI(GuideUiId::AutoFight);
    endFloorTracking();
    CDialog::onExit();
}

void CDialog_EliteInstance::EliteFubenTitleListInit() {
    mTitleScrollView->clearContent();
    tabs_ = make<TabStrip>([this](int id) { OnClickTableCallBack(id); }, kTabSize, kTabGap, Box::Flow::Column);
    // Pressing the shown instance again asks for its floors afresh.
    tabs_->setCallsBackOnSelected(true);
    // Starting from -1 lets the first instance take the selection, and a tracked one further down
    // replaces it. With ids 11, 12 and 13 and 12 tracked, selected_ becomes 11, then 12, and stays
    // there. An empty table leaves -1.
    selected_ = -1;
    const int tracked = trackedInstance();
    for (const INSTANCE_INFO& elite : tables().instance.eliteInstances()) {
        tabs_->addTab(tabCaption(elite.name), elite.id);
        if (selected_ < 0 || elite.id == tracked) selected_ = elite.id;
    }
    tabs_->select(selected_);
    // Each tab is counted with a gap, the last one too: three tabs give (48 + 10) * 3 = 174.
    const float height = (kTabSize.height + kTabGap) * static_cast<float>(tabs_->count());
    const float width = mNameNode->width();
    mTitleScrollView->setContainerSize({width, height});
    tabs_->place(anchor::top, {width / 2, height});
    mTitleScrollView->addContent(tabs_);
    mTitleScrollView->scrollToTop();
    // onEnter draws the floors straight after this from the state at hand; the notes it observes
    // redraw them once that state changes.
    CMessageHandlerCollection::CG_INSTANCE_INFO_Generator(gameChannel(), selected_);
}

// The cards are not touched here: they change when an instance note leads to onUpdateFloorList.
void CDialog_EliteInstance::OnClickTableCallBack(int instanceId) {
    selected_ = instanceId;
    CMessageHandlerCollection::CG_INSTANCE_INFO_Generator(gameChannel(), selected_);
}

void CDialog_EliteInstance::onUpdateFloorList() {
    mEliteScrollView->clearContent();
    const INSTANCE_INFO* instance = tables().instance.getInstance(selected_);
    const auto floors = tables().instanceFloor.getInstanceFloor(selected_);
    // The list has been cleared by now, so an unknown instance or one without floors shows as
    // empty.
    if (!instance || floors.empty()) return;

    CUserInstance& state = player().instances();
    const auto open = std::ranges::count_if(floors, [&](const auto& row) { return row.floor < state.openFloorCount; });
    // Rounds up, so that a row begun counts as a whole one: 7 open floors give (7 + 2) / 3 = 3
    // rows, and none give 0.
    const auto rows = (open + kColumns - 1) / kColumns;
    Vec2 next = kFirstCell;
    for (std::size_t index = 0; index < floors.size(); ++index) {
        const INSTANCEFLOOR_INFO& row = floors[index];
        const auto cell = CDialog_EliteInstance_Panel_Loader::load("UIRES/EliteInstance_Panel.ccbi");
        if (!cell) continue;
        const auto i = static_cast<int>(index);
        cell->setName(formatText("floor%d", i));
        if (row.floor < state.openFloorCount) {
            const UserInstanceFloor& record = state.getFloor(row.floor);
            cell->updateEliteInstancePanel(
                i, record.bestStars, row.name, record.canFight,
                tables().instanceFloor.getInstanceFloorMonsterLeaderId(selected_, row.floor));
        } else {
            cell->updateCLoseEliteInstancePanel(i);
        }
        // Closed floors are marked as well, since a followed task or item may lead to one that is
        // not open yet.
        cell->markIfTracked(selected_, row.floor);

        const Size size = cell->contentSize();
        if (index == 0) {
            // Only the open floors count: closed ones below them lie out of reach of the scrolling.
            const float height = (size.height + kCellGap.y) * static_cast<float>(rows);
            mEliteScrollView->setContainerSize({mEliteScrollView->containerSize().width, height});
            // Rows are placed downwards from the top. With cards 100 high and 3 open rows the
            // content is 345 high, and the rows stand at 230, 115 and 0; a fourth row, of closed
            // floors, falls to -115.
            next.y = height - (size.height + kCellGap.y);
        }
        // By the bottom-left corner, so that the first row stands at the top of the content.
        cell->place(anchor::bottomLeft, next);
        mEliteScrollView->addContent(cell);
        if ((i + 1) % kColumns != 0) {
            next.x += size.width + kCellGap.x;
        } else {
            next = {kFirstCell.x, next.y - (size.height + kCellGap.y)};
        }
    }
    mEliteScrollView->scrollToTop();
}

void CDialog_EliteInstance::onVIPChange() {
    // Goes by what the VIP level grants, not by what is left of it; used-up resets are turned down
    // on the click.
    mResetBtn->setVisible(tables().vip.getCurrentVIP(player().vipLevel).eliteResetCount > 0);
}

void CDialog_EliteInstance::OnClickReSetCallBack() {
    const INSTANCE_INFO* instance = tables().instance.getInstance(selected_);
    if (!instance) return;
    const int allowed = tables().vip.getCurrentVIP(player().vipLevel).eliteResetCount;
    const int used = player().instances().eliteResetsUsed;
    if (used >= allowed) return showHint("INSTANCE_RESET", allowed);
    // The price grows with each reset used: at a resetPrice of 50 the first costs 50 and the third
    // 150. The id is copied into the answer, so changing tabs while the question is open does not
    // redirect the reset.
    confirmThen(tr("INSTANCE_RESETAFFIRM", instance->resetPrice * (used + 1)),
                [id = selected_] { CMessageHandlerCollection::CG_INSTANCE_RESET_ELITE_Generator(gameChannel(), id); });
}

void CDialog_EliteInstance::OnClickGuaJiCallBack() const {
    // Without an elite floor left to fight there is nothing to automate, so a hint takes the place
    // of the auto-fight window.
    if (!player().instances().hasEliteCanFightFloor()) return showHint("ERROR_INSTANCE_AUTOFIGHT_ELITE_NOT_MONSTER");
    CDialogManager::getInstance().openDialog(DialogTypeId::EliteOnhook, selected_, 0);
}

void CDialog_EliteInstance_Panel::updateEliteInstancePanel(int index, int bestStars, const std::string& floorName,
                                                           bool canFight, int monsterLeaderId) {
    floor_ = index;
    showMonster(monsterLeaderId);
    canFight_ = canFight;
    // On a floor that cannot be fought now, the name gives way to the notice.
    mFuBenName->setText(canFight ? floorName : tr("INSTANCE_ELITE_FIGHTED"));
    showStars(bestStars);
}

void CDialog_EliteInstance_Panel::updateCLoseEliteInstancePanel(int index) {
    floor_ = index;
    showLocked();
}

// canFight_ starts as true and the closed variant does not set it, so it cannot tell a closed card
// from an open one. That is why mayEnter is asked first.
void CDialog_EliteInstance_Panel::OnClickEntryFuBenCallBack() const {
    if (!mayEnter()) return;
    if (!canFight_) return showHint("ERROR_INSTANCE_CANNOT_FIGHT");
    player().instances().fightInstance(floor_);
}

}  // namespace qiv
