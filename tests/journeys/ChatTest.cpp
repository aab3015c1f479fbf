/*
 * Tests the chat window from both ends: a second player on the development server sends and
 * receives messages while the test types, taps and reads in the client. A line on the screen is a
 * tree of nodes, so textOf flattens it to a string, and linesOf does that for a whole view after
 * switching to it. Chinese text travels in the ANSI encoding and is converted at both ends, while
 * plain ASCII goes as it is. The window must be open before the helpers that type, switch or read
 * are used.
 */
#include "devserver/features/Heroes.h"
#include "model/manager/ChatManager.h"
#include "model/user/CUserFriendManager.h"
#include "model/user/CUserOwn.h"
#include "model/user/HeroPictures.h"
#include "protocol/Broadcasts.h"
#include "protocol/ChatMessages.h"
#include "tests/support/JourneyTest.h"
#include "ui/CPanelManager.h"
#include "ui/UiHooks.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/chat/CDialog_ChatChannel.h"

namespace qiv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum ChatViewIndex;

constexpr const char* kForgedButton = "<btn id=1 name=x type=0>x</btn>";

// Joins the texts depth first, in the order of the children. A label gives its own text and is not
// searched further; a node that is no label and has no children adds nothing.
std::string textOf(const Node& line) {
    std::string text;
    for (const Ref<Node>& child : line.children()) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        text += label ? label->text() : textOf(*child);
    }
    return text;
}

struct Chat : test::JourneyTest {
    void openChat() {
        game->tap("mChatBtn");
        ASSERT_TRUE(game->find("mInputNode"));
    }

    void say(std::string_view text) {
        game->fillIn("mInputNode", text);
        game->tap("OnClickSendBtnCallBack");
    }

    void show(ChatViewIndex view) {
        // The view's number is the index, so the buttons must stand in the order of the enum's
        // values.
        constexpr std::array kButtons{"mGeneralChannelBtn", "mPrivateChatChannelBtn", "mSystemChannelBtn",
                                      "mGuildChannelBtn"};
        game->tap(kButtons[static_cast<int>(view)]);
    }

    /// Shows the view, and reads it.
    std::vector<std::string> linesOf(ChatViewIndex view) {
        show(view);
        std::vector<std::string> lines;
        const auto* list = game->find<ScrollView>(formatText("mScrollView%d", view));
        for (const Ref<Node>& line : list->container().children()) lines.push_back(textOf(*line));
        return lines;
    }

    std::string partnerIcon() { return game->find<Sprite>("mIcon")->frame()->name; }

    bool isMenuOpen() const { return CPanelManager::getInstance().isOpen(PanelSlot::FriendProperty); }

    /// The latest button of that name in the chat window.
    void tapName(std::string_view name) {
        const auto buttons = game->findAll<ExternalEventButton>();
        // Walks backwards, so when bob's name stands on three buttons the one added last is taken.
        const auto found =
            std::find_if(buttons.rbegin(), buttons.rend(), [&](const Node* button) { return textOf(*button) == name; });
        ASSERT_NE(found, buttons.rend());
        game->tap(**found);
    }
};

TEST_F(Chat, TwoPlayersTalkInPublicAndInPrivate) {
    logIn();
    auto bob = otherPlayer("bob");
    bob.send(ChatSendMsgRequest{.text = I18N::Utf8ToAnsi("你好")});
    openChat();
    say("道友 hello");
    EXPECT_EQ(I18N::AnsiToUtf8(bob.last<ChatBroadcast>().text), "道友 hello");
    EXPECT_THAT(game->findAll<EditBox>().back()->text(), IsEmpty());

    // The player's own name opens no menu; bob's, tapped next, shows that names do react.
    tapName("Master Yun");
    EXPECT_FALSE(isMenuOpen());
    tapName("bob");
    game->tapText("Whisper");
    EXPECT_FALSE(isMenuOpen());
    EXPECT_TRUE(game->find("mChatNode1"));
    EXPECT_EQ(partnerIcon(), "ngmenu_friendup.png") << "bob is no friend";
    EXPECT_EQ(game->find<Label>("mName")->text(), "bob");

    // The line feed at the end sends the message without the send button, and it is not part of
    // what bob receives.
    game->fillIn("mInputNode", "悄悄话\n");
    EXPECT_EQ(bob.last<ChatBroadcast>().channel, ChatChannelId::Private);
    EXPECT_EQ(I18N::AnsiToUtf8(bob.last<ChatBroadcast>().text), "悄悄话");
    bob.send(ChatSendMsgRequest{ChatChannelId::Private, account().code, I18N::Utf8ToAnsi("知道了")});
    game->wait(0.1f);

    EXPECT_THAT(linesOf(Private), ElementsAre(AllOf(HasSubstr("bob"), HasSubstr("悄悄话")), HasSubstr("知道了")));
    // The general view collects the private lines too, in the order of their arrival.
    EXPECT_THAT(linesOf(General), ElementsAre("[World]bob: 你好", "[World]Master Yun: 道友 hello", HasSubstr("悄悄话"),
                                              HasSubstr("知道了")));

    // Here the whisper starts from a friend's menu, so the partner's icon is the friend's hero and
    // not the picture that bob, a stranger, got.
    const FriendInfo& friendly = player().friends().friends().begin()->second;
    CPanelManager::getInstance().openFriendPropertyPanel(friendly.userCode, friendly.nickname, FriendPropertyMode::Chat,
                                                         {400, 400}, 0);
    game->step();
    game->tapText("Whisper");
    EXPECT_EQ(partnerIcon(), heroPicture("icon", friendly.iconHeroId));
    EXPECT_EQ(game->find<Label>("mName")->text(), friendly.nickname);
}

