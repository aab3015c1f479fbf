/*
 * Routes chat lines into four views and sends what the player types or picks. `kViews` ties each
 * view to its button, marker picture and channel, while `shownView_` decides which node is visible
 * and where the next message goes. The send button, the enter key and the phrase picker all end in
 * `send`, which whispers in the private view and otherwise asks the server to send to the view's
 * channel. The whisper's partner is kept in `ChatManager`, and a note makes this window read it
 * again.
 */
#include "windows/chat/CDialog_ChatChannel.h"

#include "model/manager/ChatManager.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserFriendManager.h"
#include "model/user/CUserOwn.h"
#include "model/user/HeroPictures.h"
#include "network/GameServerChannel.h"
#include "network/requests/ChatRequests.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/LineEntry.h"
#include "ui/UiHooks.h"
#include "util/I18N.h"
#include "util/Markup.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// `button` is the name of the button's layout member, and `markerFrame` the picture that
// `mSelectChannel` takes while the view is selected.
struct ViewInfo {
    std::string_view button;
    std::string_view markerFrame;
    ChatChannelId channel;
};

/// By `ChatViewIndex`.
constexpr std::array<ViewInfo, 4> kViews{{
    {"mGeneralChannelBtn", "generalchannel_btn.png", ChatChannelId::World},
    {"mPrivateChatChannelBtn", "privatechatchannel_btn.png", ChatChannelId::Private},
    {"mSystemChannelBtn", "systemchannel_btn.png", ChatChannelId::System},
    {"mGuildChannelBtn", "guild_btn.png", ChatChannelId::Guild},
}};

constexpr std::size_t indexOf(ChatViewIndex view) {
    return static_cast<std::size_t>(view);
}

// A channel without an entry in `kViews` falls back to the general view.
ChatViewIndex viewOf(ChatChannelId channel) {
    const auto found = std::ranges::find(kViews, channel, &ViewInfo::channel);
    return found == kViews.end() ? ChatViewIndex::General : static_cast<ChatViewIndex>(found - kViews.begin());
}

bool hasPartner() {
    // A target code of 0 or below means that no partner is chosen.
    return ChatManager::sharedManager().privateTargetCode > 0;
}

// The text is converted from UTF-8 only here, on its way out; the copy shown in the window keeps
// its encoding. `targetCode` is 0 for everything but a whisper.
void requestSend(ChatChannelId channel, std::int64_t targetCode, const std::string& text) {
    CMessageHandlerCollection::CG_CHAT_SEND_MSG_Generator(gameChannel(), channel, targetCode, I18N::Utf8ToAnsi(text), 0,
                                                          0);
}

/// The server does not echo a private line, so the sender's copy is written here.
std::string whisperMarkup(const std::string& partnerName, const std::string& text) {
    const std::string prefix = formatText("%s<font color=#ff00ff>%s</font>%s", tr("CHAT_MYQIAOQIAO_TOMESAY"),
                                          escapeMarkup(partnerName), tr("CHAT_TIP_SAYSTR"));
    // `prefix` goes in as it is, because it already holds font tags that a second escaping would
    // show as text. The name and the message are escaped, so that a bracket typed by a player
    // stays a character.
    return formatText("%s<font color=%s>%s%s</font>", ChatMessage::getChannelColorName(ChatChannelId::Private),
                      ChatMessage::getChatBodyColor(ChatChannelId::Private), prefix, escapeMarkup(text));
}

void OpenFriendPropertyPanel(int /*type*/, std::int64_t userCode, const std::string& name, Vec2 point) {
    // A tap on the player's own name does nothing.
    if (userCode == player().userCode) return;
    CPanelManager::getInstance().openFriendPropertyPanel(userCode, name, FriendPropertyMode::Chat, point, 0);
}

}  // namespace

Ref<CDialog_ChatChannel> CDialog_ChatChannel::createDialog() {
    return CDialog_ChatChannel_Loader::load("UIRES/ChatChannel.ccbi");
}

void CDialog_ChatChannel::bind(LayoutBinder& layout) {
    // One index serves the table, the arrays and the numbered layout members, from `mChatNode0` to
    // `mChatNode3`. The order of `kViews`, the enum, the layout's numbers and the button tags must
    // therefore stay the same.
    for (int view = 0; view < std::ssize(kViews); ++view) {
        layout.member(kViews[view].button, channelButtons_[view]);
        layout.member(LayoutBinder::numbered("mChatNode%d", view), views_[view].node);
        layout.member(LayoutBinder::numbered("mScrollView%d", view), views_[view].scrollView);
        layout.member(LayoutBinder::numbered("mEmptyHint%d", view), views_[view].emptyHint);
    }
    layout.member("mSelectChannel", mSelectChannel);
    layout.member("mInputNode", mInputNode);
    layout.member("mInputScrollView", mInputScrollView);
    layout.member("mFriendBtn", mFriendBtn);
    layout.member("mIcon", mIcon);
    layout.member("mName", mName);

    layout.selector("OnClickChannelBtnCallBack", [this](Button& sender) {
        // The cast turns a negative tag into a huge number, so this one comparison rejects both
        // ends and lets 0 to 3 pass.
        if (softAssert(static_cast<std::size_t>(sender.tag()) < kViewCount, "a channel button's tag names no view"))
            SelectChatChannel(ChatViewIndex{sender.tag()});
    });
    layout.selector("OnClickSendBtnCallBack", [this] { send(editBox_->text()); });
    layout.selector("OnClickFriendBtnCallBack", [] {
        uiHooks().showChatWindow(false);
        CDialogManager::getInstance().openDialog(DialogTypeId::Friend);
    });
    layout.selector("OnClickLeaveBtnCallBack", [this] { removeFromParent(); });
    layout.selector("OnClickCyyBtnCallBack", [] { CPanelManager::getInstance().openChatUseYu_Panel(); });
}

