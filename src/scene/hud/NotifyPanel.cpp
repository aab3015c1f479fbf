/*
 * Takes waiting notices out of ChatManager, shows an icon for each that has a picture, and opens
 * the matching alert when an icon is tapped. The icons live among the panel's children, and each
 * change to them ends in updateButtonPosition, which centres the row again and decides on the
 * clear-all button. Rewards and requests are answered from the notice's parsed command, which the
 * alert's callbacks carry with them.
 */
#include "scene/hud/NotifyPanel.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "model/manager/ChatManager.h"
#include "model/manager/GuildManager.h"
#include "model/user/CUserActivitiesManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/ChatRequests.h"
#include "network/requests/EscortRequests.h"
#include "network/requests/FriendRequests.h"
#include "network/requests/GuildRequests.h"
#include "network/requests/SocialRequests.h"
#include "ui/CAlertDialog.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

using namespace CMessageHandlerCollection;
using enum PopupCommand::Action;

constexpr Size kSize{800, 100};
constexpr float kHeightOnScreen = 240;
constexpr float kIconY = 70;
constexpr float kIconPitch = 70;
constexpr float kIconGap = 10;
/// Up to this many notices are as quickly read as cleared.
constexpr int kFewNotices = 2;

void claimReward(const PopupCommand& command) {
    if (command.action == ClaimReward) CG_CHAT_GET_REWARD_Generator(gameChannel(), command.number(), false);
    if (command.action == ClaimDayReward) player().activities().requestGetDayReward(static_cast<int>(command.number()));
}

// The guild replies go by the number in the command, the others by its argument as it stands. An
// action not listed here sends nothing.
void acceptRequest(const PopupCommand& command) {
    switch (command.action) {
        case FollowBack:
            CG_FRIEND_ADD_Generator(gameChannel(), command.argument, true);
            break;
        case GuardEscort:
            CG_ESCORT_REPLY_INVITE_Generator(gameChannel(), command.argument, true);
            break;
        case JoinGuild:
            GuildManager::sharedManager().requestReplyInvites(command.number(), true);
            break;
        case AdmitApplicant:
            CG_GUILD_REPLY_APPLY_Generator(gameChannel(), command.number(), true);
            break;
        case AcceptProposal:
            CG_REPLY_MARRY_Generator(gameChannel(), command.argument, true);
            break;
        default:
            break;
    }
}

/// Only an escort waits for a "no".
void refuse(const PopupCommand& command) {
    if (command.action == GuardEscort) CG_ESCORT_REPLY_INVITE_Generator(gameChannel(), command.argument, false);
}

/// An alert callback that hands the notice's command to `act`, and closes the box.
AlertCallback answering(const PopupNotifyMessage& notice, void (*act)(const PopupCommand&)) {
    // The command is parsed now and held by the callback, because the icon that owns the notice is
    // removed right after the alert is opened. If parsing gives nothing, no reply is sent but the
    // box still closes.
    return [command = PopupCommand::parse(notice.command), act](CAlertDialog& alert) {
        if (command) act(*command);
        closeAlert(alert);
    };
}

void openNotice(const PopupNotifyMessage& notice) {
    CDialogManager& dialogs = CDialogManager::getInstance();
    switch (notice.kind) {
        case PopupKind::Notice:
            return dialogs.openAlertDialog(notice.text, closeAlert, closeAlert, AlertMode::ConfirmOnly);
        case PopupKind::Reward:
            return dialogs.openAlertDialog(notice.text, answering(notice, claimReward), answering(notice, refuse));
        case PopupKind::Request:
            return dialogs.openAlertDialog(notice.text, answering(notice, acceptRequest), answering(notice, refuse));
    }
}

bool isClearable(const PopupIcon* icon) {
    // A reward is held back from clearing, so an unclaimed one stays until its icon is tapped. A
    // request that is cleared goes without a reply being sent.
    return icon->notice().kind != PopupKind::Reward;
}

}  // namespace

NotifyPanel::NotifyPanel() : clearAll_(makeStyled<Button>("button", "small")) {
    frameCache().addSheet("UIRES/ccbResources/popup_notify.plist");
    setContentSize(kSize);
    place(anchor::center, director().visibleOrigin() + Vec2(director().visibleSize().width / 2, kHeightOnScreen));

    clearAll_->setPicture("popup_removeall_up.png");
    clearAll_->setPicture("popup_removeall_down.png", ButtonState::Highlighted);
    clearAll_->setTitle(tr("POPUP_CLEAR_ALL"));
    clearAll_->setContentSize({130, 38});
    clearAll_->setPosition({kSize.width / 2, 16});
    clearAll_->setTrigger(ButtonTrigger::TouchDown);
    clearAll_->setAction([this](Button&) { onClickClearAllCallBack(); });
    clearAll_->setVisible(false);
    addChild(clearAll_);
}

void NotifyPanel::onEnter() {
    Node::onEnter();
    // Fetches the notices that came before this panel was in the scene; the note brings later
    // ones.
    onUpdatePanel();
    observe(note::NEW_POPUPNOTIFY, &NotifyPanel::onUpdatePanel);
}

void NotifyPanel::onUpdatePanel() {
    while (auto notice = ChatManager::sharedManager().popPopupNotify()) addButton(std::move(*notice));
    updateButtonPosition();
}

void NotifyPanel::addButton(PopupNotifyMessage notice) {
    const auto icon = PopupIcon::createWithTypeAndName(std::move(notice));
    // A notice without a picture ends here: it has already been popped, so it is dropped.
    if (!icon) return;
    icon->setCallback([this](PopupIcon& tapped) { iconClickCallback(tapped); });
    addChild(icon);
}

// A list of its own lets callers remove icons while looping, without disturbing a walk over
// children().
std::vector<PopupIcon*> NotifyPanel::icons() const {
    std::vector<PopupIcon*> icons;
    for (const Ref<Node>& child : children()) {
        if (auto* icon = dynamic_cast<PopupIcon*>(child.get())) icons.push_back(icon);
    }
    return icons;
}

// With three icons there are four children, so the row counts as 4 * 70 - 10 = 270 wide and starts
// at (800 - 270) / 2 = 265; the icons stand at 265, 335 and 405.
void NotifyPanel::updateButtonPosition() {
    // The clear-all button counts as a place in the row, though it lies below.
    float x = (width() - (kIconPitch * static_cast<float>(children().size()) - kIconGap)) / 2;
    for (PopupIcon* icon : icons()) {
        icon->setPosition({x, kIconY});
        x += kIconPitch;
    }
    // Rewards are not counted: two requests and five rewards keep the button hidden, and a third
    // request brings it up.
    clearAll_->setVisible(std::ranges::count_if(icons(), isClearable) > kFewNotices);
}

void NotifyPanel::onClickClearAllCallBack() {
    for (PopupIcon* icon : icons()) {
        if (isClearable(icon)) icon->removeFromParent();
    }
    updateButtonPosition();
}

void NotifyPanel::iconClickCallback(PopupIcon& icon) {
    // The notice belongs to the icon, so it is read before the icon is removed.
    openNotice(icon.notice());
    icon.removeFromParent();
    updateButtonPosition();
}

}  // namespace qiv
