/*
 * Tests the menu that opens on another player: which actions it offers and what each of them does.
 * Tests mostly open it straight through the panel manager with a mode of their choosing, then tap
 * an action by its title and compare the client's model with the server's state. The mode is given
 * by the test and not worked out from the real relation, so a test can offer an action that the
 * server will then refuse.
 */
#include <fmt/ranges.h>

#include "devserver/features/Friends.h"
#include "devserver/features/Guilds.h"
#include "engine/controls/Button.h"
#include "model/actors/ScenePlayer.h"
#include "model/manager/FlowerManager.h"
#include "model/manager/GuildManager.h"
#include "model/user/CUserAlchemyManager.h"
#include "model/user/CUserFriendManager.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserManager.h"
#include "model/user/CUserOwn.h"
#include "tests/support/JourneyTest.h"
#include "ui/CDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanel.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"

namespace qiv {
namespace {

using Mode = FriendPropertyMode;

struct PlayerMenu : test::JourneyTest {
    // The name must belong to an account in the world, as the result is dereferenced at once. It
    // is converted from UTF-8 to the form in which the server keeps names.
    devserver::Account& bot(std::string_view name) { return *server().world().findByName(I18N::Utf8ToAnsi(name)); }

    void open(const std::string& name, Mode mode, Vec2 at = {400, 600}) {
        CPanelManager::getInstance().openFriendPropertyPanel(bot(name).code, name, mode, at, 1);
        // One frame is played so that the menu is laid out before its buttons are looked for or
        // tapped.
        game->step();
    }

    void choose(const std::string& name, Mode mode, std::string_view action) {
        open(name, mode);
        game->tapText(action);
    }

    bool isOpen() const { return CPanelManager::getInstance().isOpen(PanelSlot::FriendProperty); }
    Rect body() const {
        return CPanelManager::getInstance().getPanel<CPanel>(PanelSlot::FriendProperty)->frame()->worldBox();
    }

