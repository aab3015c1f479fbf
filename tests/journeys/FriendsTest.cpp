/*
 * Opens the friends window as a player would and checks its two tabs, the adding and blocking of
 * players, the suggestions and the furnace marks. Some tests push contact lists straight to the
 * client, while others act through the window and then compare it with the relations the server
 * keeps for the account. The helpers put rows and suggestions into screen order first, since the
 * checks depend on that order.
 */
#include "devserver/features/Friends.h"
#include "devserver/features/Heroes.h"
#include "engine/Notifications.h"
#include "engine/controls/ScrollView.h"
#include "model/user/CUserFriendManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/FriendMessages.h"
#include "scene/CSceneManager.h"
#include "tests/support/JourneyTest.h"
#include "ui/CPanel.h"
#include "ui/CPanelManager.h"
#include "ui/UiHooks.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/social/CAddFriendList_Panel.h"
#include "windows/social/CDialog_Friend.h"

namespace qiv {
namespace {

using testing::ElementsAre;

struct Friends : test::JourneyTest {
    static CPanelManager& panels() { return CPanelManager::getInstance(); }

    /// Opens the window by the menu's key, as the player does.
    void openByMenu() {
        // The switch is tapped just when the button is not to be found, because tapping it with
        // the menu already unfolded could fold it away.
        if (!game->find("mRowBtn2")) game->tap("mSwitch");
        game->wait(0.5f);
        game->tap("mRowBtn2");
        game->wait(0.5f);
        ASSERT_TRUE(dialogs().isOpen(DialogTypeId::Friend));
    }

    /// The names of the rows from the top.
    std::vector<std::string> rows() const {
        std::vector<const CDialog_Friend_Panel*> shown;
        for (const auto* row : game->findAll<CDialog_Friend_Panel>()) shown.push_back(row);
        // The order in which nodes are found says nothing about the screen. Since y grows upwards,
        // the greatest y comes first.
        std::ranges::sort(shown, std::greater{}, [](const auto* row) { return row->position().y; });
        std::vector<std::string> names;
        for (const auto* row : shown) names.push_back(row->name());
        return names;
    }

    std::vector<CDialog_HeroItem*> suggestions() const {
        auto items = game->findAll<CDialog_HeroItem>();
        // Ascending y, so unlike rows() this list begins at the bottom: items[0] is the lowest
        // suggestion.
        std::ranges::sort(items, {}, [](const auto* item) { return item->position().y; });
        return items;
    }

