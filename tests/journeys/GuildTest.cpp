/*
 * Plays guild life from the player's side: founding, browsing, applying, inviting, promoting,
 * expelling, dismissing, the gathering and the daily sign-in. A test taps and types into nodes
 * found by name, waits until the game or the server reaches a state, then compares the windows,
 * GuildManager and the development server's own guild records. The server's state is open to
 * direct edits, so a scene is arranged there before the window that shows it is opened. Journeys
 * for two players add a second game driven by short text scripts, and the last suite repeats one
 * journey for two posts in the guild.
 */
#include "configs/ConfigCenter.h"
#include "devserver/features/Guilds.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Users.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/ScrollView.h"
#include "model/manager/GuildManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/GuildMessages.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"
#include "util/StringUtil.h"
#include "windows/guild/CDialog_Faction.h"
#include "windows/guild/CDialog_FactionItem.h"
#include "windows/guild/CDialog_FactionItemInfo.h"
#include "windows/guild/CDialog_FactionLunDao.h"

namespace qiv {
namespace {

// Founding costs 100000, as the first test checks, so a founder is left with 200000 and a refusal
// for lack of money cannot get in the way.
constexpr int kEnoughCopper = 300000;

// Shares the helpers among the tests. The fixture has the same name as the server's guild state,
// so that one has to be written devserver::Guilds in here.
struct Guilds : test::JourneyTest {
    devserver::Guilds& serverGuilds() { return server().world().state<devserver::Guilds>(); }

    /// A player without a guild who can pay for one, with the guild browser open.
    void browse(const std::string& login = "anna") {
        // The wallet belongs to the account, so the login comes first; the copper is in place
        // before the browser opens and the founding box can be reached.
        logIn(login);
        account().state<devserver::Wallet>()[MoneyType::Copper] = kEnoughCopper;
        dialogs().openDialog(DialogTypeId::Faction);
        game->wait(0.5f);
    }

    /// Types the name into the founding box and asks, leaving the alert up.
    void askToFound(std::string_view name) {
        // Founding and searching both use a box whose nodes are called mInputNode and mOkBtn, so
        // the button tapped first decides which of the two the name goes to.
        game->tap("OnClickCreateBtnCallBack");
        game->fillIn("mInputNode", name);
        game->tap("mOkBtn");
    }

    /// Taps a tile of the guild window, counted from 0: 2 is the member list.
    void tapTile(std::size_t number) { game->tap("OnClickFunctionBtnCallBack", number + 1); }

    // Dereferences the dialog without a check, so the guild browser must be open when this is
    // called.
    const CDialog_Faction& browser() { return *dialogs().getDialog<CDialog_Faction>(DialogTypeId::Faction); }

    /// The pages of the guild list that the game asked for, each with whether it was a search.
    using Asked = std::vector<std::pair<int, bool>>;
    // The list is kept as state of the player's account, where the handler set in
    // browseManyGuilds() adds to it. It is a live reference that grows with each request, so a
    // test that needs an earlier point remembers a size, not an iterator.
    Asked& asked() { return account().state<Asked>(); }

    /// Twenty-five guilds in all, three pages, and the browser open on the first; the server notes down every page
    /// asked for, and answers.
    void browseManyGuilds() {
        launch("anna");
        // The 21 halls join the guilds that the world already has. Two digits in the name keep the
        // numbers apart in a search: "Hall 1" fits Hall 10 to Hall 19 but not Hall 01.
        for (int i = 0; i < 21; ++i) {
            devserver::Account& leader = server().world().addAccount("", fmt::format("Founder {}", i), 1);
            devserver::foundGuild(leader, fmt::format("Hall {:02}", i));
        }
        game->enterWorld(1, "anna");
        // The handler is set before the browser opens, so that the very first request is noted
        // too. It still calls listGuilds(), since without an answer the list would stay pending
        // and the wait below would run out.
        server().world().on<GuildListRequest>([](devserver::Account& sender, const GuildListRequest& request) {
            sender.state<Asked>().emplace_back(request.page, request.search);
            devserver::listGuilds(sender, request);
        });
        dialogs().openDialog(DialogTypeId::Faction);
        ASSERT_TRUE(game->waitUntil([&] { return !browser().list().isPending(); }));
    }

    /// The name of the guild in that place of the ranking, counted from 0.
    std::string rankedName(std::size_t place) {
        // Reads the server's ranking at the time of the call, so the expected name comes from the
        // server's order and not from a list written into the test. Place 10 falls on the second
        // page and place 20 on the third; at() throws for a place beyond the ranking.
        return I18N::AnsiToUtf8(devserver::guildRanking(server().world()).at(place).name);
    }

    /// At rest the top of the page shows; 125 more brings the bottom, and 120 beyond it asks for the next page.
    void pullPastTheBottom() {
        const auto* view = game->find<ScrollView>("mScrollView");
        ASSERT_TRUE(view);
        const Vec2 middle = view->worldBox().center();
        // The finger starts 150 below the middle along y and ends 150 + 2 * 245 = 640 beyond it, a
        // way of 790 in one drag. A change to the page's height or to the pull distance has to be
        // followed in these figures.
        game->drag(middle - Vec2{0, 150}, middle + Vec2{0, 150 + 2 * (125 + 120)});
    }