TEST_F(Chat, TypedMarkupIsShownLiterally) {
    logIn();
    auto bob = otherPlayer("<p>bob");
    openChat();
    bob.send(ChatSendMsgRequest{.text = kForgedButton});
    say(kForgedButton);
    EXPECT_EQ(bob.last<ChatBroadcast>().text, kForgedButton);
    tapName("<p>bob");
    game->tapText("Whisper");
    say(kForgedButton);

    // Three lines are expected: bob's, the player's public one and the whisper, whose line also
    // carries bob's name with its markup unparsed.
    const auto lines = linesOf(General);
    EXPECT_THAT(lines, AllOf(testing::SizeIs(3), Each(HasSubstr(kForgedButton))));
    EXPECT_THAT(lines.back(), HasSubstr("<p>bob"));
}

TEST_F(Chat, EachViewKeepsAndSendsItsOwnChannel) {
    logIn();
    receive(NoticeBroadcast{.flags = NoticeBroadcast::kShowInChat, .text = "notice"});
    openChat();
    show(Guild);
    say("to the guild");
    // This refusal shows in the guild view but not in the general one, while the error for the
    // missing partner shows in the private and the general view alike.
    receive(ChatSendMsgReply{3});
    show(Private);
    say("to nobody");
    show(System);
    // Text typed in the system view goes out to the world, and the general view comes up to show
    // it.
    say("to the world");
    EXPECT_TRUE(game->find("mChatNode0"));
    // The note carries no text; the phrase is picked up from this shared field, so it must be set
    // before the note is posted.
    ChatManager::sharedManager().selectedPhrase = "a phrase";
    post(note::CHATUSEYU_UPDATE);
    game->wait(0.1f);

    // The lines outlast the window's stay on the screen.
    game->tap("OnClickLeaveBtnCallBack");
    EXPECT_FALSE(game->find("mInputNode"));
    openChat();

    const std::string noPartner = tr("ERROR_CHAT_SEND_MSG5");
    EXPECT_THAT(linesOf(System), ElementsAre(HasSubstr("notice")));
    EXPECT_THAT(linesOf(Guild), ElementsAre("[Guild]Master Yun: to the guild", tr("ERROR_CHAT_SEND_MSG3")));
    EXPECT_THAT(linesOf(Private), ElementsAre(noPartner));
    EXPECT_THAT(linesOf(General), ElementsAre(HasSubstr("notice"), HasSubstr("to the guild"), noPartner,
                                              "[World]Master Yun: to the world", "[World]Master Yun: a phrase"));
}

