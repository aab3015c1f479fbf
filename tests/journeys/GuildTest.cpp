#include "devserver/features/Guilds.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Users.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "model/manager/GuildManager.h"
#include "protocol/GuildMessages.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"
#include "windows/guild/CDialog_Faction.h"
#include "windows/guild/CDialog_FactionItem.h"
#include "windows/guild/CDialog_FactionItemInfo.h"

namespace qiv {
namespace {

constexpr int kEnoughCopper = 300000;

struct Guilds : test::JourneyTest {
    devserver::Guilds& serverGuilds() { return server().world().state<devserver::Guilds>(); }

    /// A player without a guild who can pay for one, with the guild browser open.
    void browse(const std::string& login = "anna") {
        logIn(login);
        account().state<devserver::Wallet>()[MoneyType::Copper] = kEnoughCopper;
        dialogs().openDialog(DialogTypeId::Faction);
        game->wait(0.5f);
    }

    /// Types the name into the founding box and asks, leaving the alert up.
    void askToFound(std::string_view name) {
        game->tap("OnClickCreateBtnCallBack");
        game->fillIn("mInputNode", name);
        game->tap("mOkBtn");
    }

    /// Taps the picture of the guild window's tile: 2 is the member list.
    void tapTile(std::size_t number) {
        const auto tiles = game->findAll<CDialog_FactionAction_Panel>();
        ASSERT_GT(tiles.size(), number);
        const Rect box = tiles[number]->worldBox();
        game->tap(Vec2{box.minX() + 64, box.center().y});
    }

    const CDialog_Faction& browser() { return *dialogs().getDialog<CDialog_Faction>(DialogTypeId::Faction); }
};

TEST_F(Guilds, FoundingAsksThePriceSendsTheNameAsGb18030AndOpensTheNewGuild) {
    browse();
    askToFound("青龙会");
    ASSERT_TRUE(dialogs().alertDialog());
    EXPECT_THAT(dialogs().alertDialog()->message(), testing::HasSubstr("100000"));
    game->tap("mConfirmBtn");

    ASSERT_TRUE(game->waitUntil([] { return dialogs().isOpen(DialogTypeId::FactionItem); }));
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::Faction));
    const devserver::Guild* founded = devserver::guildOf(account());
    ASSERT_TRUE(founded);
    EXPECT_EQ(founded->name, I18N::Utf8ToAnsi("青龙会"));
    EXPECT_NE(founded->name, "青龙会");
    EXPECT_EQ(account().state<devserver::Wallet>()[MoneyType::Copper], kEnoughCopper - 100000);
    EXPECT_TRUE(game->comesToSee("青龙会"));
}

TEST_F(Guilds, SignInOpensFromLevelTwoAndTheGatheringFromLevelThree) {
    browse();
    askToFound("Cloud Hall");
    game->tap("mConfirmBtn");
    ASSERT_TRUE(game->waitUntil([] { return dialogs().isOpen(DialogTypeId::FactionItem); }));
    game->wait(0.5f);

    devserver::Guild& guild = *devserver::guildOf(account());
    const auto tilesOpen = [&](int level) {
        guild.level = level;
        receive(GuildInfoReply{{.guildId = guild.id, .name = guild.name, .level = devserver::toByte(level)}});
        // Sign-in and the gathering are the first two tiles, at the top of their list.
        const auto tiles = game->findAll<CDialog_FactionAction_Panel>();
        EXPECT_GE(tiles.size(), 2u);
        return std::pair{tiles.at(0)->isOpen(), tiles.at(1)->isOpen()};
    };
    EXPECT_EQ(tilesOpen(1), std::pair(false, false));
    EXPECT_EQ(tilesOpen(2), std::pair(true, false));
    EXPECT_EQ(tilesOpen(3), std::pair(true, true));
}