    /// The texts of the guild list that are not in its rows.
    std::vector<std::string> hints() {
        std::vector<std::string> texts;
        // Looks only at the direct children of the container. The labels of a row lie deeper,
        // inside the row's node, and so stay out of the result.
        for (const Ref<Node>& child : game->find<ScrollView>("mScrollView")->container().children()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get())) texts.push_back(label->text());
        }
        return texts;
    }

    // Returns right after the tap on the button, with the answer possibly still on its way; the
    // caller waits for the sign of it that it needs.
    void search(std::string_view name) {
        game->tap("OnClickSeekBtnCallBack");
        game->fillIn("mInputNode", name);
        game->tap("mOkBtn");
    }

    /// A player of level 30, whom the guild's menu serves in full, who can pay for a guild and has none.
    void prepareAccount(const std::string& login) {
        // The login serves as the player's name as well, which is why a test can later invite
        // "bob" by name and look for "anna" in a list.
        devserver::Account& made = server().world().addAccount(login, login, 2);
        devserver::mainHero(made).level = 30;
        made.state<devserver::Wallet>()[MoneyType::Copper] = kEnoughCopper;
    }

    // Looks the account up by login and dereferences the result, so the account must exist by
    // then; the tests create it with prepareAccount() before the second game logs in.
    devserver::Account& peerAccount(const test::SecondPlayer& peer) {
        return *server().world().findByLogin(peer.account());
    }

    /// The row of a member or an applicant in the list shown.
    CDialog_FactionItemInfo* rowOf(std::int64_t code) {
        // Searches the nodes anew on every call, and returns null when no row has the code. Tests
        // can therefore poll it both for a row to appear and for one to go, and need not hold a
        // pointer while the list is rebuilt.
        for (CDialog_FactionItemInfo* row : game->findAll<CDialog_FactionItemInfo>()) {
            if (row->code() == code) return row;
        }
        return nullptr;
    }

    /// The second text of a member's row, where the post stands.
    std::string postInRow(std::int64_t code) {
        const CDialog_FactionItemInfo* row = rowOf(code);
        // Returns a telling text in place of a failure, so a poll simply finds it unequal while
        // the list is being rebuilt, and a failed comparison says whether the row or its second
        // text was absent. In the list of applicants the second text is the level.
        if (!row) return "no row";
        std::vector<std::string> texts;
        for (const Label* label : game->findAll<Label>()) {
            if (isWithin(*label, *row)) texts.push_back(label->text());
        }
        return texts.size() > 1 ? texts[1] : "no post";
    }

    // Many rows carry buttons with the same caption, so the button is chosen by its caption and by
    // the row that it lies in. The function has to return void, as ASSERT_TRUE and FAIL leave it
    // with a plain return.
    void tapInRow(std::int64_t code, std::string_view title) {
        const CDialog_FactionItemInfo* row = rowOf(code);
        ASSERT_TRUE(row) << "no row of " << code;
        for (Button* button : game->findAll<Button>()) {
            if (button->title() == title && isWithin(*button, *row)) return game->tap(*button);
        }
        FAIL() << "no " << title << " in the row of " << code;
    }

    static bool isWithin(const Node& node, const Node& ancestor) {
        // Starts at the parent, so a node does not count as within itself; the walk ends at the
        // root, whose parent is null.
        for (const Node* up = node.parent(); up; up = up->parent()) {
            if (up == &ancestor) return true;
        }
        return false;
    }

    /// Whether the second game's list shows the post beside the name, as the texts follow its rows, within 5 seconds.
    testing::AssertionResult peerShowsPost(test::SecondPlayer& peer, std::string_view name, std::string_view post) {
        std::string shown;
        // Twenty looks with 0.25 seconds between them make the 5 seconds. The second game moves on
        // through the wait command, and the text of the last look goes into the failure message.
        for (int look = 0; look < 20; ++look) {
            const auto texts = peer.screen().texts;
            // The last of the name's texts, as the list lies above the heads-up display that names the player.
            const auto found = std::ranges::find(texts.rbegin(), texts.rend(), name);
            // The search runs backwards, so std::prev of its iterator is the text that follows the
            // name on the screen. With the texts anna, 30, anna, Member it finds the second anna
            // and yields Member. Both rend(), for no such name, and rbegin(), for a name with no
            // text after it, have to be ruled out before that step.
            shown = found == texts.rend() || found == texts.rbegin() ? "nothing" : *std::prev(found);
            if (shown == post) return testing::AssertionSuccess();
            peer.run("wait 0.25");
        }
        return testing::AssertionFailure() << name << " is shown as " << shown;
    }
};

