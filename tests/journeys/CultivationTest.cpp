#include "devserver/features/Heroes.h"
#include "model/user/CUserOwn.h"
#include "services/TimeManager.h"
#include "tests/support/JourneyTest.h"
#include "ui/CPanelManager.h"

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

}  // namespace
}  // namespace qiv::test
