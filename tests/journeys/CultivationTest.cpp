/*
 * Tests three slow ways to grow stronger: sitting down for experience, collecting and merging
 * spirits, and brewing pills in furnaces. Tests that need a special starting point call launch,
 * change the development server's account and only then enterWorld, so that the client receives
 * the changed state at login; the others use logIn and the standard account. Actions are mostly
 * taps and drags, followed by a short wait for the server's answer. Results are compared on the
 * server, in the player's model and on the screen, which have to agree.
 */
#include "configs/ConfigCenter.h"
#include "devserver/DevServer.h"
#include "devserver/features/Alchemy.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Spirits.h"
#include "devserver/features/Users.h"
#include "engine/Input.h"
#include "model/user/CUserAlchemyManager.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserSpiritManager.h"
#include "protocol/SpiritMessages.h"
#include "services/TimeManager.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"
#include "windows/common/CYuanYing_Panel.h"

namespace qiv::test {
namespace {

// The time on the seat is measured from a start time in the client's player, so an hour can be
// tested by moving that start back instead of waiting.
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
    // An hour holds 180 spans of 20 seconds, each worth 30 points at this level: 180 * 30 = 5400.
    EXPECT_EQ(text("m_GetExp"), "5400");
    EXPECT_EQ(text("m_Time"), TimeManager::getTimeLeftStr(3600));
    // Set while the panel is open: 1.1 seconds later 19 full seconds have passed, and one second
    // after that 20, when the first 30 points appear at once.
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
    // Starts at 50398 of the 50400 seconds. The tap takes half a second, so the figure is still
    // seated when the panel opens and passes the limit during the wait of 2.5 seconds.
    seatedFor(limit - 2);
    tapSitDown();
    ASSERT_TRUE(player().seated);
    game->wait(2.5f);
    EXPECT_FALSE(player().seated);
    EXPECT_TRUE(panels().isOpen(PanelSlot::LianGong));
    const std::string shown = text("m_Time");
    EXPECT_EQ(shown, TimeManager::getTimeLeftStr(limit));
    // A clock that still ran would show another time by now, so equal texts mean that the panel
    // has stopped counting.
    game->wait(2);
    EXPECT_EQ(text("m_Time"), shown);
}

// Lays spirits into the server's stock and works the spirit window with drags and taps. Results
// are looked up by code, because a spirit keeps its code when it moves or absorbs another, while
// its cell and level may change.
class Spirits : public JourneyTest {
protected:
    static constexpr int kYoungOx = 31, kYoungTiger = 21;