// Follows one founding through to the server: the price in the alert, the stored name, the copper
// taken and the new window in place of the browser.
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
    // Shows that the name was converted on its way: the bytes that the server keeps are not the
    // UTF-8 bytes typed. Without this line the check above would also pass if Utf8ToAnsi()
    // returned its input unchanged.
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
    // Sets the level on the server and hands the game a matching reply, so that the two agree,
    // then reads the tiles at once. The size check is an EXPECT because ASSERT_GE cannot stand in
    // a lambda that returns a value; with fewer tiles, at() throws.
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

// Pages are counted from 0 in the requests and in the list's counter, but from 1 in the hints. On
// page 1 the hints therefore name page 1, the one before, and page 3, the one after.
TEST_F(Guilds, APullPastTheBottomAsksOnceForTheNextPage) {
    browseManyGuilds();
    EXPECT_EQ(asked(), (Asked{{0, false}}));
    EXPECT_EQ(browser().list().pageCount(), 3);

    pullPastTheBottom();
    // The counter moves with the pull itself, before the answer is waited for. The further second
    // after the answer gives a repeated request time to turn up in the notes.
    EXPECT_EQ(browser().list().page(), 1);
    ASSERT_TRUE(game->waitUntil([&] { return !browser().list().isPending(); }));
    game->wait(1);
    EXPECT_EQ(asked(), (Asked{{0, false}, {1, false}})) << "once, however long the list springs back";
    EXPECT_EQ(browser().list().page(), 1);
    EXPECT_TRUE(game->sees(rankedName(10)));
    // The hints lie beyond the page, where a pull brings them into view.
    EXPECT_THAT(hints(), testing::IsSupersetOf({"Pull for page 1", "Pull for page 3"}));

    // A change of tabs keeps the page held; a search brings the first page, and the counter follows it.
    game->tap("tab1");
    game->tap("tab0");
    EXPECT_EQ(browser().list().page(), 1);
    search("Hall 1");
    // The manager's searching flag is the sign awaited here, as the list's pending state alone
    // would not tell a search from the plain list. The ten halls from Hall 10 to Hall 19 fill a
    // single page.
    ASSERT_TRUE(game->waitUntil([&] { return GuildManager::sharedManager().searching; }));
    EXPECT_EQ(browser().list().page(), 0);
    EXPECT_EQ(browser().list().pageCount(), 1);
    EXPECT_FALSE(browser().list().isPending());
}

// A failed search must leave the browser as it was: the rows, the counter and the kind of list
// that the next pull continues.
TEST_F(Guilds, AfterASearchThatFindsNothingAPullStillAsksOnceForTheNextPage) {
    browseManyGuilds();
    pullPastTheBottom();
    ASSERT_TRUE(game->waitUntil([&] { return !browser().list().isPending() && game->sees(rankedName(10)); }));

    search("No such hall");
    EXPECT_TRUE(shows("ERROR_GANG_SEARCH_NOT_FOUND"));
    EXPECT_EQ(asked().back(), (std::pair{0, true}));
    EXPECT_TRUE(game->sees(rankedName(10))) << "the page shown stays";
    EXPECT_EQ(browser().list().page(), 1) << "the counter says what is shown";
    EXPECT_FALSE(browser().list().isPending());

    // Remembers how many requests there were, so that the comparison below covers only those after
    // the search. The one expected is {2, false}: the page after the one shown, asked for as a
    // plain page and not as a search.
    const std::size_t before = asked().size();
    pullPastTheBottom();
    ASSERT_TRUE(game->waitUntil([&] { return !browser().list().isPending(); }));
    game->wait(1);
    EXPECT_EQ(std::vector(asked().begin() + static_cast<std::ptrdiff_t>(before), asked().end()), (Asked{{2, false}}));
    EXPECT_EQ(browser().list().page(), 2);
    EXPECT_TRUE(game->sees(rankedName(20)));
    EXPECT_THAT(hints(), testing::ElementsAre("Pull for page 2")) << "the last page has nothing below";
}

