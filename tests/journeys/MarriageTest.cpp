/*
 * Plays the marriage window from both ends: through taps, and by writing the client's model and
 * posting a note. The first test takes one player through proposal, tree care and a forced
 * divorce, checking the text on screen against the server's own Wedlock and Wallet states after
 * the steps. The steps build on each other, since every price and count depends on the care
 * already given. The second test skips the server and puts levels, experience and divorce states
 * straight into the player's social data, to see how the window draws them.
 */
#include "devserver/features/Heroes.h"
#include "devserver/features/Marriage.h"
#include "devserver/features/Users.h"
#include "engine/Notifications.h"
#include "engine/Sprite.h"
#include "engine/controls/ScrollView.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserSocial.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/social/CDialog_Marriage.h"

namespace qiv {
namespace {

struct Marriage : test::JourneyTest {
    /// A player old enough to marry and to see the marriage key, with money for the tree.
    void logInOfAge(const std::string& login) {
        // The login must come first, because the level and the money are set on the account that
        // it brings in. The server's state is then sent to the client, and the short wait lets it
        // arrive before a test opens a window.
        logIn(login);
        devserver::mainHero(account()).level = 35;
        devserver::sendHero(account(), devserver::mainHero(account()));
        auto& wallet = account().state<devserver::Wallet>();
        wallet[MoneyType::Copper] = 100000;
        wallet[MoneyType::SpiritStones] = 500;
        devserver::sendWallet(account());
        game->wait(0.2f);
    }

    std::vector<CDialog_MarriageHero_Panel*> candidates() const { return game->findAll<CDialog_MarriageHero_Panel>(); }

    /// Those who have been proposed to by the player.
    std::vector<std::string> proposedTo() {
        std::vector<std::string> names;
        for (devserver::Account& other : server().world().accounts()) {
            // The proposal is looked up on the receiving side: each account keeps the codes of
            // those who proposed to it, so the player's code is searched for in the others' lists.
            if (other.state<devserver::Wedlock>().proposers.contains(account().code)) names.push_back(other.name);
        }
        return names;
    }

    std::string treeFrame() const { return game->find<Sprite>("mTree")->frame()->name; }
    float treeScale() const { return game->find<Sprite>("mTree")->scaleX(); }
    int growCount() { return account().state<devserver::Wedlock>().growCount; }
};

TEST_F(Marriage, AProposalByATapIsAnsweredAndTheTreeIsTendedUntilAForcedDivorce) {
    logInOfAge("anna");
    open(DialogTypeId::Marriage);
    EXPECT_TRUE(game->find("mFindMateBtn"));
    EXPECT_FALSE(game->sees("Water"));

    tapAndWait("mFindMateBtn");
    ASSERT_TRUE(dialogs().isOpen(DialogTypeId::MarriageHero));
    // The candidates may come after the window is open. Waiting for them also guards the front()
    // below, which must not be called on an empty list.
    ASSERT_TRUE(game->waitUntil([this] { return !candidates().empty(); }, 2));
    const Rect list = game->find<ScrollView>("mScrollView")->worldBox();
    // The finger travels 120 units across the middle of the list, over the same panels that a tap
    // would choose.
    game->drag(list.center() - Vec2(0, 60), list.center() + Vec2(0, 60));
    game->wait(0.5f);
    EXPECT_TRUE(proposedTo().empty()) << "a drag is no tap";

    CDialog_MarriageHero_Panel* chosen = candidates().front();
    const std::string name = chosen->name();
    game->tap(*chosen);
    EXPECT_EQ(chosen->mark().frame()->name, "yiqiuhunicone.png");
    // The panel holds the name in UTF-8 while the server's accounts hold it converted, so it is
    // converted before the two are compared.
    EXPECT_THAT(proposedTo(), testing::ElementsAre(I18N::Utf8ToAnsi(name)));
    EXPECT_TRUE(game->comesToSee("Your proposal has been sent."));

    // The other is a bot, which says yes after a moment. The heads-up key brings the marriage back.
    ASSERT_TRUE(game->waitUntil([] { return player().social().marriageId != 0; }, 4));
    tapAndWait("OnClickCloseBtn");
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::MarriageHero));
    tapAndWait("mNGKeyBtn19");
    ASSERT_TRUE(dialogs().isOpen(DialogTypeId::Marriage));
    EXPECT_FALSE(game->find("mFindMateBtn"));
    EXPECT_TRUE(game->sees("Partner: " + name));
    EXPECT_TRUE(game->sees(tr("MARRIAGE_LEVEL", 1)));
    EXPECT_TRUE(game->sees("0/400"));
    EXPECT_EQ(treeFrame(), "marriage_tree0.png");
    EXPECT_FLOAT_EQ(treeScale(), 0.33f);

    game->tapText("Water");
    EXPECT_TRUE(game->comesToSee("You water the tree"));
    // Level 1 allows 12 cares a day, so one care leaves 11. This first one cost 5000 copper, and
    // the window now offers the next for 4 Spirit Stones.
    EXPECT_EQ(growCount(), 1);
    EXPECT_TRUE(game->sees("Care left today: 11"));
    EXPECT_TRUE(game->sees("4 Spirit Stones"));
    EXPECT_EQ(account().state<devserver::Wallet>()[MoneyType::Copper], 100000 - 5000);