    static bool tooltipIsOpen() { return CPanelManager::getInstance().isOpen(PanelSlot::Tooltip); }
    std::string text(std::string_view name) { return game->find<Label>(name)->text(); }
    devserver::Spirits& stock() { return account().state<devserver::Spirits>(); }
    // Null means that the spirit is gone, absorbed or sold, and the tests use it as the proof of
    // that. The pointer leads into the server's own list, so it is looked up afresh for each check
    // and not kept across an action.
    const Protocol_SpiritInfo* onServer(std::int64_t code) {
        for (const Protocol_SpiritInfo& spirit : stock().all) {
            if (spirit.code == code) return &spirit;
        }
        return nullptr;
    }
    /// Puts a spirit into the package, before the login.
    std::int64_t stockPackage(int spiritId, int position, int level = 1, int exp = 40) {
        const std::int64_t code = account().world.newCode();
        // After the code come kind, experience, level and location; the cell is the second to last
        // field. Level and cell are cast because an initialiser in braces does not allow narrowing
        // from int.
        stock().all.push_back({code, spiritId, exp, static_cast<std::uint8_t>(level), SpiritLocation::Package, 0,
                               static_cast<std::uint8_t>(position), 0});
        return code;
    }
    void openWindow() {
        dialogs().openDialog(DialogTypeId::YuanYing);
        game->wait(0.5f);
        ASSERT_TRUE(dialogs().isOpen(DialogTypeId::YuanYing));
    }
    // Searches only inside the spirit window, so a node of the same name elsewhere is not hit, and
    // throws when the name is missing instead of giving a wrong position.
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
    // Cells count from 0, so 15 open ones are 0 to 14. A tap on 17 offers 15, 16 and 17 together,
    // 3 cells for 42 stones, and 18 are open afterwards.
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
    // The dragged spirit's own 40, the target's 40 and 30 on top make 110.
    EXPECT_EQ(player().spirits().getSpirit(dragged)->exp, 40 + 30 + 40);
}

TEST_F(Spirits, TheWeakerMovesOntoTheStrongerAndAMaterialIsAlwaysTheWeaker) {
    constexpr int kSpiritDew = 1;
    // draggedIsEaten is the expected outcome, and the codes are filled in when the stock is laid
    // out. The three cases take cells 5 and 6, 7 and 8, 9 and 10, so both loops below must count
    // the places in the same way.
    struct Case {
        int dragged, draggedLevel, target, targetLevel;
        bool draggedIsEaten;
        std::int64_t draggedCode = 0, targetCode = 0;
    };
    // Dew is eaten whether it is dragged or dropped upon, and between two oxen the one of level 1
    // is eaten by the one of level 3.
    std::array cases{Case{kSpiritDew, 1, kYoungOx, 1, true}, Case{kYoungOx, 1, kSpiritDew, 1, false},
                     Case{kYoungOx, 1, kYoungOx, 3, true}};
    launch();
    for (int place = 5; Case & merge : cases) {
        merge.draggedCode = stockPackage(merge.dragged, place++, merge.draggedLevel);
        merge.targetCode = stockPackage(merge.target, place++, merge.targetLevel);
    }
    game->enterWorld();
    openWindow();
    for (int place = 5; const Case& merge : cases) {
        const int from = place++, to = place++;
        drag(formatText("mYNode%d", from), formatText("mYNode%d", to));
        const std::int64_t eaten = merge.draggedIsEaten ? merge.draggedCode : merge.targetCode;
        const std::int64_t eater = merge.draggedIsEaten ? merge.targetCode : merge.draggedCode;
        EXPECT_EQ(onServer(eaten), nullptr) << from << " onto " << to;
        ASSERT_NE(onServer(eater), nullptr) << from << " onto " << to;
        // In the second case the dew is the target, so the dragged ox stays in cell 7; in the
        // third the ox of level 3 is the target and stays in cell 10.
        const int kept = merge.draggedIsEaten ? to : from;
        EXPECT_EQ(onServer(eater)->position, kept) << "the eater stays where it was";
        EXPECT_EQ(text(formatText("mYLevel%d", kept)), formatText("Lv%d", onServer(eater)->level))
            << from << " onto " << to;
    }
}

TEST_F(Spirits, SpiritsMoveBetweenPackageAndHeroAndATapShowsWhatCanBeDone) {
    launch();
    const std::int64_t tiger = stockPackage(kYoungTiger, 7);
    game->enterWorld();
    openWindow();
    drag("mYNode7", "mYYNode3");
    EXPECT_TRUE(shows("YUANYING_HERO_SAMEATTR")) << "the hero wears an Elder Tiger";
    EXPECT_EQ(onServer(tiger)->location, SpiritLocation::Package);

    const std::string power = text("mYYLiValue");
    drag("mYNode1", "mYYNode3");  // the Young Ox onto the free slot
    // The code is read from the slot after the drop, as this ox belongs to the standard stock and
    // was not laid out by the test.
    const std::int64_t ox = player().getHero(account().heroId)->spirits[3];
    ASSERT_NE(ox, 0);
    EXPECT_EQ(onServer(ox)->location, SpiritLocation::Hero);
    EXPECT_NE(text("mYYLiValue"), power);
    EXPECT_EQ(text("mYYLiValue"), std::to_string(player().getHero(account().heroId)->getSpritFightLevel()));
    EXPECT_EQ(text("mLevel3"), "Lv1");
    // The level wears its spirit's colour over the spirit's own icon, so a dark plate behind it holds the figure.
    const Node* plate = game->find("mLevelPlate3");
    ASSERT_NE(plate, nullptr);
    const Rect figure = game->find("mLevel3")->worldBox();
    // An intersection equal to the figure means that the plate covers it wholly.
    EXPECT_EQ(figure.intersection(plate->worldBox()), figure);
    EXPECT_GT(plate->worldBox().size.width, figure.size.width);

    game->tap(at("mYYNode3"));
    ASSERT_TRUE(tooltipIsOpen());
    EXPECT_TRUE(game->sees(tr("YUANYING_BUTTON_TAKEOFF")));
    game->tap("mPickUpBtn");
    game->wait(0.5f);
    EXPECT_FALSE(tooltipIsOpen());
    EXPECT_EQ(onServer(ox)->location, SpiritLocation::Package);
    // Cell 1 is free because the ox itself left it, so it comes back to where it started.
    EXPECT_EQ(onServer(ox)->position, 1) << "into the first free cell";

    game->tap(at("mYNode2"));  // Spirit Dew, a material
    ASSERT_TRUE(tooltipIsOpen());
    EXPECT_FALSE(game->find("mPickUpBtn"));
    EXPECT_FALSE(game->find("mSaleBtn"));
}

TEST_F(Spirits, TheTooltipPutsASpiritOnTheFirstFreeSlot) {
    launch();
    const std::int64_t ox = stockPackage(kYoungOx, 5);
    game->enterWorld();
    openWindow();
    game->tap(at("mYNode5"));
    ASSERT_TRUE(tooltipIsOpen());
    tapAndWait("mPickUpBtn");
    ASSERT_NE(onServer(ox), nullptr);
    EXPECT_EQ(onServer(ox)->location, SpiritLocation::Hero);
    EXPECT_EQ(onServer(ox)->position, 3) << "the main hero's first free slot";
}

TEST_F(Spirits, FusingAllLetsTheStrongerOfAKindAbsorbTheOther) {
    launch();
    // The stronger one lies in the later cell, so a fusion that simply kept the spirit of the
    // first cell would fail here.
    const std::int64_t weaker = stockPackage(kYoungOx, 5, 1);
    const std::int64_t stronger = stockPackage(kYoungOx, 6, 2);
    game->enterWorld();
    openWindow();
    game->tap("OnClickFusionBtnCallBack");
    ASSERT_NE(dialogs().alertDialog(), nullptr);
    EXPECT_EQ(dialogs().alertDialog()->message(), tr("YUANYING_ALL_CONBINE"));
    tapAndWait("mConfirmBtn");
    EXPECT_EQ(onServer(weaker), nullptr);
    ASSERT_NE(onServer(stronger), nullptr);
    EXPECT_FALSE(game->find("mYItem5")) << "the absorbed one's cell is emptied";
}

TEST_F(Spirits, ACancelledDragPutsTheSpiritBackAndSendsNothing) {
    logIn();
    openWindow();
    const Vec2 home = at("mYNode0");
    // The touches are sent one by one, because the cancel has to come while the spirit is still
    // held, and a complete drag would already have dropped it.
    input().touchBegan(home);
    game->step();
    input().touchMoved(at("mYNode4"));
    game->step();
    EXPECT_EQ(game->find("mYNode0")->worldPosition(), at("mYNode4")) << "the spirit follows the finger";
    input().touchCancelled();
    game->wait(0.5f);
    EXPECT_EQ(game->find("mYNode0")->worldPosition(), home);
    // The fourth entry of the server's stock is the spirit of cell 0; the client still has its
    // code there, so nothing has moved.
    EXPECT_EQ(player().spirits().package.at(0), stock().all.at(3).code);
}

// Adds the star list, whose spirits have the location Temporary until they are picked up or sold.
// The stock and the lookup by code are shared with the spirit tests, but the window is another
// one, so nodes are searched in the reading dialog and not through at.
class StarReading : public Spirits {
protected:
    /// Fills the star list, before the login, with spirits that arrived at the first station.
    std::vector<std::int64_t> stockList(int count) {
        // The standard account's own list goes first, so that the returned codes are the whole
        // list, in the order in which the cells show them.
        std::erase_if(stock().all, [](const auto& spirit) { return spirit.location == SpiritLocation::Temporary; });
        std::vector<std::int64_t> codes;
        for (int index = 0; index < count; ++index) {
            codes.push_back(account().world.newCode());
            stock().all.push_back({codes.back(), kYoungOx, 0, 1, SpiritLocation::Temporary, 0, 0, 0});
        }
        return codes;
    }
    void openReading() {
        dialogs().openDialog(DialogTypeId::ZhanXing);
        game->wait(0.5f);
        ASSERT_TRUE(dialogs().isOpen(DialogTypeId::ZhanXing));
    }
    /// The code that each list cell shows.
    std::vector<std::int64_t> listCodes() {
        std::vector<std::int64_t> codes;
        for (int index = 0; index < 20; ++index) {
            const Node* holder =
                dialogs().getDialog(DialogTypeId::ZhanXing)->findByName(fmt::format("mYYNode{}", index));
            const auto* cell = holder ? dynamic_cast<const CYuanYing_Panel*>(holder->children().back().get()) : nullptr;
            // Three answers are told apart: a code for a spirit, 0 for a cell that is shown empty,
            // and -1 for a cell that is hidden or not there.
            codes.push_back(cell && cell->isVisible() ? cell->code() : -1);
        }
        return codes;
    }
};

TEST_F(StarReading, AReadFromTheStationsTooltipBringsASpiritAndMovesOn) {
    logIn();
    const int copper = account().state<devserver::Wallet>()[MoneyType::Copper];
    openReading();
    game->tap("mKing0");
    ASSERT_TRUE(tooltipIsOpen());
    EXPECT_TRUE(game->sees(tr("MINGGE_TIEN_TIPS_ONE", 2000)));
    game->tap("mZhanXingBtn");
    game->wait(1);
    EXPECT_EQ(account().state<devserver::Wallet>()[MoneyType::Copper], copper - 2000);
    EXPECT_EQ(player().spirits().temporary.realCount(), 3);
    // Two spirits were waiting already, in cells 0 and 1, so the third has index 2 on the screen
    // and in the model.
    EXPECT_EQ(listCodes()[2], player().spirits().temporary.at(2)) << "the new spirit takes the first free cell";
    EXPECT_EQ(player().spirits().shownTien, stock().tien) << "its arrival shows the station reached";
    EXPECT_EQ(text("mLingShiCount"), std::to_string(player().spiritStones));

    game->tap("mKing4");  // a station where the player does not stand takes no tap
    // The read may have moved the player to station 4 itself, where an open tooltip is right; the
    // check fails only if one is open while the player stands elsewhere.
    EXPECT_FALSE(tooltipIsOpen() && stock().tien != 4);
}

TEST_F(StarReading, ASpiritThatCameWhileTheWindowWasClosedDoesNotStopTheReads) {
    logIn();
    // The two sides are brought to station 2 separately: the server here, the client by the pushed
    // spirit, whose last field names the station.
    stock().tien = 2;
    receive(SpiritInfoUpdatePush{{{account().world.newCode(), kYoungOx, 0, 1, SpiritLocation::Temporary, 0, 0, 2}}});
    ASSERT_EQ(player().spirits().currentTien, 2);
    openReading();
    const int before = player().spirits().temporary.realCount();
    game->tap("mKing2");
    ASSERT_TRUE(tooltipIsOpen());
    game->tap("mZhanXingBtn");
    game->wait(1);
    EXPECT_FALSE(shows("YUANYING_CANNOT_GET_WAIT"));
    EXPECT_EQ(player().spirits().temporary.realCount(), before + 1);
}

TEST_F(StarReading, ASoldSpiritsGapIsClosedByTheLaterOnes) {
    launch();
    const std::vector<std::int64_t> codes = stockList(8);
    game->enterWorld();
    openReading();
    const std::vector<std::int64_t> before = listCodes();
    ASSERT_EQ(std::vector(before.begin(), before.begin() + 9),
              (std::vector<std::int64_t>{codes[0], codes[1], codes[2], codes[3], codes[4], codes[5], codes[6], codes[7],
                                         -1}));
    const Node* holder = dialogs().getDialog(DialogTypeId::ZhanXing)->findByName("mYYNode5");
    game->tap(holder->worldBox().center());
    ASSERT_TRUE(tooltipIsOpen());
    game->tap("mSaleBtn");
    game->wait(0.5f);
    const std::vector<std::int64_t> shown = listCodes();
    // Cells 4 to 8 after the sale from cell 5: the spirits of cells 6 and 7 each move down by one,
    // cell 7 turns to 0 and cell 8 stays at -1.
    EXPECT_EQ(std::vector(shown.begin() + 4, shown.begin() + 9),
              (std::vector<std::int64_t>{codes[4], codes[6], codes[7], 0, -1}))
        << "cell 7 is left empty but shown";
}

TEST_F(StarReading, PickingAllTakesTheListIntoThePackageAndSellsNothing) {
    launch();
    const std::vector<std::int64_t> read = stockList(3);
    game->enterWorld();
    openReading();
    const int copper = player().copper;
    game->tap("OnClickAKeyPickUpBtnCallBack");
    game->wait(0.5f);
    // A question is confirmed if one comes up; the unchanged copper below then shows that the
    // answer sold nothing.
    if (dialogs().alertDialog()) tapAndWait("mConfirmBtn");
    for (const std::int64_t code : read) {
        ASSERT_NE(onServer(code), nullptr);
        EXPECT_EQ(onServer(code)->location, SpiritLocation::Package);
    }
    EXPECT_EQ(player().copper, copper);
}

TEST_F(StarReading, TheTooltipSellsASpiritOfTheList) {
    launch();
    const std::vector<std::int64_t> read = stockList(2);
    game->enterWorld();
    openReading();
    const int copper = player().copper;
    game->tap(dialogs().getDialog(DialogTypeId::ZhanXing)->findByName("mYYNode0")->worldPosition());
    ASSERT_TRUE(tooltipIsOpen());
    tapAndWait("mSaleBtn");
    if (dialogs().alertDialog()) tapAndWait("mConfirmBtn");
    EXPECT_EQ(onServer(read[0]), nullptr);
    ASSERT_NE(onServer(read[1]), nullptr);
    EXPECT_GT(player().copper, copper);
}

TEST_F(StarReading, TheStarListAndTheCopperSetTheirLimits) {
    launch();
    // With 19 of the 20 cells taken one is left, too few for a direct read. The 100 copper are
    // below the 2000 that a read at the first station costs, so the second attempt is refused for
    // money and not for space.
    stockList(19);
    account().state<devserver::Wallet>()[MoneyType::Copper] = 100;
    game->enterWorld();
    openReading();
    game->tap("mDingXingBtn");
    EXPECT_TRUE(shows("YUANYING_DRIECT_ERROR")) << "a direct read wants two free cells";
    game->tap("OnClickAKeyZhanXingBtnCallBack");
    game->wait(0.5f);
    ASSERT_NE(dialogs().alertDialog(), nullptr) << "the server's refusal for copper offers to buy some";
    EXPECT_EQ(dialogs().alertDialog()->message(), tr("BUY_ITEM_NOTONGBI_TIP"));
    game->tap("mConfirmBtn");
    game->wait(0.5f);
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::BuyItem));
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::ZhanXing)) << "the purchase stands beside the reading";
}