// The list is in the server's order, so the test reads the guild's name from the row itself and
// then checks that the application reached that guild and no other.
TEST_F(Guilds, TheButtonsOfABrowsedRowActOnTheGuildOfThatRow) {
    browse();
    ASSERT_TRUE(game->waitUntil([&] { return !browser().list().isPending(); }));
    game->wait(0.3f);
    // The second row's buttons, and the guild that the row names.
    const auto inSecondRow = [this](const std::string& title) -> Button* {
        for (Button* button : game->findAll<Button>()) {
            // The tag is the number of the row counted from 0, so 1 means the second row; the
            // caption tells apart the buttons that share a tag.
            if (button->title() == title && button->tag() == 1) return button;
        }
        return nullptr;
    };
    Button* apply = inSecondRow(tr("FACTION_BTN_APPLY"));
    ASSERT_TRUE(apply);
    const devserver::Guild* named = nullptr;
    // The apply button and the name label are children of the same node, so the name is found
    // among the button's siblings. The result points at the guild inside the server's map, not at
    // a copy, so the wait below sees the application arrive and the loop after it can compare
    // addresses.
    for (const Ref<Node>& cell : apply->parent()->children()) {
        const auto* label = dynamic_cast<const Label*>(cell.get());
        for (const auto& [id, guild] : serverGuilds().byId) {
            if (label && label->text() == I18N::AnsiToUtf8(guild.name)) named = &guild;
        }
    }
    ASSERT_TRUE(named);

    game->tap(*apply);
    ASSERT_TRUE(game->waitUntil([&] { return named->applicants.contains(account().code); }, 2))
        << "applied to " << named->name;
    for (const auto& [id, guild] : serverGuilds().byId)
        EXPECT_EQ(guild.applicants.contains(account().code), &guild == named) << guild.name;

    Button* view = inSecondRow(tr("FACTION_BTN_VIEW"));
    ASSERT_TRUE(view);
    game->tap(*view);
    ASSERT_TRUE(game->waitUntil([] { return dialogs().isOpen(DialogTypeId::FactionInfo); }, 2));
    EXPECT_TRUE(game->comesToSee(I18N::AnsiToUtf8(named->name)));
    EXPECT_EQ(GuildManager::sharedManager().viewedGuild.guildId, named->id);
}

// A tap near the corner has to close both the naming panel and the alert above it, so that no
// confirm button is left that could still send the founding.
TEST_F(Guilds, TappingOutsideTheNamePanelUnderItsAlertFoundsNothing) {
    browse();
    askToFound("Misty Peak");
    ASSERT_TRUE(dialogs().alertDialog());
    game->tap(Vec2{5, 5});
    EXPECT_FALSE(CPanelManager::getInstance().isOpen(PanelSlot::FactionInput));
    // Allows for two endings: the manager has no alert any more, or it still holds one that has
    // stopped running.
    EXPECT_FALSE(dialogs().alertDialog() && dialogs().alertDialog()->isRunning());
    EXPECT_FALSE(game->find("mConfirmBtn"));
    // Leaves a second for a founding request to reach the server, so that the absence of a guild
    // below is more than a matter of looking too early.
    game->wait(1);
    EXPECT_FALSE(devserver::guildOf(account()));
}

TEST_F(Guilds, OneGameFoundsTheOtherAppliesIsAcceptedTakesTheLeadAndExpelsTheFounder) {
    launch("anna");
    prepareAccount("anna");
    game->enterWorld();
    // Removes the guilds that the world began with, so that the founder's guild is the only one in
    // the browser and the tap on the text "Apply" can mean no other row.
    serverGuilds().byId.clear();
    prepareAccount("bob");
    auto bob = secondPlayer("bob");
    bob.run("login");
    bob.run(
        "open 53\ntap OnClickCreateBtnCallBack\ntap mInputNode\ntype 松风阁\ntap mOkBtn\ntap mConfirmBtn\n"
        "until open 54\nuntil shown 松风阁");

    open(DialogTypeId::Faction);
    ASSERT_TRUE(game->waitUntil([&] { return !browser().list().isPending(); }));
    EXPECT_TRUE(game->sees("松风阁"));
    game->tapText("Apply");
    ASSERT_TRUE(game->comesToSee("Applied"));

    // The founder finds the application among the guild's tiles and accepts it.
    bob.run("tap OnClickFunctionBtnCallBack 4\nuntil open 56\nuntil shown anna\npress Accept");
    // Nothing is tapped in this game: its guild window opens because the other game accepted the
    // application.
    ASSERT_TRUE(game->waitUntil([] { return dialogs().isOpen(DialogTypeId::FactionItem); }));
    game->wait(0.5f);
    tapTile(2);
    ASSERT_TRUE(game->waitUntil([] { return GuildManager::sharedManager().myMembers.size() == 2; }));
    game->wait(0.3f);
    const std::int64_t bobCode = peerAccount(bob).code;
    EXPECT_EQ(postInRow(bobCode), "Leader");
    EXPECT_EQ(postInRow(account().code), "Member");
    bob.run("tap OnClickCloseBtn\nuntil open 54\ntap OnClickFunctionBtnCallBack 3\nuntil open 57\nuntil shown anna");
    EXPECT_TRUE(peerShowsPost(bob, "anna", "Member"));

    // The founder hands the guild over from the member list.
    bob.run("press Manage\npress Make Leader");
    // Waits for the manager to learn the new post, which comes from the other game's action, and
    // only then gives the rows time to follow. The member list stays open throughout, so the
    // checks cover an update in place.
    ASSERT_TRUE(game->waitUntil([] { return GuildManager::sharedManager().myJob == GuildJob::Leader; }));
    game->wait(0.3f);
    EXPECT_EQ(postInRow(account().code), "Leader");
    EXPECT_EQ(postInRow(bobCode), "Member");
    EXPECT_TRUE(peerShowsPost(bob, "anna", "Leader"));
    EXPECT_TRUE(peerShowsPost(bob, "bob", "Member"));

    // The new leader expels the founder, who is told so.
    tapInRow(bobCode, "Manage");
    game->tapText("Expel");
    bob.run("until shown You are no longer a member of 松风阁");
    ASSERT_TRUE(game->waitUntil([&] { return !GuildManager::sharedManager().findMyMember(bobCode); }));
    game->wait(0.3f);
    EXPECT_TRUE(rowOf(bobCode) == nullptr);
    EXPECT_FALSE(devserver::guildOf(peerAccount(bob)));
}

