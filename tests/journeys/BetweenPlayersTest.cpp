/*
 * Lets two clients meet on one server and checks that what one does reaches the other's screen and
 * the server's records. Anna is driven through the game object, Bob through short scripts whose
 * "until shown" lines wait for a text. Tests call bob() first, since it logs in both players and
 * makes them old and rich enough.
 */
#include "devserver/features/Friends.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Marriage.h"
#include "devserver/features/Users.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserSocial.h"
#include "scene/hud/PopupIcon.h"
#include "tests/support/JourneyTest.h"
#include "windows/social/CDialog_Friend.h"

namespace qiv {
namespace {

// Anna plays the journey's own game, Bob a second one.
struct BetweenPlayers : test::JourneyTest {
    /// Old enough for friends and marriage, with money for the tree.
    void comeOfAge(const std::string& login) {
        // The login must already exist on the server, as the result is used without a check. The
        // changes are made there and then sent, so that the client knows of them too.
        devserver::Account& player = *server().world().findByLogin(login);
        devserver::mainHero(player).level = 35;
        devserver::sendHero(player, devserver::mainHero(player));
        player.state<devserver::Wallet>()[MoneyType::Copper] = 100000;
        player.state<devserver::Wallet>()[MoneyType::SpiritStones] = 500;
        devserver::sendWallet(player);
    }

    test::SecondPlayer& bob() {
        logIn("anna");
        comeOfAge("anna");
        // Anna is in the game before Bob joins. The returned reference lasts until the peer is
        // reset.
        peer.emplace(server(), "bob");
        peer->run("login 2 Bob");
        comeOfAge("bob");
        game->wait(0.5f);
        return *peer;
    }

    void TearDown() override {
        // The second client uses the server of the base class, so it has to go before the base is
        // torn down.
        peer.reset();
        JourneyTest::TearDown();
    }

    const CDialog_Friend_Panel* row(std::string_view name) const {
        // Searches the scene anew on each call and gives null while no such row is shown, so
        // callers can poll it as the list is rebuilt.
        for (const auto* row : game->findAll<CDialog_Friend_Panel>()) {
            if (row->name() == name) return row;
        }
        return nullptr;
    }

    devserver::Contacts& contactsOf(const std::string& login) {
        return server().world().findByLogin(login)->state<devserver::Contacts>();
    }

    std::optional<test::SecondPlayer> peer;
};

TEST_F(BetweenPlayers, TheyBefriendAndBlockEachOtherAndSeeWhenTheOtherIsOnline) {
    bob();
    // The server files relations under user codes, not names, so both codes are fetched while both
    // players are there.
    const std::int64_t annaCode = account().code;
    const std::int64_t bobCode = server().world().findByLogin("bob")->code;

    open(DialogTypeId::Friend);
    game->fillIn("mInputNode", "Bob");
    game->tap("mAddGuanZhuBtn");
    ASSERT_TRUE(game->waitUntil([this] { return row("Bob") != nullptr; }, 2));
    EXPECT_TRUE(row("Bob")->isOnline());

    peer->run("open 33\ntap mInputNode\ntype anna\ntap mAddGuanZhuBtn\nuntil shown anna is now your friend.");
    EXPECT_TRUE(peer->screen().sees("lvl"));
    EXPECT_EQ(contactsOf("bob").relations.at(annaCode), FriendRelation::Friend);
    peer->run("tap tab1\ntap mInputNode\ntype anna\ntap mAddBlackListBtn\nuntil shown anna is now on your black list.");
    EXPECT_EQ(contactsOf("bob").relations.at(annaCode), FriendRelation::Blacklist);

    game->tap("tab1");
    game->fillIn("mInputNode", "Bob");
    game->tap("mAddBlackListBtn");
    ASSERT_TRUE(game->waitUntil([this] { return row("Bob") != nullptr; }, 2));
    EXPECT_EQ(contactsOf("anna").relations.at(bobCode), FriendRelation::Blacklist);

    // Bob leaves, and his row goes grey.
    peer.reset();
    // The row is tested before its state, because it may be missing for a moment while the list
    // changes.
    EXPECT_TRUE(game->waitUntil([this] { return row("Bob") && !row("Bob")->isOnline(); }, 5));
}

TEST_F(BetweenPlayers, TheyMarryGrowTheirTreeTogetherAndPartByAgreement) {
    // The local variable hides the method of the same name, hence the call through this.
    test::SecondPlayer& bob = this->bob();
    // Only Anna is left for Bob to choose from.
    for (devserver::Account& other : server().world().accounts()) {
        // Level 10 is too young for marriage, so the bots drop out of Bob's choice.
        if (other.isBot()) devserver::mainHero(other).level = 10;
    }
    bob.run("open 60\nuntil shown anna\npress anna\nuntil shown Your proposal has been sent.");

    ASSERT_TRUE(game->waitUntil([this] { return !game->findAll<PopupIcon>().empty(); }, 3));
    game->tap(*game->findAll<PopupIcon>().front());
    game->wait(0.3f);
    EXPECT_TRUE(game->sees("Bob asks for your hand in marriage."));
    game->tap("mConfirmBtn");
    EXPECT_TRUE(game->comesToSee("You and Bob are married!"));

    open(DialogTypeId::Marriage);
    EXPECT_TRUE(game->sees("Partner: Bob"));
    bob.run("close\nopen 59\nuntil shown Partner: anna");

    game->tapText("Water");
    ASSERT_TRUE(game->comesToSee("You water the tree"));
    const auto& marriages = server().world().state<devserver::Marriages>().byId;
    ASSERT_EQ(marriages.size(), 2u) << "the veteran's, and theirs";
    // The id comes from Anna's client and the couple from the server, so the lookup also checks
    // that the two agree. The reference is used only before the divorce.
    const devserver::Couple& couple = marriages.at(player().social().marriageId);
    EXPECT_GT(couple.exp, 0);
    // Bob has done nothing himself: the growth from Anna's watering must reach his open window.
    bob.run(fmt::format("until shown {}/400", couple.exp));

    // Bob only asks here; the marriage ends once Anna agrees.
    bob.run(
        "tap mXYLiHunBtn\nuntil shown Ask your partner for a divorce?\ntap mConfirmBtn\n"
        "until shown You have asked anna for a divorce.");
    EXPECT_TRUE(game->comesToSee("Bob asks you for a divorce."));
    game->tap("mAgreeLiHunBtn");
    EXPECT_TRUE(game->comesToSee("Your marriage has ended."));
    EXPECT_TRUE(game->find("mFindMateBtn"));
    bob.run("until shown Find a Partner");
    // Bob was given 500 stones, so the whole course has cost him 20.
    EXPECT_EQ(server().world().findByLogin("bob")->state<devserver::Wallet>()[MoneyType::SpiritStones], 480);
}

}  // namespace
}  // namespace qiv