// Relies on the standard account's furnaces: stove 0 is empty, stove 1 brews for another 47
// minutes and stove 2 holds a ready experience pill for hero 11. openOwn has to come before
// tapStove, which needs the stove's node on the screen.
class Alchemy : public JourneyTest {
protected:
    static constexpr int kReadyStove = 2, kReadyHero = 11, kIronOx = 11;

    static CUserAlchemyManager& furnaces() { return player().alchemy(); }
    devserver::Party& party() { return account().state<devserver::Party>(); }
    std::string text(std::string_view name) { return game->find<Label>(name)->text(); }
    /// Opens the player's own furnaces as the function key does.
    void openOwn() {
        game->tapText("Elixirs");
        game->wait(1);
        ASSERT_TRUE(dialogs().isOpen(DialogTypeId::LianDan));
    }
    void tapStove(int index) {
        game->tap(*game->find(fmt::format("stove{}", index)));
        game->wait(0.5f);
    }
};

TEST_F(Alchemy, TheFurnacesCountDownAndAPillStartedInTheChooserAppearsInItsStove) {
    logIn();
    openOwn();
    // openOwn waits one second after its tap, so 47 * 60 - 1 = 2819 seconds are left.
    EXPECT_EQ(text("mRemainingTime1"), TimeManager::getTimeLeftStr(47 * 60 - 1) + tr("ALCHEMY_TRIPOD_DRUG_CD"));
    EXPECT_FALSE(game->find("mRemainingTime2")) << "a ready pill shows no time";
    const std::string before = text("mRemainingTime1");
    game->wait(2);
    EXPECT_NE(text("mRemainingTime1"), before) << "the countdown runs";

    tapStove(0);
    ASSERT_TRUE(CPanelManager::getInstance().isOpen(PanelSlot::LianDanType));
    game->tap("mCoinBtn");
    game->wait(0.5f);
    ASSERT_TRUE(dialogs().isOpen(DialogTypeId::LianDanItem));
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::LianDan));
    // The chooser's figures are those of the hero that it names.
    const auto chosen = std::ranges::find_if(player().heroes, [&](const auto& hero) {
        const HERO_INFO* info = tables().hero.getHeroInfo(hero.first);
        return info && info->name == text("mHeroName");
    });
    ASSERT_NE(chosen, player().heroes.end());
    EXPECT_EQ(text("mHeroLevelValue"), std::to_string(chosen->second.level));

    // One refresh raises the copper pill's quality by one, the full one to the top.
    const auto& qualities = account().state<devserver::Furnaces>().pillQuality;
    const int quality = qualities[0];
    // A start at 3 would reach 4 with the first refresh and say nothing about the second. From 1,
    // for example, they give 2 and then 4.
    ASSERT_LT(quality, 3);
    for (const std::string_view refresh : {"OnClickFreshBtnCallBack", "OnClickFullBtnCallBack"}) {
        game->tap(refresh);
        ASSERT_NE(dialogs().alertDialog(), nullptr) << refresh;
        tapAndWait("mConfirmBtn");
    }
    EXPECT_EQ(qualities[0], 4) << "from " << quality;
    game->tap("mLianZhiBtn");
    game->wait(1);
    ASSERT_TRUE(dialogs().isOpen(DialogTypeId::LianDan)) << "starting goes back to the furnaces";
    EXPECT_EQ(account().state<devserver::Furnaces>().stoves[0].pillType, AlchemyTripod::kCoinPill);
    EXPECT_EQ(furnaces().ownStoves[0].pillType, AlchemyTripod::kCoinPill);
    EXPECT_EQ(furnaces().fireCount, 5) << "a copper pill burns a fire";
    EXPECT_EQ(text("mFireCount"), tr("ALCHEMY_PANEL_FIRECOUNT") + "5");
    EXPECT_EQ(text("mTodayEvent"), tr("ALCHEMY_PANEL_STEAL_ADD_COUNT", furnaces().stealsLeft, furnaces().addWoodLeft));
    ASSERT_TRUE(game->find("mRemainingTime0"));
}