TEST_F(Guilds, TheLeaderRefusesInvitesAndPromotesAnotherGameWhichLeavesAndSeesTheDismissal) {
    logIn();
    const devserver::Guild& guild = *devserver::guildOf(account());
    // The id and the name are copied because the guild is dismissed at the end of the test. The
    // reference to it must not be used after that, while both values are still needed for the last
    // checks.
    const std::int64_t guildId = guild.id;
    const std::string name = I18N::AnsiToUtf8(guild.name);
    prepareAccount("bob");
    auto bob = secondPlayer("bob");
    bob.run("login");
    const std::int64_t bobCode = peerAccount(bob).code;
    // The bots' applications would push the other's row out of sight.
    serverGuilds().byId.at(guildId).applicants.clear();
    // The script is kept in a string as it runs twice, before the application and again after the
    // refusal. It ends by waiting for the name, so a press that follows finds the row there.
    const std::string search =
        fmt::format("tap OnClickSeekBtnCallBack\ntap mInputNode\ntype {}\ntap mOkBtn\nuntil shown {}", name, name);
    bob.run("open 53\n" + search + "\npress Apply\nuntil shown Applied");

    // Refused, the application leaves the leader's list, and the browser offers to apply again.
    open(DialogTypeId::FactionItem);
    tapTile(3);
    ASSERT_TRUE(game->waitUntil([&] { return rowOf(bobCode) != nullptr; }));
    tapInRow(bobCode, "Refuse");
    ASSERT_TRUE(game->waitUntil([&] { return rowOf(bobCode) == nullptr; }));
    EXPECT_FALSE(serverGuilds().byId.at(guildId).applicants.contains(bobCode));
    // Closes the browser and opens it again, so that the missing "Applied" is judged on a freshly
    // searched list.
    bob.run("close\nopen 53\n" + search);
    EXPECT_FALSE(bob.screen().sees("Applied"));

    // Invited by name, the other joins from the browser's invitations.
    open(DialogTypeId::FactionItem);
    game->fillIn("mInput", "bob");
    game->tap("mInviteBtn");
    ASSERT_TRUE(shows("ERROR_GANG_INVITE0"));
    bob.run("tap tab1\nuntil shown Join\npress Join\nuntil open 54\nuntil shown " + name);

    tapTile(2);
    ASSERT_TRUE(game->waitUntil([&] { return rowOf(bobCode) != nullptr; }));
    tapInRow(bobCode, "Manage");
    game->tapText("Promote");
    // A promotion may rebuild the row, so the post is polled; "no row" and "no post" count as not
    // there yet.
    ASSERT_TRUE(game->waitUntil([&] { return postInRow(bobCode) == "Vice Leader"; }));
    bob.run("tap OnClickFunctionBtnCallBack 3\nuntil open 57");
    EXPECT_TRUE(peerShowsPost(bob, "bob", "Vice Leader"));

    // The other leaves through its own guild window, asked once.
    bob.run("tap OnClickCloseBtn\nuntil open 54\ntap OnClickTuiBangBtnCallBack\ntap mConfirmBtn\nuntil shut 54");
    ASSERT_TRUE(game->waitUntil([&] { return rowOf(bobCode) == nullptr; }));
    EXPECT_FALSE(devserver::guildOf(peerAccount(bob)));

    // Back in by invitation, it sees the leader's dismissal, asked twice.
    open(DialogTypeId::FactionItem);
    game->fillIn("mInput", "bob");
    game->tap("mInviteBtn");
    bob.run("open 53\ntap tab1\nuntil shown Join\npress Join\nuntil open 54");
    // Waits until the server has the other player as a member again, since the notice awaited at
    // the end is meant for a member of the dismissed guild.
    ASSERT_TRUE(game->waitUntil([&] { return devserver::guildOf(peerAccount(bob)) != nullptr; }));
    // The same button serves for leaving and for dismissing. For the other player, a plain member
    // by then, one confirmation was enough; for the leader it is titled "Dismiss" and a second
    // alert follows.
    game->tap("OnClickTuiBangBtnCallBack");
    ASSERT_TRUE(game->find<Button>("mConfirmBtn"));
    EXPECT_EQ(game->find<Button>("mConfirmBtn")->title(), "Dismiss");
    game->tap("mConfirmBtn");
    // Both alerts have a button called mConfirmBtn. The pause lets the second take the place of
    // the first, so that the message read and the button tapped next belong to it.
    game->wait(0.3f);
    ASSERT_TRUE(dialogs().alertDialog());
    EXPECT_THAT(dialogs().alertDialog()->message(), testing::HasSubstr("really"));
    game->tap("mConfirmBtn");
    ASSERT_TRUE(game->waitUntil([] { return GuildManager::sharedManager().myGuild.guildId == 0; }));
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::FactionItem));
    EXPECT_FALSE(serverGuilds().byId.contains(guildId));
    bob.run("until shown The guild " + name + " has been disbanded");
}