TEST_F(Guilds, APullPastTheBottomAsksOnceForTheNextPage) {
    launch("anna");
    // Twenty-five guilds in all: three pages.
    for (int i = 0; i < 21; ++i) {
        devserver::Account& leader = server().world().addAccount("", fmt::format("Founder {}", i), 1);
        devserver::foundGuild(leader, fmt::format("Hall {:02}", i));
    }
    game->enterWorld(1, "anna");
    dialogs().openDialog(DialogTypeId::Faction);
    ASSERT_TRUE(game->waitUntil([&] { return !browser().list().isPending(); }));
    EXPECT_EQ(browser().list().pageCount(), 3);

    const auto* view = game->find<ScrollView>("mScrollView");
    ASSERT_TRUE(view);
    const Vec2 middle = view->worldBox().center();
    // At rest the top of the page shows; 125 more brings the bottom, and 120 beyond it asks.
    game->drag(middle - Vec2{0, 150}, middle + Vec2{0, 150 + 2 * (125 + 120)});
    EXPECT_EQ(browser().list().page(), 1);
    ASSERT_TRUE(game->waitUntil([&] { return !browser().list().isPending(); }));
    game->wait(1);
    EXPECT_EQ(browser().list().page(), 1);
    // The hints lie beyond the page, where a pull brings them into view.
    std::vector<std::string> hints;
    for (const Ref<Node>& child : view->container().children()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get())) hints.push_back(label->text());
    }
    EXPECT_THAT(hints, testing::IsSupersetOf({"Pull for page 1", "Pull for page 3"}));

    // A change of tabs keeps the page held; a search brings the first page, and the counter follows it.
    game->tap("tab1");
    game->tap("tab0");
    EXPECT_EQ(browser().list().page(), 1);
    game->tap("OnClickSeekBtnCallBack");
    game->fillIn("mInputNode", "Hall 1");
    game->tap("mOkBtn");
    ASSERT_TRUE(game->waitUntil([&] { return !browser().list().isPending(); }));
    EXPECT_TRUE(GuildManager::sharedManager().searching);
    EXPECT_EQ(browser().list().page(), 0);
    EXPECT_EQ(browser().list().pageCount(), 1);
}

TEST_F(Guilds, TappingOutsideTheNamePanelUnderItsAlertFoundsNothing) {
    browse();
    askToFound("Misty Peak");
    ASSERT_TRUE(dialogs().alertDialog());
    game->tap(Vec2{5, 5});
    EXPECT_FALSE(CPanelManager::getInstance().isOpen(PanelSlot::FactionInput));
    EXPECT_FALSE(dialogs().alertDialog() && dialogs().alertDialog()->isRunning());
    EXPECT_FALSE(game->find("mConfirmBtn"));
    game->wait(1);
    EXPECT_FALSE(devserver::guildOf(account()));
}

TEST_F(Guilds, AnotherPlayerFoundsTheOtherAppliesAndBothSeeTheMember) {
    launch("anna");
    auto founder = otherPlayer("bob");
    founder.account().state<devserver::Wallet>()[MoneyType::Copper] = kEnoughCopper;
    ASSERT_EQ(founder.ask<GuildCreateReply>(GuildCreateRequest{I18N::Utf8ToAnsi("松风阁")}).result, 0);
    const std::int64_t guildId = devserver::guildOf(founder.account())->id;
    std::erase_if(serverGuilds().byId, [&](const auto& entry) { return entry.first != guildId; });

    game->enterWorld(1, "anna");
    dialogs().openDialog(DialogTypeId::Faction);
    ASSERT_TRUE(game->waitUntil([&] { return !browser().list().isPending(); }));
    EXPECT_TRUE(game->sees("松风阁"));
    game->tapText("Apply");
    ASSERT_TRUE(game->comesToSee("Applied"));

    founder.clear();
    const auto applications = founder.ask<GuildApplyListReply>(GuildApplyListRequest{});
    ASSERT_EQ(applications.records.size(), 1u);
    EXPECT_EQ(applications.records[0].nickname, "anna");
    EXPECT_EQ(founder.ask<GuildReplyApplyReply>(GuildReplyApplyRequest{account().code, true}).result, 0);

    ASSERT_TRUE(game->waitUntil([] { return dialogs().isOpen(DialogTypeId::FactionItem); }));
    game->wait(0.5f);
    tapTile(2);
    ASSERT_TRUE(game->waitUntil([] { return dialogs().isOpen(DialogTypeId::FactionMemberList); }));
    ASSERT_TRUE(game->waitUntil([] { return GuildManager::sharedManager().myMembers.size() == 2; }));
    game->wait(0.3f);
    const auto rows = game->findAll<CDialog_FactionItemInfo>();
    EXPECT_TRUE(std::ranges::any_of(rows, [&](const auto* row) { return row->code() == founder.account().code; }));
    EXPECT_TRUE(game->sees("Vice Leader") || game->sees("Leader"));

    const auto members = founder.ask<GuildMemberListReply>(GuildMemberListRequest{guildId});
    EXPECT_EQ(members.records.size(), 2u);
    EXPECT_TRUE(std::ranges::any_of(members.records, [](const auto& member) { return member.nickname == "anna"; }));
}