TEST_F(Alchemy, ReapingAReadyPillGivesItsYield) {
    launch();
    // One point short of level 41: the pill's experience levels Iron Ox up, as a fight's would.
    devserver::Hero& ironOx = party().heroes.at(kReadyHero);
    ASSERT_EQ(ironOx.level, 40);
    // With exp = need - 1 a positive award is enough for the next level, and exp + award - need
    // leaves award - 1 points on it.
    const int exp = ironOx.exp = tables().levelExp.getLevelExp(40) - 1;
    game->enterWorld();
    openOwn();
    const int award = tables().alchemy.getDrugAward(60, AlchemyTripod::kExpPill, 1, 1);
    // An award that also filled level 41 would lift the hero twice and break the sum below.
    ASSERT_LT(award, tables().levelExp.getLevelExp(41));
    tapStove(kReadyStove);
    EXPECT_EQ(std::pair(ironOx.level, ironOx.exp), std::pair(41, exp + award - tables().levelExp.getLevelExp(40)));
    ASSERT_NE(player().getHero(kReadyHero), nullptr);
    EXPECT_EQ(player().getHero(kReadyHero)->level, 41);
    const std::string gain = tr("ALCHEMY_GAINS_INFO", I18N::getDrugName(AlchemyTripod::kExpPill), "Iron Ox", award,
                                I18N::getDrugAwardName(AlchemyTripod::kExpPill));
    EXPECT_TRUE(game->waitUntil([&] { return game->sees(gain); }, 3)) << gain;
    EXPECT_EQ(furnaces().ownStoves[kReadyStove].pillType, AlchemyTripod::kNoPill);

    tapStove(1);  // still brewing: hurrying is offered at its price
    ASSERT_NE(dialogs().alertDialog(), nullptr);
    // The division is between integers: 2818 / 600 gives a price of 4. Any rest from 2400 to 2999
    // seconds gives the same, so a second more or less does not matter.
    EXPECT_EQ(dialogs().alertDialog()->message(), tr("ALCHEMY_DIRECT_FINISH", (47 * 60 - 2) / 600));
    game->tap("mConfirmBtn");
    game->wait(1);
    EXPECT_EQ(furnaces().ownStoves[1].pillEnd, 0) << "the pill is ready";
}