    /// The titles after the two that every menu has. The buttons must follow each other, and fill the body.
    std::string offers() {
        std::vector<std::string> titles;
        // The buttons are numbered from 0 without gaps, and the first number that is missing ends
        // the list. The count of titles so far is therefore also the number of the button being
        // read.
        while (auto* button = game->find<Button>(formatText("mFriendPropertyBtn%d", titles.size()))) {
            // The top of button n lies 64 + 60 * n below the top of the body, so the third stands
            // 184 below it. A gap left by an action that is not offered would show here.
            EXPECT_EQ(body().maxY() - button->worldBox().maxY(), 64 + 60 * titles.size());
            titles.push_back(button->title());
        }
        // The body grows by 60 for each button: two buttons make it 196 high, and six make it 436.
        EXPECT_EQ(body().size.height, 76 + 60 * titles.size());
        EXPECT_THAT(std::vector(titles.begin(), titles.begin() + 2), testing::ElementsAre("View Heroes", "Whisper"));
        return fmt::to_string(fmt::join(titles.begin() + 2, titles.end(), ", "));
    }
};

TEST_F(PlayerMenu, EachModeOffersItsActionsEvenWhenRefilled) {
    logIn();
    const std::pair<Mode, const char*> kCases[] = {
        {Mode::GuildPeer, ""},
        {Mode::Chat, "Add Friend, Blacklist, Invite to Guild, Give Flowers"},
        {Mode::ArenaRanking, "Add Friend, Blacklist, Invite to Guild, Give Flowers"},
        {Mode::Map, "Add Friend, Invite to Guild, Give Flowers"},
        {Mode::Friend, "Blacklist, Remove Friend, Visit Furnaces, Give Flowers, Invite to Guild"},
        {Mode::Blacklist, "Add Friend, Unblock, Visit Furnaces, Give Flowers, Invite to Guild"},
        {Mode::ArenaOpponent, "Add Friend, Unblock, Invite to Guild, Challenge"},
        {Mode::LeaderOnMember, "Make Leader, Promote, Expel"},
        {Mode::LeaderOnViceLeader, "Make Leader, Demote, Expel"},
        {Mode::ViceLeaderOnMember, "Expel"},
        {Mode::Partner, "Give Flowers"},
        {Mode::Ranking, "Add Friend"},
    };
    for (const auto& [mode, expected] : kCases) {
        // The menu is not closed between the modes, so it is refilled in place. The point asked
        // for lies near the lower right corner, where the menu would run off the screen; it has to
        // be pushed back to the edges at 1024 and 0.
        open("Willow", mode, {1000, 10});
        EXPECT_EQ(offers(), expected);
        EXPECT_EQ(body().maxX(), 1024);
        EXPECT_EQ(body().minY(), 0);
    }

    // A plain member may not invite, so that action drops out of the map's menu. Red Reed is
    // already a friend, which turns adding into removing.
    GuildManager::sharedManager().myJob = GuildJob::Member;
    open("Red Reed", Mode::Map);
    EXPECT_EQ(offers(), "Remove Friend, Give Flowers");

    // World coordinates grow upwards: this point is inside the body, 20 under its top edge, and
    // must not close the menu. The next one lies 20 below the body and does.
    game->tap(Vec2{body().center().x, body().maxY() - 20});
    EXPECT_TRUE(isOpen());
    game->tap(Vec2{body().center().x, body().minY() - 20});
    EXPECT_FALSE(isOpen());
}

TEST_F(PlayerMenu, AFigureOnTheMapCanBeWhisperedTo) {
    logIn();
    const CUser* willow = CUserManager::getInstance().findUser(bot("Willow").code);
    ASSERT_TRUE(willow && willow->scenePlayer);
    // The figure is tapped 60 above its own position, and the menu comes up by way of the map
    // rather than through the panel manager.
    game->tap(willow->scenePlayer->worldPosition() + Vec2{0, 60});
    game->tapText("Whisper");
    ASSERT_TRUE(game->find("mChatNode1"));
    // The line break at the end sends the message; no button is tapped for it.
    game->fillIn("mInputNode", "hello\n");
    EXPECT_TRUE(game->comesToSee("Well met"));
}

TEST_F(PlayerMenu, LockedFeaturesAreLeftOut) {
    logIn("anna");
    // Set to leader so that a missing rank cannot be the reason for the empty menus. Only View
    // Heroes and Whisper, which offers() strips, are left to this account.
    GuildManager::sharedManager().myJob = GuildJob::Leader;
    for (const Mode mode : {Mode::Friend, Mode::ArenaOpponent, Mode::LeaderOnMember}) {
        open("Willow", mode);
        EXPECT_EQ(offers(), "");
    }
}

TEST_F(PlayerMenu, FriendsAreAddedBlacklistedAndRemoved) {
    logIn();
    // A reference to the server's own record, so the check at the end sees what the requests have
    // changed by then.
    const auto& relations = account().state<devserver::Contacts>().relations;
    choose("月下客", Mode::Chat, "Add Friend");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(player().friends().getTypeByName("月下客"), FriendRelation::Friend);
    choose("月下客", Mode::Chat, "Add Friend");
    EXPECT_TRUE(shows("ERROR_FRIENDS_ADD2"));

    choose("月下客", Mode::Friend, "Blacklist");
    EXPECT_EQ(player().friends().getTypeByName("月下客"), FriendRelation::Blacklist);
    choose("月下客", Mode::Blacklist, "Unblock");
    EXPECT_EQ(player().friends().getTypeByName("月下客"), FriendRelation::None);
    EXPECT_FALSE(relations.contains(bot("月下客").code));
}

TEST_F(PlayerMenu, TheLeaderInvitesAppointsExpelsAndHandsOver) {
    logIn();
    // The guild's member list on the server, read through a reference after each action. The
    // client's copy is checked separately through the GuildManager.
    const auto& members = devserver::guildOf(account())->members;
    const std::int64_t guest = bot("月下客").code;
    choose("Willow", Mode::Map, "Invite to Guild");
    EXPECT_TRUE(shows("ERROR_GANG_INVITE6"));
    choose("月下客", Mode::Map, "Invite to Guild");
    ASSERT_TRUE(game->waitUntil([&] { return GuildManager::sharedManager().findMyMember(guest) != nullptr; }));

    choose("月下客", Mode::LeaderOnMember, "Promote");
    EXPECT_EQ(members.at(guest).job, GuildJob::ViceLeader);
    choose("月下客", Mode::LeaderOnViceLeader, "Demote");
    EXPECT_EQ(members.at(guest).job, GuildJob::Member);
    choose("月下客", Mode::LeaderOnMember, "Expel");
    EXPECT_FALSE(members.contains(guest));
    EXPECT_FALSE(GuildManager::sharedManager().findMyMember(guest));

    choose("青云子", Mode::LeaderOnViceLeader, "Make Leader");
    EXPECT_EQ(GuildManager::sharedManager().myJob, GuildJob::Member);
    // The leadership was handed over just above. The mode still offers the expulsion, but the
    // player is a plain member now and is refused.
    choose("小狐狸", Mode::ViceLeaderOnMember, "Expel");
    EXPECT_TRUE(shows("ERROR_GANG_SET_JOB1"));
}

TEST_F(PlayerMenu, WindowsAreOpenedOnTheTarget) {
    logIn();
    std::vector<std::pair<DialogTypeId, int>> opened;
    for (const DialogTypeId id : {DialogTypeId::FriendInfo, DialogTypeId::LianDan, DialogTypeId::Flowers}) {
        // Each window is replaced by a function that notes its id and first argument and returns
        // no dialog. The menu's choice can thus be checked without building the windows.
        CDialogManager::getInstance().registerDialog(id, [&opened, id](int argument, int) {
            opened.emplace_back(id, argument);
            return Ref<CDialog>();
        });
    }
    choose("Old Pine", Mode::Ranking, "View Heroes");
    EXPECT_TRUE(game->waitUntil([] { return player().viewedGuildName == "听雨楼"; }));
    EXPECT_EQ(player().viewedUserName, "Old Pine");
    choose("Nightshade", Mode::Friend, "Visit Furnaces");
    EXPECT_EQ(player().alchemy().viewedUserCode, bot("Nightshade").code);
    choose("Willow", Mode::Partner, "Give Flowers");
    EXPECT_EQ(FlowerManager::sharedManager().targetName, "Willow");

    using testing::Pair;
    EXPECT_THAT(opened, testing::ElementsAre(Pair(DialogTypeId::FriendInfo, 61), Pair(DialogTypeId::LianDan, 1),
                                             Pair(DialogTypeId::Flowers, 0)));
}

TEST_F(PlayerMenu, AChallengeBeginsAFightWithTheChatOutOfTheWay) {
    logIn();
    // The chat is opened first, so that its input box has to be gone once the fight has begun.
    game->tap("mChatBtn");
    choose("Willow", Mode::ArenaOpponent, "Challenge");
    game->waitForScene(SceneTypeId::Fight);
    EXPECT_FALSE(game->find("mInputNode"));
}

TEST_F(PlayerMenu, StaysOpenWhenAChallengeWouldInterruptAutomaticFighting) {
    logIn();
    // The flag is set on the model directly, without starting any fight. The refused challenge
    // must leave the menu open.
    player().instances().autoFighting = true;
    choose("Willow", Mode::ArenaOpponent, "Challenge");
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(shows("ERROR_INSTANCE_AUTOFIGHTING"));
}

TEST_F(PlayerMenu, StaysOpenWhenAChallengeNeedsTheResourcePack) {
    logIn("veteran", {.hasResourcePack = false});
    choose("Willow", Mode::ArenaOpponent, "Challenge");
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(game->scene(), SceneTypeId::Main);
}

}  // namespace
}  // namespace qiv