TEST_F(Guilds, AFullGatheringTalksOverItsSeatsAndThenEmptiesThem) {
    logIn();
    open(DialogTypeId::FactionLunDao);
    // Gives one text for each seat: a name, an empty text for a free seat, or "no seat" if the
    // node is not there. The last keeps a window without seats from passing for an empty table.
    const auto seated = [this] {
        std::vector<std::string> names;
        for (int seat = 0; seat < CDialog_FactionLunDao::kSeats; ++seat) {
            // A seat's name is the label that the window puts on the seat.
            std::string name = "no seat";
            if (const Node* place = game->find(fmt::format("mHero{}", seat))) {
                for (const Ref<Node>& child : place->children()) {
                    if (const auto* label = dynamic_cast<const Label*>(child.get())) name = label->text();
                }
            }
            names.push_back(name);
        }
        return names;
    };
    const auto& window = *dialogs().getDialog<CDialog_FactionLunDao>(DialogTypeId::FactionLunDao);
    const std::vector<std::string> empty(CDialog_FactionLunDao::kSeats, "");
    EXPECT_EQ(seated(), empty);

    // The player sits, hires two companions, and the three other members come one after another.
    game->tap("OnClickLunDaoBtnCallBack");
    ASSERT_TRUE(game->waitUntil([&] { return seated()[0] == player().nickName; }, 2));
    for (int hired = 0; hired < 2; ++hired) {
        game->tap("OnClickZhaoHuanBtnCallBack");
        game->tap("mConfirmBtn");
    }
    ASSERT_TRUE(game->waitUntil([&] { return window.isTalking(); }, 15));
    const std::vector<std::string> full = seated();
    EXPECT_EQ(std::ranges::count(full, tr("GANG_PARTY_HELP_NAME")), 2);
    EXPECT_EQ(std::ranges::count(full, ""), 0) << "six seats taken";
    // A talk is stored as lines joined by "|", and only the first line of each is kept. The test
    // does not know which of the five talks is chosen, so it is content to see any of their
    // openings.
    std::vector<std::string> openings;
    for (int talk = 0; talk < 5; ++talk)
        openings.push_back(StringUtil::split(tr(fmt::format("GANG_JUYI_TALK{}", talk)), "|").front());
    EXPECT_TRUE(std::ranges::any_of(openings, [this](const std::string& line) { return game->sees(line); }))
        << "the first seat speaks";

    // The server has emptied the table; the talk goes round the table before it shows so.
    game->wait(5);
    EXPECT_TRUE(window.isTalking());
    // Compares with the names noted when the talk began: the window must go on showing them
    // although the server's table is empty, and only clear the seats once the talk is over.
    EXPECT_EQ(seated(), full);
    ASSERT_TRUE(game->waitUntil([&] { return !window.isTalking(); }, 10));
    EXPECT_EQ(seated(), empty);
    EXPECT_TRUE(game->find("OnClickLunDaoBtnCallBack"));
    EXPECT_FALSE(std::ranges::any_of(openings, [this](const std::string& line) { return game->sees(line); }));
}