TEST_F(Guilds, TheLeaderInvitesPromotesAndDismissesAnotherPlayerWhoLeaves) {
    logIn();
    auto guest = otherPlayer("bob");
    devserver::mainHero(guest.account()).level = 30;
    const std::int64_t bob = guest.account().code;
    const std::int64_t guildId = devserver::guildOf(account())->id;
    dialogs().openDialog(DialogTypeId::FactionItem);
    game->wait(0.5f);
    game->fillIn("mInput", "bob");
    game->tap("mInviteBtn");
    ASSERT_TRUE(shows("ERROR_GANG_INVITE0"));
    EXPECT_EQ(guest.last<GuildInviteNotifyPush>().record.guildId, guildId);
    EXPECT_EQ(guest.ask<GuildMemberStateUpdatePush>(GuildReplyInviteRequest{guildId, true}).guildId, guildId);

    tapTile(2);
    ASSERT_TRUE(game->waitUntil([&] { return dialogs().isOpen(DialogTypeId::FactionMemberList); }));
    ASSERT_TRUE(game->waitUntil([&] { return GuildManager::sharedManager().findMyMember(bob) != nullptr; }));
    game->wait(0.5f);
    // The rows follow the user codes, so the newest member's button is the last.
    std::vector<Button*> manage;
    for (Button* button : game->findAll<Button>()) {
        if (button->title() == "Manage") manage.push_back(button);
    }
    ASSERT_FALSE(manage.empty());
    guest.clear();
    game->tap(*manage.back());
    game->tapText("Promote");
    ASSERT_TRUE(
        game->waitUntil([&] { return devserver::guildOf(account())->members.at(bob).job == GuildJob::ViceLeader; }));
    EXPECT_EQ(guest.last<GuildMemberListReply>().records.at(0).job, GuildJob::ViceLeader);
    EXPECT_TRUE(game->comesToSee("Vice Leader"));

    guest.send(GuildQuitRequest{});
    ASSERT_TRUE(game->waitUntil([&] { return !GuildManager::sharedManager().findMyMember(bob); }));
    game->wait(0.5f);
    for (const auto* row : game->findAll<CDialog_FactionItemInfo>()) EXPECT_NE(row->code(), bob);

    // The leader's way out is the dismissal, asked twice.
    dialogs().openDialog(DialogTypeId::FactionItem);
    game->wait(0.5f);
    game->tap("OnClickTuiBangBtnCallBack");
    ASSERT_TRUE(game->find<Button>("mConfirmBtn"));
    EXPECT_EQ(game->find<Button>("mConfirmBtn")->title(), "Dismiss");
    game->tap("mConfirmBtn");
    game->wait(0.3f);
    ASSERT_TRUE(dialogs().alertDialog());
    EXPECT_THAT(dialogs().alertDialog()->message(), testing::HasSubstr("really"));
    game->tap("mConfirmBtn");
    ASSERT_TRUE(game->waitUntil([] { return GuildManager::sharedManager().myGuild.guildId == 0; }));
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::FactionItem));
    EXPECT_FALSE(server().world().state<devserver::Guilds>().byId.contains(guildId));
}

}  // namespace
}  // namespace qiv