TEST_F(Chat, LinesFillTheViewFromTheTopAndThenScroll) {
    launch();
    ChatChannel view;
    view.scrollView = make<ScrollView>(Size{400, 300});
    view.node = make<Node>();
    view.node->setContentSize({400, 300});
    int count = 0;
    const auto heightsAfter = [&](int lines) {
        while (count < lines) view.addLine(std::to_string(++count), {});
        std::vector<float> heights;
        for (const Ref<Node>& line : view.scrollView->container().children()) heights.push_back(line->position().y);
        return heights;
    };

    // Lines are 52 apart. Five need 260 of the 300 and hang from the top at 300; six need 312, so
    // the container grows and the first line starts at 312.
    EXPECT_THAT(heightsAfter(5), ElementsAre(300, 248, 196, 144, 92));
    EXPECT_THAT(heightsAfter(6), ElementsAre(312, 260, 208, 156, 104, 52));
    const auto full = heightsAfter(20);
    view.scrollView->scrollToTop();
    // Twenty lines fill 20 * 52 = 1040. The next one pushes out line "1", so the heights stay as
    // they were, and the view that was scrolled to the top goes back to offset zero.
    EXPECT_EQ(heightsAfter(21), full);
    EXPECT_EQ(textOf(*view.scrollView->container().firstChild()), "2");
    EXPECT_EQ(view.scrollView->containerSize().height, 1040);
    EXPECT_EQ(view.scrollView->contentOffset(), Vec2{});
}

TEST_F(Chat, TheLongestLinesWrapAtFullSizeWithoutOverlapAndTheirNamesCanBeTapped) {
    logIn();
    auto bob = otherPlayer("bob");
    // A narrow and a wide letter make the same 200 characters take up very different widths.
    for (const char letter : {'a', 'W'}) bob.send(ChatSendMsgRequest{.text = std::string(200, letter)});
    bob.send(ChatSendMsgRequest{.text = "short"});
    openChat();
    const auto& lines = game->find<ScrollView>("mScrollView0")->container().children();
    ASSERT_GE(lines.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Node& line = *lines[i];
        // A line draws downwards from its origin, and the next one begins where it ends, after a free row that keeps
        // a wrapped line apart from the next as much as a short one.
        const float bottom =
            i + 1 < lines.size() ? lines[i + 1]->worldPosition().y : line.worldPosition().y - ChatChannel::kLineHeight;
        // The last line has no successor to be kept apart from, so its limit is one line height
        // below its origin, with no free row added.
        const float freeRow = i + 1 < lines.size() ? ChatChannel::kLineHeight - ChatChannel::kRowHeight : 0;
        for (const Ref<Node>& piece : line.children()) {
            EXPECT_GE(piece->worldBox().minY(), bottom + freeRow - 4) << textOf(line);
            if (const auto* label = dynamic_cast<const Label*>(piece.get())) {
                // The scale counts as well, because a label with a large font could still be drawn
                // small.
                EXPECT_GE(label->font().size * line.scaleY(), 18) << textOf(line);
            }
        }
    }
    tapName("bob");
    EXPECT_TRUE(isMenuOpen());
}

TEST_F(Chat, AnEmptyViewSaysWhatItWillHoldUntilItsFirstLine) {
    logIn("anna");
    auto bob = otherPlayer("bob");
    openChat();
    show(Guild);
    EXPECT_TRUE(game->sees(tr("CHAT_VIEW_EMPTY3")));
    show(Private);
    EXPECT_TRUE(game->sees(tr("CHAT_VIEW_EMPTY1")));
    bob.send(ChatSendMsgRequest{ChatChannelId::Private, account().code, "psst"});
    game->wait(0.1f);
    EXPECT_FALSE(game->sees(tr("CHAT_VIEW_EMPTY1")));
    EXPECT_THAT(linesOf(Private), ElementsAre(HasSubstr("psst")));
}

TEST_F(Chat, TheFriendsButtonComesWithTheFeature) {
    logIn("anna");
    openChat();
    EXPECT_FALSE(game->find("mFriendBtn"));
    game->tap("OnClickLeaveBtnCallBack");

    // The level is changed on the server and then sent, since the client knows nothing of the
    // change until it receives the hero.
    devserver::mainHero(account()).level = 12;
    devserver::sendHero(account(), devserver::mainHero(account()));
    game->wait(1);
    CPanelManager::getInstance().closeAll();
    uiHooks().openChatWindow();
    EXPECT_TRUE(game->find("mFriendBtn"));
    EXPECT_TRUE(game->find("mIcon"));
    EXPECT_FALSE(game->find("mName")) << "there is no partner to name";
}

TEST_F(Chat, BotsGreetAndAnswer) {
    logIn("veteran", {.livelyBots = true});
    openChat();
    ASSERT_TRUE(game->comesToSee("Welcome, Master Yun!"));
    // The newest name button is taken as the greeter's, which makes that bot the partner of the
    // whisper.
    game->tap(*game->findAll<ExternalEventButton>().back());
    game->tapText("Whisper");
    say("hello");
    EXPECT_TRUE(game->comesToSee("Well met, Master Yun!"));
}

}  // namespace
}  // namespace qiv