TEST_F(Guilds, SigningInTheChosenWayPaysItsPriceAndEarnsItsPrestige) {
    logIn();
    open(DialogTypeId::FactionQianDao);
    std::vector<Button*> ways;
    for (Button* button : game->findAll<Button>()) {
        if (button->hasName("OnClickQianDaoBtnCallBack")) ways.push_back(button);
    }
    ASSERT_GT(ways.size(), 1u);
    // Takes the way with the highest tag, so a window that paid for the first way whatever was
    // tapped would fail. Dereferencing the result is sound because the line above has made sure
    // that the list is not empty.
    Button& chosen = **std::ranges::max_element(ways, {}, &Button::tag);
    const GUILD_PUNCH_INFO* way = tables().guild.getGuildPunchInfo(chosen.tag());
    ASSERT_TRUE(way);
    // Each way's columns tell what it earns and costs, and the log shows the sign-ins so far.
    for (const Button* each : ways) {
        const GUILD_PUNCH_INFO* row = tables().guild.getGuildPunchInfo(each->tag());
        ASSERT_TRUE(row);
        const auto text = [this](const std::string& name) {
            const auto* label = game->find<Label>(name);
            return label ? label->text() : "none";
        };
        EXPECT_EQ(text(fmt::format("mAddWeiWangNum{}", each->tag())), std::to_string(row->prestige));
        EXPECT_EQ(text(fmt::format("mLossNum{}", each->tag())),
                  std::to_string(row->price) + I18N::getMoneyName(row->moneyType));
    }
    EXPECT_TRUE(game->comesToSee("青云子")) << "who signed in an hour ago";
    EXPECT_FALSE(game->find("mNoRecords")) << "no word of an empty list beside its records";
    // Both figures are copied before the tap, so that the checks below measure the change: the
    // contribution up by the prestige of the chosen way, the money down by its price in that way's
    // own currency.
    const int contribution = devserver::guildOf(account())->members.at(account().code).contribution;
    const int money = account().state<devserver::Wallet>()[MoneyType{way->moneyType}];
    game->tap(chosen);
    ASSERT_TRUE(dialogs().alertDialog());
    EXPECT_THAT(dialogs().alertDialog()->message(), testing::HasSubstr(way->name));
    game->tap("mConfirmBtn");
    ASSERT_TRUE(game->waitUntil([] { return GuildManager::sharedManager().signedInToday; }, 2));
    EXPECT_EQ(devserver::guildOf(account())->members.at(account().code).contribution, contribution + way->prestige);
    EXPECT_EQ(account().state<devserver::Wallet>()[MoneyType{way->moneyType}], money - way->price);
    const GuildManager& guild = GuildManager::sharedManager();
    ASSERT_GT(guild.punchBonusFights, 0);
    EXPECT_TRUE(
        game->comesToSee(tr("GANG_PUNCH_TIPS", guild.myGuild.level, guild.punchBonusFights, guild.punchBonusValue)))
        << "the bonus that the sign-in brought";

    // The guild's records tell its events.
    open(DialogTypeId::FactionRecord);
    const std::size_t events = GuildManager::sharedManager().eventLog.size();
    ASSERT_GT(events, 1u);
    const auto* records = game->find<ScrollView>("mScrollView");
    ASSERT_TRUE(records);
    // Counts the container's direct children, so the line for an event has to be a single child,
    // and any heading or hint put into the container would break the equality.
    EXPECT_EQ(records->container().children().size(), events) << "a line for each event";
}

// Having no guild and having a guild without entries are different cases: the windows must give
// the first as the reason, and the list of applicants must not claim that there are merely no
// applications.
TEST_F(Guilds, WithoutAGuildTheRecordWindowsSaySoAndNothingOffersASignIn) {
    logIn("anna");
    ASSERT_EQ(GuildManager::sharedManager().myGuild.guildId, 0);
    open(DialogTypeId::FactionQianDao);
    for (const Button* button : game->findAll<Button>()) {
        if (button->hasName("OnClickQianDaoBtnCallBack")) {
            EXPECT_FALSE(button->isEnabled()) << button->tag();
        }
    }
    EXPECT_EQ(game->find<Label>("mLossNum0")->text(), "-") << "a sign-in's figures stand as dashes, not blanks";
    EXPECT_TRUE(game->sees(tr("FACTION_NO_GUILD_RECORDS")));
    open(DialogTypeId::FactionRecord);
    EXPECT_TRUE(game->sees(tr("FACTION_NO_GUILD_RECORDS")));
    open(DialogTypeId::FactionApplyList);
    EXPECT_TRUE(game->sees(tr("FACTION_NO_GUILD_RECORDS"))) << "an empty list says why";
    EXPECT_FALSE(game->sees(tr("FACTION_APPLY_NONE")));
}

/// The veteran's guild as seen by the veteran in a post below its lead.
class GuildPost : public Guilds, public testing::WithParamInterface<GuildJob> {
protected:
    void arriveInPost() {
        launch();
        devserver::Guild& guild = *devserver::guildOf(account());
        // The vice leader takes over the lead so that the guild still has a leader once the player
        // steps down. This has to come before the player's own post is set: the other way round, a
        // player made ViceLeader would be turned into Leader by the loop.
        for (auto& [code, member] : guild.members) {
            if (member.job == GuildJob::ViceLeader) member.job = GuildJob::Leader;
        }
        guild.members.at(account().code).job = GetParam();
        // The posts are changed between launch and entry, so the game learns the new one as it
        // enters. The wait then makes sure that the windows opened later are built for that post.
        game->enterWorld();
        ASSERT_TRUE(game->waitUntil([] { return GuildManager::sharedManager().myJob == GetParam(); }, 5));
    }

    /// The captions of the buttons in the row of that code.
    std::vector<std::string> buttonsInRow(std::int64_t code) {
        std::vector<std::string> titles;
        const CDialog_FactionItemInfo* row = rowOf(code);
        // Without a row the result is an empty list, which fails against the expected captions, as
        // each post has at least the view button.
        for (Button* button : game->findAll<Button>()) {
            if (row && isWithin(*button, *row)) titles.push_back(button->title());
        }
        return titles;
    }
};

