#include "devserver/features/Heroes.h"
#include "devserver/features/Spirits.h"
#include "devserver/features/Users.h"
#include "engine/Input.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserSpiritManager.h"
#include "services/TimeManager.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"

namespace qiv::test {
namespace {

class SitDown : public JourneyTest {
protected:
    static CPanelManager& panels() { return CPanelManager::getInstance(); }
    std::string text(std::string_view name) { return game->find<Label>(name)->text(); }

    /// The first entry of the navigation menu's row.
    void tapSitDown() {
        game->tap("mRowBtn0");
        game->wait(0.5f);
    }
    void openNavigation() {
        game->tap("mSwitch");
        game->wait(0.5f);
    }
    /// Has the sit-down begun that long ago.
    static void seatedFor(int seconds) { player().sitStartTime = TimeManager::sharedManager().getGameTime() - seconds; }
};

TEST_F(SitDown, TheFirstTapSitsTheSecondShowsWhatTheSeatHasEarned) {
    launch();
    devserver::mainHero(account()).level = 30;
    game->enterWorld();
    openNavigation();
    tapSitDown();
    ASSERT_TRUE(player().seated);
    EXPECT_FALSE(panels().isOpen(PanelSlot::LianGong)) << "sitting down opens no panel";

    seatedFor(3600);
    tapSitDown();
    ASSERT_TRUE(panels().isOpen(PanelSlot::LianGong));
    EXPECT_EQ(text("m_GetExp"), "5400");
    EXPECT_EQ(text("m_Time"), TimeManager::getTimeLeftStr(3600));
    seatedFor(18);
    game->wait(1.1f);
    EXPECT_EQ(text("m_GetExp"), "0") << "19 seconds are not yet worth a point";
    game->wait(1);
    EXPECT_EQ(text("m_GetExp"), "30");

    game->tap(Vec2(20, 20));  // outside the panel
    game->wait(0.2f);
    EXPECT_FALSE(panels().isOpen(PanelSlot::LianGong));
    EXPECT_TRUE(player().seated) << "closing the panel does not stand the figure up";
}

TEST_F(SitDown, AtTheVipLimitTheFigureStandsAndThePanelStaysWithItsLastTexts) {
    logIn();
    openNavigation();
    tapSitDown();
    const int limit = 14 * 3600;  // the veteran's VIP level 6
    seatedFor(limit - 2);
    tapSitDown();
    ASSERT_TRUE(player().seated);
    game->wait(2.5f);
    EXPECT_FALSE(player().seated);
    EXPECT_TRUE(panels().isOpen(PanelSlot::LianGong));
    const std::string shown = text("m_Time");
    EXPECT_EQ(shown, TimeManager::getTimeLeftStr(limit));
    game->wait(2);
    EXPECT_EQ(text("m_Time"), shown);
}

class Spirits : public JourneyTest {
protected:
    static constexpr int kYoungOx = 31, kYoungTiger = 21;