TEST_F(Alchemy, ATapInsideTheHurryAlertPressesNothingBeneathIt) {
    logIn();
    openOwn();
    tapStove(1);  // still brewing: hurrying is offered
    ASSERT_TRUE(dialogs().alertDialog());
    const std::string question = dialogs().alertDialog()->message();
    const Node* open = game->find("mOpenBtn");
    ASSERT_TRUE(open);
    const Vec2 beneath = open->worldBox().center();
    // Guards the test itself: if the layout moved the button out from under the box, the tap would
    // prove nothing.
    ASSERT_TRUE(dialogs().alertDialog()->frame()->worldBox().contains(beneath)) << "the Open button lies under the box";

    game->tap(beneath);
    game->wait(0.5f);
    ASSERT_TRUE(dialogs().alertDialog());
    EXPECT_EQ(dialogs().alertDialog()->message(), question) << "no question of opening a furnace took its place";
    game->tap("mConfirmBtn");
    game->wait(1);
    EXPECT_EQ(furnaces().ownStoves[1].pillEnd, 0) << "the box's own buttons still answer";
}

TEST_F(Alchemy, AQuestionOfTheFurnaceGoesWithIt) {
    logIn();
    openOwn();
    // Kept to show at the end that closing did not count as a yes, since a hurried pill would have
    // an end of 0.
    const auto pillEnd = furnaces().ownStoves[1].pillEnd;
    tapStove(1);  // still brewing: hurrying is offered
    ASSERT_NE(dialogs().alertDialog(), nullptr);
    dialogs().closeDialog(DialogTypeId::LianDan);
    game->wait(1);
    EXPECT_EQ(dialogs().alertDialog(), nullptr) << "the question outlived its furnace";
    EXPECT_EQ(furnaces().ownStoves[1].pillEnd, pillEnd);
}