    static Protocol_FriendInfo entry(std::int64_t code, std::string name, FriendRelation relation, bool online) {
        return {.userCode = code,
                .nickname = std::move(name),
                .relationType = static_cast<std::uint8_t>(relation),
                .iconHeroId = 1,
                .level = 30,
                .online = online};
    }
};

TEST_F(Friends, EachTabListsItsPlayersOnlineFirstAndOpensTheirMenuInItsMode) {
    logIn();
    // Drops the contacts that came with the login, so that the rows below are exactly those of the
    // push.
    player().friends().clear();
    receive(FriendListPush{
        {entry(7, "Pine", FriendRelation::Friend, false), entry(3, "Quill", FriendRelation::Friend, true),
         entry(5, "Reed", FriendRelation::Friend, true), entry(2, "Sable", FriendRelation::Blacklist, true)}});
    openByMenu();
    // The push has Pine first, but Pine is offline and goes last. The two online friends stand in
    // the order of their codes, 3 before 5, and Sable belongs to the other tab.
    EXPECT_THAT(rows(), ElementsAre("Quill", "Reed", "Pine"));
    const auto* view = game->find<ScrollView>("mScrollView");
    ASSERT_TRUE(view);
    const auto shown = game->findAll<CDialog_Friend_Panel>();
    ASSERT_EQ(shown.size(), 3u);
    // Every row takes its height plus 10, the last one included, so three rows make three full
    // pitches.
    EXPECT_EQ(view->containerSize().height, 3 * (shown[0]->height() + 10));
    for (const auto* row : shown) EXPECT_EQ(row->isOnline(), row->name() != "Pine");

    // A later list reaches the open window: Tansy is a new friend, online.
    const float pitch = shown[0]->height() + 10;
    // The push adds to the list instead of replacing it, which makes four rows. With code 1 Tansy
    // goes ahead of Quill. The pitch was taken beforehand because an update may replace the rows
    // that shown points to.
    receive(FriendListPush{{entry(1, "Tansy", FriendRelation::Friend, true)}});
    EXPECT_EQ(rows().front(), "Tansy");
    EXPECT_EQ(view->containerSize().height, 4 * pitch);

    game->tapText("Reed");
    ASSERT_TRUE(game->waitUntil([] { return panels().isOpen(PanelSlot::FriendProperty); }, 1));
    EXPECT_TRUE(game->sees("Remove Friend"));
    panels().closeAll();

    game->tap("tab1");
    EXPECT_THAT(rows(), ElementsAre("Sable"));
    EXPECT_TRUE(game->find("mAddBlackListBtn"));
    EXPECT_FALSE(game->find("mAddGuanZhuBtn"));
    EXPECT_FALSE(game->find("mFreshDanLuBtn"));
    game->tapText("Sable");
    ASSERT_TRUE(game->waitUntil([] { return panels().isOpen(PanelSlot::FriendProperty); }, 1));
    EXPECT_TRUE(game->sees("Unblock"));
    panels().closeAll();

    // An empty tab has nothing to scroll.
    player().friends().clear();
    // The model was emptied directly, so the notification is posted by hand to make the window lay
    // out its rows again.
    post(note::FRIEND_LIST_UPDATE);
    game->step();
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(view->containerSize().height, 0);
}

TEST_F(Friends, ANameTypedInTheBoxIsBefriendedOrBlockedAndTheFurnacesShowTheirMarks) {
    logIn();
    openByMenu();
    game->fillIn("mInputNode", "Stonefist");
    game->tap("mAddGuanZhuBtn");
    EXPECT_TRUE(game->comesToSee("Stonefist is now your friend."));
    EXPECT_THAT(rows(), testing::Contains("Stonefist"));
    const devserver::Account& stonefist = *server().world().findByName("Stonefist");
    // The message and the row show the client's view; this checks that the server recorded the
    // relation too.
    EXPECT_EQ(account().state<devserver::Contacts>().relations.at(stonefist.code), FriendRelation::Friend);

    // An empty box sends nothing.
    game->tap("mAddGuanZhuBtn");
    game->wait(0.5f);
    // Stonefist is already among the seven, so the press with an empty box added nobody.
    EXPECT_EQ(account().state<devserver::Contacts>().relations.size(), 7u);

    // The friend with the furnaces of the veteran's journeys has a pill brewing and one ready to be taken.
    const auto marks = [this](std::string_view name) {
        // A name without a row gives two false values, just like a row without marks; the pair of
        // true values further down also proves that the row is there.
        for (const auto* row : game->findAll<CDialog_Friend_Panel>()) {
            if (row->name() == name) return row->marks();
        }
        return std::pair(false, false);
    };
    EXPECT_EQ(marks("青云子"), std::pair(false, false));
    // The marks do not come with the list: the same friend has none before this button and both
    // after it.
    game->tap("mFreshDanLuBtn");
    game->wait(0.5f);
    EXPECT_EQ(marks("青云子"), std::pair(true, true));
    EXPECT_EQ(marks("Stonefist"), std::pair(false, false));

    game->tap("tab1");
    game->fillIn("mInputNode", "Stonefist");
    game->tap("mAddBlackListBtn");
    EXPECT_TRUE(game->comesToSee("Stonefist is now on your black list."));
    EXPECT_THAT(rows(), testing::Contains("Stonefist"));
    // Relations are kept by player code, so blocking turns the existing entry from friend to
    // blacklisted instead of adding a second one.
    EXPECT_EQ(account().state<devserver::Contacts>().relations.at(stonefist.code), FriendRelation::Blacklist);
}

TEST_F(Friends, ThreeSuggestionsStandFromTheBottomAndOnlyTheTickedAreBefriended) {
    logIn();
    openByMenu();
    game->tap("OnClickAKeyAddFriendBtnCallBack");
    ASSERT_TRUE(game->waitUntil([this] { return suggestions().size() == 3; }, 2));
    const auto items = suggestions();
    std::vector<float> heights, ys;
    for (const auto* item : items) {
        heights.push_back(item->height());
        ys.push_back(item->position().y);
        EXPECT_TRUE(item->isTicked());
    }
    EXPECT_THAT(heights, ElementsAre(50, 50, 50));
    // Each item is 50 high with a gap of 10, which gives steps of 60 from 85 upwards.
    EXPECT_THAT(ys, ElementsAre(85, 145, 205));
    EXPECT_EQ(game->find("mNode")->height(), 280);

    const auto& relations = account().state<devserver::Contacts>().relations;
    const std::size_t before = relations.size();
    // Counts anew at each call through a reference to the server's live data, whereas the totals
    // from before the tap are copies.
    const auto friends = [&relations] {
        return std::ranges::count(relations, FriendRelation::Friend, [](const auto& entry) { return entry.second; });
    };
    const auto friendsBefore = friends();
    // A tick pressed twice is set again; the one pressed once is left out.
    game->tap(items[0]->choiceButton());
    game->tap(items[0]->choiceButton());
    // The third item is never touched and keeps its initial tick, so two of the three remain
    // chosen, which is the + 2 expected below.
    game->tap(items[1]->choiceButton());
    EXPECT_TRUE(items[0]->isTicked());
    EXPECT_FALSE(items[1]->isTicked());
    game->tap("mAkeyAddBtn");
    game->wait(0.5f);
    EXPECT_FALSE(panels().isOpen(PanelSlot::AddFriendList));
    EXPECT_EQ(relations.size(), before + 2);
    EXPECT_EQ(friends(), friendsBefore + 2) << "befriended, not blocked";
    // The client's own list must have grown along with the server's, without the window being
    // opened again.
    EXPECT_EQ(player().friends().friends().size(), before + 2);
}

TEST_F(Friends, TheFirstOpeningAfterTheFeatureOpensOffersFriendsOnceAndClosingShowsTheChatAgain) {
    logIn();
    uiHooks().openChatWindow();
    game->wait(0.5f);
    game->tap("mFriendBtn");
    game->wait(0.5f);
    ASSERT_TRUE(dialogs().isOpen(DialogTypeId::Friend));
    EXPECT_FALSE(game->find("mFriendBtn")) << "the chat window makes way";
    EXPECT_FALSE(panels().isOpen(PanelSlot::AddFriendList));
    game->tap("OnClickCloseBtn");
    game->wait(0.5f);
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::Friend));
    EXPECT_TRUE(game->find("mFriendBtn"));

