#pragma once

#include <array>

#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "protocol/Types.h"
#include "ui/CDialog.h"
#include "windows/chat/ChatChannel.h"

namespace qiv {

/// Also the tag of the view's button.
enum class ChatViewIndex { General, Private, System, Guild };

/// The chat window. It is outside the dialog registry: the scene manager keeps it until logout, and gives it every
/// line whether it is on screen or not.
class CDialog_ChatChannel final : public CDialog {
public:
    static Ref<CDialog_ChatChannel> createDialog();

    /// The general view gets every line, and a channel with a view of its own gets it there too. An error line goes
    /// to the shown view alone.
    void AddChatItem(ChatChannelId channel, const std::string& markup);
    void SelectChatChannel(ChatViewIndex view);

private:
    static constexpr std::size_t kViewCount = 4;

    void bind(LayoutBinder& layout) override;
    void onLoaded() override { ChatChannel_Init(); }
    void onEnter() override;

    void ChatChannel_Init();
    void setChatChannelShow(ChatViewIndex view);
    void AddChatItem(ChatViewIndex view, const std::string& markup);
    void onUpdateSelectFriend();

    void send(const std::string& text);
    void whisper(const std::string& text);
    void sendAndKeepTyping();
    void SendChatUseYu();

    std::array<ChatChannel, kViewCount> views_;
    std::array<Ref<Button>, kViewCount> channelButtons_;
    ChatViewIndex shownView_ = ChatViewIndex::General;
    Ref<EditBox> editBox_;

    Ref<Sprite> mSelectChannel;
    Ref<Node> mInputNode;
    Ref<ScrollView> mInputScrollView;
    Ref<Button> mFriendBtn;
    Ref<Sprite> mIcon;
    Ref<Label> mName;
};

using CDialog_ChatChannel_Loader = LayoutLoader<CDialog_ChatChannel>;

}  // namespace qiv