void CDialog_ChatChannel::ChatChannel_Init() {
    // Only the nodes are switched here; the marker keeps the picture and place from the layout
    // until the first `SelectChatChannel`.
    setChatChannelShow(shownView_);

    editBox_ = addTextEntry(*mInputScrollView, mInputNode->contentSize());
    editBox_->setPlaceholder(tr("CHAT_INPUT_HINT"));
    editBox_->setOnConfirm([this] { sendAndKeepTyping(); });
}

void CDialog_ChatChannel::onEnter() {
    CDialog::onEnter();
    // Has to run before the visibility is set below: it shows the name whenever there is a
    // partner, and the later line narrows that to players whose friends feature is open.
    onUpdateSelectFriend();
    const bool hasFriends = NewbieManager::sharedManager().isUIOpen(GuideUiId::Friends);
    mFriendBtn->setVisible(hasFriends);
    mIcon->setVisible(hasFriends);
    mName->setVisible(hasFriends && hasPartner());

    observe(note::FRIEND_PRIATECHAT_UPDATE, [this] {
        SelectChatChannel(ChatViewIndex::Private);
        onUpdateSelectFriend();
    });
    observe(note::CHATUSEYU_UPDATE, [this] { SendChatUseYu(); });
}

void CDialog_ChatChannel::AddChatItem(ChatChannelId channel, const std::string& markup) {
    // `Error` has no entry in `kViews`, so without this line it would land in the general view
    // alone, even while another view is shown.
    if (channel == ChatChannelId::Error) return AddChatItem(shownView_, markup);
    // A guild line is added here and again below, while a world line maps to the general view and
    // is added only once.
    if (viewOf(channel) != ChatViewIndex::General) AddChatItem(viewOf(channel), markup);
    AddChatItem(ChatViewIndex::General, markup);
}

void CDialog_ChatChannel::AddChatItem(ChatViewIndex view, const std::string& markup) {
    views_[indexOf(view)].addLine(markup, OpenFriendPropertyPanel);
}

void CDialog_ChatChannel::SelectChatChannel(ChatViewIndex view) {
    shownView_ = view;
    setChatChannelShow(view);
    mSelectChannel->setPicture(kViews[indexOf(view)].markerFrame);
    mSelectChannel->setPosition(channelButtons_[indexOf(view)]->position());
}

void CDialog_ChatChannel::setChatChannelShow(ChatViewIndex view) {
    for (std::size_t index = 0; index < kViewCount; ++index) views_[index].node->setVisible(index == indexOf(view));
}

void CDialog_ChatChannel::onUpdateSelectFriend() {
    const ChatManager& chat = ChatManager::sharedManager();
    // The partner need not be in the friend list. Then the default picture is shown, while the
    // name still comes from `ChatManager`.
    const FriendInfo* listed = hasPartner() ? player().friends().getFriend(chat.privateTargetCode) : nullptr;
    mIcon->setPicture(listed ? heroPicture("icon", listed->iconHeroId) : "ngmenu_friendup.png");
    mName->setText(chat.privateTargetName);
    mName->setVisible(hasPartner());
}

// From the system view a message goes out to the world channel, because selecting the general view
// changes `shownView_` before the branch below reads it.
void CDialog_ChatChannel::send(const std::string& text) {
    // Only the server speaks in the system channel.
    if (shownView_ == ChatViewIndex::System) SelectChatChannel(ChatViewIndex::General);

    if (shownView_ == ChatViewIndex::Private) {
        whisper(text);
    } else {
        requestSend(kViews[indexOf(shownView_)].channel, 0, text);
    }
    // Cleared last, since `text` may refer to the box's own string.
    editBox_->setText("");
}

void CDialog_ChatChannel::whisper(const std::string& text) {
    // Without a partner nothing is sent; a red line written locally tells the player so.
    if (!hasPartner()) {
        return AddChatItem(ChatChannelId::Private,
                           formatText("<font color=#ff0000>%s</font>", tr("ERROR_CHAT_SEND_MSG5")));
    }
    const ChatManager& chat = ChatManager::sharedManager();
    AddChatItem(ChatChannelId::Private, whisperMarkup(chat.privateTargetName, text));
    requestSend(ChatChannelId::Private, chat.privateTargetCode, text);
}

/// The enter key. In an empty box it only ends the editing.
void CDialog_ChatChannel::sendAndKeepTyping() {
    if (editBox_->text().empty()) return;
    send(editBox_->text());
    // Starts the editing again, so that the next line can be typed without another tap on the box.
    editBox_->beginEditing();
}

// A picked phrase follows the same rules as typed text: the shown view decides who receives it.
void CDialog_ChatChannel::SendChatUseYu() {
    send(ChatManager::sharedManager().selectedPhrase);
}

}  // namespace qiv