TEST_F(Alchemy, WithoutAHeroToTakeAPillTheWindowHintsAndClosesUntilOneIsRecruited) {
    launch();
    for (auto& [heroId, hero] : party().heroes) {
        // The player's own hero stays in the party but is not offered a pill, so the chooser finds
        // nobody.
        if (heroId != account().heroId) hero.recruitState = RecruitState::Recruitable;
    }
    game->enterWorld();
    dialogs().openDialog(DialogTypeId::LianDanItem, 0, AlchemyTripod::kExpPill);
    game->wait(0.5f);
    EXPECT_TRUE(shows("ERROR_ALCHEMY_NOHERO"));
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::LianDanItem));

    dialogs().openDialog(DialogTypeId::Recruit);
    game->wait(0.5f);
    game->tapText("Iron Ox");
    game->tap("mRecruitBtn");
    game->wait(1);
    ASSERT_TRUE(player().getHero(kIronOx) && player().getHero(kIronOx)->isRecruited());
    dialogs().closeDialog();
    dialogs().openDialog(DialogTypeId::LianDanItem, 0, AlchemyTripod::kExpPill);
    game->wait(0.5f);
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::LianDanItem));
    EXPECT_EQ(text("mHeroName"), "Iron Ox");
}

TEST_F(Alchemy, AFriendsReadyCopperPillCanBeStolenOnce) {
    logIn();
    devserver::Account* friendly = nullptr;
    for (devserver::Account& other : server().world().accounts()) {
        // The search does not stop at a match, so with several the last account is used. The
        // player's own stove 0 is empty and cannot match.
        if (other.state<devserver::Furnaces>().stoves[0].pillType == AlchemyTripod::kCoinPill) friendly = &other;
    }
    ASSERT_NE(friendly, nullptr);
    // Whose furnaces the window shows is decided by this shared state, so it has to be set before
    // the window opens.
    furnaces().viewedUserCode = friendly->code;
    furnaces().viewedUserName = "Friend";
    dialogs().openDialog(DialogTypeId::LianDan);
    game->wait(1);
    EXPECT_TRUE(game->sees("Friend"));
    EXPECT_FALSE(game->find("mBuyFire"));
    EXPECT_FALSE(game->find("mTouDanBtn1")) << "a pill still brewing cannot be stolen";
    EXPECT_FALSE(game->find("mTouDanBtn2")) << "nor one that is watched";
    ASSERT_TRUE(game->find("mAddChaiBtn1"));
    const int copper = account().state<devserver::Wallet>()[MoneyType::Copper];
    game->tap("mTouDanBtn0");
    game->wait(1);
    // How much is stolen is left open and a gain is enough, while the count in the friend's stove
    // must be exactly one.
    EXPECT_GT(account().state<devserver::Wallet>()[MoneyType::Copper], copper);
    EXPECT_EQ(friendly->state<devserver::Furnaces>().stoves[0].stealCount, 1);
    EXPECT_FALSE(game->find("mTouDanBtn0")) << "the furnace is watched now";
    game->tap("mAddChaiBtn1");
    game->wait(1);
    EXPECT_FALSE(game->find("mAddChaiBtn1"));
    EXPECT_TRUE(game->find("mCdTime1"));
}

}  // namespace
}  // namespace qiv::test