    static CDialogManager& dialogs() { return CDialogManager::getInstance(); }
    static bool tooltipIsOpen() { return CPanelManager::getInstance().isOpen(PanelSlot::Tooltip); }
    devserver::Spirits& stock() { return account().state<devserver::Spirits>(); }
    const Protocol_SpiritInfo* onServer(std::int64_t code) {
        for (const Protocol_SpiritInfo& spirit : stock().all) {
            if (spirit.code == code) return &spirit;
        }
        return nullptr;
    }
    /// Puts a spirit into the package, before the login.
    std::int64_t stockPackage(int spiritId, int position, int level = 1, int exp = 40) {
        const std::int64_t code = account().world.newCode();
        stock().all.push_back({code, spiritId, exp, static_cast<std::uint8_t>(level), SpiritLocation::Package, 0,
                               static_cast<std::uint8_t>(position), 0});
        return code;
    }
    void openWindow() {
        dialogs().openDialog(DialogTypeId::YuanYing);
        game->wait(0.5f);
        ASSERT_TRUE(dialogs().isOpen(DialogTypeId::YuanYing));
    }
    Vec2 at(std::string_view name) {
        const Node* node = dialogs().getDialog(DialogTypeId::YuanYing)->findByName(name);
        if (!node) throw DriveError("no " + std::string(name));
        return node->worldPosition();
    }
    void drag(std::string_view from, std::string_view to) {
        game->drag(at(from), at(to));
        game->wait(0.5f);
    }
};

TEST_F(Spirits, ALockedCellOffersEveryCellUpToItAtTheSumOfTheirPrices) {
    launch();
    stock().packageOpenCount = 15;
    const int stones = account().state<devserver::Wallet>()[MoneyType::SpiritStones];
    game->enterWorld();
    openWindow();
    game->tap(at("mYNode17"));
    ASSERT_NE(dialogs().alertDialog(), nullptr);
    EXPECT_EQ(dialogs().alertDialog()->message(), tr("ITEM_BUY_POSTION_ALERT", 42, 3));
    game->tap("mConfirmBtn");
    game->wait(0.5f);
    EXPECT_EQ(stock().packageOpenCount, 18) << "the request names cell 17";
    EXPECT_EQ(account().state<devserver::Wallet>()[MoneyType::SpiritStones], stones - 42);
    EXPECT_EQ(player().spirits().packageOpenCount, 18);
    EXPECT_FALSE(game->find("mYLock17")) << "the bought cells open";
    EXPECT_TRUE(game->find("mYLock18"));

    game->tap(at("mYYNode7"));  // a slot that the hero's level keeps locked
    EXPECT_EQ(dialogs().alertDialog(), nullptr);
}

TEST_F(Spirits, OfTwoEqualSpiritsTheTargetMovesOntoTheDraggedOnesPlace) {
    launch();
    const std::int64_t dragged = stockPackage(kYoungOx, 5);
    const std::int64_t target = stockPackage(kYoungOx, 6);
    game->enterWorld();
    openWindow();
    const Vec2 home = at("mYNode5");
    drag("mYNode5", "mYNode6");
    EXPECT_EQ(onServer(target), nullptr) << "the target was absorbed";
    ASSERT_NE(onServer(dragged), nullptr);
    EXPECT_EQ(onServer(dragged)->position, 5);
    EXPECT_EQ(at("mYNode5"), home) << "the dragged cell is back in its place";
    EXPECT_FALSE(game->find("mYItem6")) << "the emptied cell shows nothing";
    EXPECT_EQ(player().spirits().getSpirit(dragged)->exp, 40 + 30 + 40);
}

TEST_F(Spirits, SpiritsMoveBetweenPackageAndHeroAndATapShowsWhatCanBeDone) {
    launch();
    const std::int64_t tiger = stockPackage(kYoungTiger, 7);
    game->enterWorld();
    openWindow();
    drag("mYNode7", "mYYNode3");
    EXPECT_TRUE(shows("YUANYING_HERO_SAMEATTR")) << "the hero wears an Elder Tiger";
    EXPECT_EQ(onServer(tiger)->location, SpiritLocation::Package);

    drag("mYNode1", "mYYNode3");  // the Young Ox onto the free slot
    const std::int64_t ox = player().getHero(account().heroId)->spirits[3];
    ASSERT_NE(ox, 0);
    EXPECT_EQ(onServer(ox)->location, SpiritLocation::Hero);

    game->tap(at("mYYNode3"));
    ASSERT_TRUE(tooltipIsOpen());
    EXPECT_TRUE(game->sees(tr("YUANYING_BUTTON_TAKEOFF")));
    game->tap("mPickUpBtn");
    game->wait(0.5f);
    EXPECT_FALSE(tooltipIsOpen());
    EXPECT_EQ(onServer(ox)->location, SpiritLocation::Package);
    EXPECT_EQ(onServer(ox)->position, 1) << "into the first free cell";

    game->tap(at("mYNode2"));  // Spirit Dew, a material
    ASSERT_TRUE(tooltipIsOpen());
    EXPECT_FALSE(game->find("mPickUpBtn"));
    EXPECT_FALSE(game->find("mSaleBtn"));
}

TEST_F(Spirits, ACancelledDragPutsTheSpiritBackAndSendsNothing) {
    logIn();
    openWindow();
    const Vec2 home = at("mYNode0");
    input().touchBegan(home);
    game->step();
    input().touchMoved(at("mYNode4"));
    game->step();
    EXPECT_EQ(game->find("mYNode0")->worldPosition(), at("mYNode4")) << "the spirit follows the finger";
    input().touchCancelled();
    game->wait(0.5f);
    EXPECT_EQ(game->find("mYNode0")->worldPosition(), home);
    EXPECT_EQ(player().spirits().package.at(0), stock().all.at(3).code);
}

}  // namespace
}  // namespace qiv::test