    game->tapText("Enrich Soil");
    ASSERT_TRUE(game->waitUntil([this] { return growCount() == 2; }, 2));
    EXPECT_EQ(account().state<devserver::Wallet>()[MoneyType::SpiritStones], 500 - 4) << "soil is paid in stones";
    EXPECT_EQ(account().state<devserver::Wallet>()[MoneyType::Copper], 100000 - 5000);
    EXPECT_TRUE(game->comesToSee("Care left today: 10"));

    game->tapText("Tend All Day");
    EXPECT_TRUE(game->comesToSee("You lavish a whole day's care on the tree."));
    EXPECT_EQ(growCount(), 12);
    EXPECT_TRUE(game->sees("Care left today: 0"));
    // The price in stones rises by 2 with each care until it stays at 10. After the 4 already
    // paid, the ten remaining cares cost 6, 8 and eight times 10, which makes 98 in all.
    EXPECT_EQ(account().state<devserver::Wallet>()[MoneyType::SpiritStones], 500 - (4 + 6 + 8 + 10 * 8));
    game->tapText("Water");
    EXPECT_TRUE(game->comesToSee("The tree has had enough care for today."));

    game->tapText("Force Divorce");
    ASSERT_TRUE(dialogs().alertDialog());
    EXPECT_THAT(dialogs().alertDialog()->message(), testing::HasSubstr("100"));
    game->tap("mConfirmBtn");
    EXPECT_TRUE(game->comesToSee("Your marriage has ended."));
    EXPECT_TRUE(game->find("mFindMateBtn"));
    EXPECT_EQ(player().social().marriageId, 0);
    // The divorce takes 100 stones on top of the 98 spent on care, so 302 remain. This also shows
    // that the refused watering took no stones.
    EXPECT_EQ(account().state<devserver::Wallet>()[MoneyType::SpiritStones], 500 - 98 - 100);
}

TEST_F(Marriage, TheWindowShowsTheCareLeftTheTreeOfTheLevelAndTheDivorceControlsOfItsState) {
    logIn();
    open(DialogTypeId::Marriage);
    // A reference into the live model, so what the loop writes here is what the window reads when
    // it redraws.
    CUserSocial& marriage = player().social();
    ASSERT_NE(marriage.marriageId, 0) << "the veteran is married";

    struct Case {
        // The care left is the level's allowance less what is used: level 2 allows 14, so 12 used
        // leave 2, and level 10 allows 30, so 3 used leave 27.
        int level, exp, used;
        DivorceState divorce;
        const char* careLeft;
        const char* tree;
        float scale;
        bool agree, askToPart;
        const char* notice;
    };
    // The order of the rows matters. The last one expects the tree that the level 10 row before it
    // left behind, and the checks after the loop read the window as the last row leaves it.
    const Case kCases[] = {
        {2, 300, 12, DivorceState::None, "Care left today: 2", "marriage_tree0.png", 0.66f, false, true, nullptr},
        {5, 0, 0, DivorceState::AskedByPartner, "Care left today: 20", "marriage_tree1.png", 0.9f, true, false,
         "Plum Rain asks you for a divorce."},
        {10, 50, 3, DivorceState::AskedByPlayer, "Care left today: 27", "marriage_tree3.png", 1.0f, false, false,
         "You have asked Plum Rain for a divorce."},
        // A level beyond the table allows 50, has no experience to fill, and leaves the tree as it was.
        {11, 5, 0, DivorceState::None, "Care left today: 50", "marriage_tree3.png", 1.0f, false, true, nullptr},
    };
    for (const Case& c : kCases) {
        marriage.marriageLevel = c.level;
        marriage.marriageExp = c.exp;
        marriage.growCount = c.used;
        marriage.divorceState = c.divorce;
        // Writing the fields alone redraws nothing; the note tells the window to read them again,
        // and one frame is played before looking.
        post(note::MARRIAGE_UPDATE);
        game->step();
        SCOPED_TRACE(c.level);
        EXPECT_TRUE(game->sees(c.careLeft));
        EXPECT_EQ(treeFrame(), c.tree);
        EXPECT_FLOAT_EQ(treeScale(), c.scale);
        EXPECT_EQ(game->find("mAgreeLiHunBtn") != nullptr, c.agree);
        EXPECT_EQ(game->find("mXYLiHunBtn") != nullptr, c.askToPart);
        EXPECT_EQ(game->find("mBanLvName") != nullptr, c.notice != nullptr);
        if (c.notice) {
            EXPECT_TRUE(game->sees(c.notice));
        }
    }
    // Still the level 11 row: 5 experience out of a need of 0, for which the bar is not shown at
    // all.
    EXPECT_TRUE(game->sees("5/0"));
    EXPECT_FALSE(game->find("mGrowUp"));

    // Experience fills the bar in proportion, and never past its end.
    EXPECT_EQ(CDialog_Marriage::growthWidth(200, 30, 120), 50);
    EXPECT_EQ(CDialog_Marriage::growthWidth(200, 0, 120), 0);
    EXPECT_EQ(CDialog_Marriage::growthWidth(200, 500, 120), 200);
    EXPECT_EQ(CDialog_Marriage::growthWidth(200, 30, 0), 0);

    // This button is there because the last row has no divorce under way. Asking the partner names
    // a price of 20 stones, against 100 for forcing it.
    game->tap("mXYLiHunBtn");
    ASSERT_TRUE(dialogs().alertDialog());
    EXPECT_THAT(dialogs().alertDialog()->message(), testing::HasSubstr("20 Spirit Stones"));
}

}  // namespace
}  // namespace qiv