    // Sets the flag by hand to stand for the feature having just opened. The opening that follows
    // uses it up, which is why the one after that offers nothing.
    player().friendListAutoOpen = true;
    game->tap("mFriendBtn");
    ASSERT_TRUE(game->waitUntil([] { return panels().isOpen(PanelSlot::AddFriendList); }, 1));
    EXPECT_FALSE(player().friendListAutoOpen);
    panels().closeAll();
    // Closing brings the chat window back, and with it the button that the next tap needs.
    game->tap("OnClickCloseBtn");
    game->wait(0.5f);
    game->tap("mFriendBtn");
    game->wait(0.5f);
    EXPECT_FALSE(panels().isOpen(PanelSlot::AddFriendList));
}

TEST_F(Friends, BeforeTheFurnacesOpenNoTabOffersTheirMarks) {
    logIn("anna");
    devserver::mainHero(account()).level = 12;
    // Changing the level on the server does not reach the client by itself; this sends the changed
    // hero before the window is built.
    devserver::sendHero(account(), devserver::mainHero(account()));
    game->wait(0.5f);
    openByMenu();
    // Each pass looks before it taps: first at the tab shown on opening, then at tab1. The check
    // after the loop covers tab0, reached by the last tap.
    for (const char* tab : {"tab1", "tab0"}) {
        EXPECT_FALSE(game->find("mFreshDanLuBtn"));
        game->tap(tab);
    }
    EXPECT_FALSE(game->find("mFreshDanLuBtn"));
    // Shows that the friends tab really is drawn, so that the missing button is not just the sign
    // of an empty window.
    EXPECT_TRUE(game->find("mAddGuanZhuBtn"));
}

}  // namespace
}  // namespace qiv