TEST_P(GuildPost, OnlyAnOfficerEditsTheNoticeInvitesAndAnswersApplications) {
    arriveInPost();
    const bool officer = GetParam() == GuildJob::ViceLeader;
    open(DialogTypeId::FactionItem);
    ASSERT_TRUE(game->comesToSee("Incense at dawn"));
    const GuildInfo& shown = GuildManager::sharedManager().myGuild;
    // The first entry spells out std::pair and so fixes the type; the braces after it are
    // converted to the same type. Each label is compared with the figures that the manager holds.
    for (const auto& [label, text] : {std::pair("mLevelNum", std::to_string(shown.level)),
                                      {"mPaiMingNum", std::to_string(shown.rank)},
                                      {"mHeroNum", fmt::format("{}/{}", shown.memberCount, shown.memberMax)},
                                      {"mExpNum", fmt::format("{}/{}", shown.exp, shown.expMax)}}) {
        ASSERT_TRUE(game->find<Label>(label)) << label;
        EXPECT_EQ(game->find<Label>(label)->text(), text) << label;
    }
    // The figures differ from one another, so that each label is seen to show its own.
    EXPECT_NE(shown.level, shown.rank);
    EXPECT_NE(fmt::format("{}/{}", shown.memberCount, shown.memberMax), fmt::format("{}/{}", shown.exp, shown.expMax));
    for (const char* name : {"mInviteBtn", "mFaBuBtn", "mInput", "mInputBg"})
        EXPECT_EQ(game->find(name) != nullptr, officer) << name;
    // Both posts tap the notice, but only for an officer may an edit box start editing.
    game->tap("mInputNode");
    const auto boxes = game->findAll<EditBox>();
    EXPECT_EQ(std::ranges::any_of(boxes, &EditBox::isEditing), officer) << "the notice takes the finger";
    if (officer) {
        game->type(" Bring tea.\n");
        EXPECT_TRUE(game->sees("Bring tea."));
        game->tap("mFaBuBtn");
        // Checks the end of the notice as the server has it, leading space included, so the typed
        // words must have been added after the old text. The line break typed last is not part of
        // what is published.
        ASSERT_TRUE(
            game->waitUntil([this] { return devserver::guildOf(account())->notice.ends_with(" Bring tea."); }, 2))
            << "the edited notice is published";
    }

    // The server tells only officers of applications; a guild that shows them to all is served as well.
    tapTile(3);
    GuildApplyListReply applications;
    // The reply is built from the server's real applicants, so the codes match existing players,
    // but each gets level 20, which the rows must then show. An empty reply would let the loop of
    // checks below pass without testing anything, hence the assertion after it.
    for (const std::int64_t code : devserver::guildOf(account())->applicants) {
        const devserver::Account& applicant = *server().world().find(code);
        applications.records.push_back({code, applicant.name, 20, applicant.heroId});
    }
    ASSERT_FALSE(applications.records.empty());
    receive(applications);
    game->wait(0.3f);
    const std::vector<std::string> answers =
        officer ? std::vector<std::string>{tr("FACTION_BTN_ACCEPT"), tr("FACTION_BTN_REFUSE"), tr("FACTION_BTN_VIEW")}
                : std::vector<std::string>{tr("FACTION_BTN_VIEW")};
    EXPECT_FALSE(game->sees(tr("FACTION_APPLY_NONE")));
    for (const auto& applicant : applications.records) {
        EXPECT_THAT(buttonsInRow(applicant.userCode), testing::UnorderedElementsAreArray(answers));
        EXPECT_EQ(postInRow(applicant.userCode), "20") << "the level beside the name";
    }

    // A plain member's menu over another plain member offers no expulsion; an officer's does.
    open(DialogTypeId::FactionItem);
    tapTile(2);
    std::int64_t plain = 0;
    for (const auto& [code, member] : devserver::guildOf(account())->members) {
        // Leaves out the player, who is a plain member too in one of the two runs. Since 0 stands
        // for nobody found, it is ruled out before any row is looked for.
        if (member.job == GuildJob::Member && code != account().code) plain = code;
    }
    ASSERT_NE(plain, 0);
    ASSERT_TRUE(game->waitUntil([&] { return rowOf(plain) != nullptr; }));
    game->wait(0.3f);
    tapInRow(plain, "Manage");
    ASSERT_TRUE(game->waitUntil([] { return CPanelManager::getInstance().isOpen(PanelSlot::FriendProperty); }, 1));
    EXPECT_EQ(game->sees("Expel"), officer);
    // Handing over the lead is offered in neither run, as the player is below the leader in both.
    EXPECT_FALSE(game->sees("Make Leader"));
}

// Runs the journey once for each post, with the post's name at the end of the test's name. The
// naming function tells only these two apart, so a further post needs a name of its own there, as
// names within a suite must differ.
INSTANTIATE_TEST_SUITE_P(Posts, GuildPost, testing::Values(GuildJob::Member, GuildJob::ViceLeader),
                         [](const testing::TestParamInfo<GuildJob>& post) {
                             return post.param == GuildJob::Member ? "Member" : "ViceLeader";
                         });

}  // namespace
}  // namespace qiv
