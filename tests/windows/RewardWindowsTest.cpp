/*
 * Checks the reward, recharge and marriage windows, above all where the server's numbers or the
 * config tables leave the usual range: levels beyond the last VIP row, items without a row, counts
 * that would overflow. Helpers that make texts and amounts are called directly. Windows are opened
 * through open() and fed by receive(), and useTable() swaps a config file and reloads the tables,
 * which has to happen before the window that reads them opens.
 */
#include <gmock/gmock.h>

#include <limits>

#include "app/Windows.h"
#include "configs/ConfigCenter.h"
#include "engine/Files.h"
#include "model/user/CUserAlchemyManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/ActivityMessages.h"
#include "protocol/SocialMessages.h"
#include "protocol/UserMessages.h"
#include "tests/support/ModelTest.h"
#include "tests/support/TestRun.h"
#include "ui/CDialogManager.h"
#include "util/I18N.h"
#include "windows/rewards/CDialog_DailyLogin.h"
#include "windows/rewards/CDialog_Exchange.h"
#include "windows/rewards/CDialog_Helper.h"
#include "windows/rewards/CDialog_SignIn.h"
#include "windows/rewards/CDialog_User_TopUp.h"
#include "windows/social/CDialog_Marriage.h"

namespace qiv::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kSword = 101, kFang = 402, kNoSuchItem = 99999;

class RewardWindows : public ModelTest {
protected:
    RewardWindows() { installWindows(); }

    static CDialogManager& dialogs() { return CDialogManager::getInstance(); }
    // Lets half a second pass after opening, so that the window is ready for taps. Window must be
    // the class registered for that type, since the result is used without a check.
    template <class Window>
    Window& open(DialogTypeId type) {
        dialogs().openDialog(type);
        advance(0.5f);
        return *dialogs().getDialog<Window>(type);
    }
    std::string frameOf(std::string_view member) const { return find<Sprite>(member)->frame()->name; }
    static std::string nameOf(int itemId) { return tables().item.getItem(itemId)->name; }
    // Replaces the whole file, so the rows passed in must hold everything the reload needs,
    // headings included.
    static void useTable(const std::string& file, const std::string& rows) {
        test::writeContent(file, rows);
        ConfigCenter::sharedConfigCenter().init();
    }
};

TEST_F(RewardWindows, TheFirstLevelsPillLinesUseTheirOwnKeys) {
    // Times are stored in seconds and shown in hours: 5400 / 3600 is 1.5.
    VIP_INFO vip{.copperDrugFastCd = 5400, .expDrugFastCd = 3600};
    EXPECT_EQ(vipPrivilegeColumns(vip).left,
              tr("VIP_COPPER_DRUG_FAST_CD1", 1.5) + "\n" + tr("VIP_EXP_DRUG_FAST_CD1", 1.0) + "\n");
    // Nothing but the level changes, so the other keys, without the final 1, must come from the
    // level alone.
    vip.level = 3;
    EXPECT_EQ(vipPrivilegeColumns(vip).left,
              tr("VIP_COPPER_DRUG_FAST_CD", 1.5) + "\n" + tr("VIP_EXP_DRUG_FAST_CD", 1.0) + "\n");
}

TEST_F(RewardWindows, TheNinthPrivilegeAndLaterGoIntoTheRightColumn) {
    // Eight privileges, one line each, which is just what the left column takes.
    const VIP_INFO eight{.arenaBuyCount = 1,
                         .buyFireCount = 1,
                         .tripodMaxLevel = 1,
                         .drugMaxQuality = true,
                         .sealLevel = 1,
                         .eliteResetCount = 1,
                         .buyCopperCount = 1,
                         .buyEnergyCount = 1};
    EXPECT_THAT(vipPrivilegeColumns(eight).right, IsEmpty());

    VIP_INFO nine = eight;
    nine.openModel = 5;  // outside 1 to 4: no line
    EXPECT_THAT(vipPrivilegeColumns(nine).right, IsEmpty());
    nine.openModel = 2;
    EXPECT_EQ(vipPrivilegeColumns(nine).right, tr("VIP_ESCORT_OENMODEL2") + "\n");
    EXPECT_THAT(vipPrivilegeColumns(nine).left, Not(HasSubstr(tr("VIP_ESCORT_OENMODEL2"))));
}

TEST_F(RewardWindows, RechargeButtonsBuyByTheirTag) {
    // Tag 4 lies beyond the four amounts and falls back to the first, 100.
    const std::pair<int, int> cases[] = {{0, 100}, {1, 500}, {2, 1000}, {3, 5000}, {4, 100}};
    for (const auto& [tag, amount] : cases) EXPECT_EQ(CDialog_User_TopUp::amountOfTag(tag), amount) << tag;
}

TEST_F(RewardWindows, GiftCodesLoseOnlyTheSpacesAtTheirEnds) {
    // Spaces inside a code and tabs at its ends are kept; a code of nothing but spaces becomes
    // empty.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"  abcd  ", "abcd"}, {" abcde", "abcde"}, {"ab cd e", "ab cd e"}, {"\tabcd\t", "\tabcd\t"}, {"   ", ""}};
    for (const auto& [typed, sent] : cases) EXPECT_EQ(CDialog_Exchange::trimSpaces(typed), sent) << typed;
}

TEST_F(RewardWindows, TheRechargeBarAndBadgesStayWithinTheVipTable) {
    receive(VipUpdateReply{.vipLevel = 2, .vipPoints = 700});
    auto& window = open<CDialog_User_TopUp>(DialogTypeId::TopUp);
    EXPECT_EQ(frameOf("mVipLevel"), "V2.png");
    EXPECT_EQ(frameOf("mNextVipLevel"), "V3.png");
    // Level 3 needs 1000 points, and 1000 - 700 leaves 300. With 1500 the difference would be
    // -500, which is shown as 0.
    EXPECT_EQ(find<Label>("mBuyValue")->text(), "300");
    receive(VipUpdateReply{.vipLevel = 2, .vipPoints = 1500});
    EXPECT_EQ(find<Label>("mBuyValue")->text(), "0") << "more than the next level needs";

    // From the top row on there is no next level: the badge is the top row's, and the rest keeps what it showed.
    for (const int level : {12, 13, 255}) {
        receive(VipUpdateReply{.vipLevel = static_cast<std::uint8_t>(level), .vipPoints = 99999});
        EXPECT_EQ(frameOf("mVipLevel"), "V12.png") << level;
        EXPECT_EQ(frameOf("mNextVipLevel"), "V3.png") << level;
        EXPECT_EQ(find<Label>("mBuyValue")->text(), "0") << level;
        // The value follows the new points, while the maximum is still the 1000 set for level 3.
        EXPECT_EQ(std::pair(window.bar().value(), window.bar().maxValue()), std::pair(99999, 1000)) << level;
    }
}

TEST_F(RewardWindows, AVipLevelWithoutARowPromisesNothing) {
    const std::string table = files().read("data/Vip_conf.csv").value();
    // Cuts in front of the row for level 3 and keeps the line break that ends the row before it.
    useTable("data/Vip_conf.csv", table.substr(0, table.find("\n3,") + 1));  // the levels 0 to 2
    ASSERT_EQ(tables().vip.rows().size(), 3u);

    receive(VipUpdateReply{.vipLevel = 5, .vipPoints = 1200});
    auto& window = open<CDialog_User_TopUp>(DialogTypeId::TopUp);
    EXPECT_EQ(frameOf("mVipLevel"), "V2.png") << "the last row's";
    EXPECT_EQ(std::pair(window.bar().value(), window.bar().maxValue()), std::pair(1200, 100));

    const auto card = CDialog_VIPPrivilege::createPanel(window);
    const auto text = [&card](const char* member) { return static_cast<Label*>(card->findByName(member))->text(); };
    // Filled with a known level first, so that the empty texts below show that the card was
    // cleared and not merely never written.
    card->setItemInfo(2);
    EXPECT_EQ(text("mVIPNeed"), "500");
    EXPECT_NE(text("mVIPTeQuan0"), "");
    card->setItemInfo(5);
    // The badge goes by the level itself and needs no row, unlike the texts.
    EXPECT_EQ(static_cast<Sprite*>(card->findByName("mVIPLevel"))->frame()->name, "V5.png");
    for (const char* member : {"mVIPNeed", "mVIPTeQuan0", "mVIPTeQuan1"}) EXPECT_EQ(text(member), "") << member;
}

TEST_F(RewardWindows, CheckInRewardsFillAtMostTheFivePlacesAndTheRestKeepTheLayout) {
    struct Case {
        int rows;
        int titledZero;  ///< Places whose title has no row behind it.
    };
    // Six rows are one more than the five places, so the sixth is not shown. Three rows leave two
    // places over, whose titles read day 0.
    for (const auto& [rows, titledZero] : {Case{6, 0}, Case{3, 2}}) {
        std::string table = "days signed,item,count\n";
        for (int row = 0; row < rows; ++row) table += fmt::format("{},{},1\n", row + 1, kSword + row);
        // The same file goes on with a second heading and its own row, which follow however many
        // check-in rows there are.
        useTable("data/checkin_conf.csv", table + "first recharge,item,count\n1,121,1\n");
        receive(VipUpdateReply{.vipLevel = 200});
        open<CDialog>(DialogTypeId::SignIn);

        EXPECT_EQ(frameOf("mVipLevel"), "V12.png") << "a level beyond the table";
        const auto shown = texts();
        for (int row = 0; row < rows; ++row) {
            const bool placed = row < CDialog_SignIn::kRewardSlots;
            // The flag counts as 1 or 0: a placed row has its title exactly once, a row beyond the
            // places not at all.
            EXPECT_EQ(std::ranges::count(shown, tr("SIGNIN_TOTALDAYNUM", row + 1)), placed) << rows << " " << row;
            EXPECT_EQ(sees(nameOf(kSword + row)), placed) << rows << " " << row;
        }
        EXPECT_EQ(std::ranges::count(shown, tr("SIGNIN_TOTALDAYNUM", 0)), titledZero) << rows;
        // Icons are counted from 0, so this is the fourth place: filled with six rows, without an
        // icon with three.
        EXPECT_EQ(find("mItemIcon3") != nullptr, rows > 3) << rows;
        // The next pass brings another table, so the window must be built again from it.
        dialogs().closeDialog(DialogTypeId::SignIn);
    }
}

TEST_F(RewardWindows, TheCardsLeftOfTheServersWildCountStopAtTheLargestNumber) {
    // Even with an allowance of 0, taking away -2147483648 gives 2147483648, one more than an int
    // can hold, so the figure has to stop at 2147483647.
    receive(EachDayStateReply{.cardFlipsUsed = std::numeric_limits<std::int32_t>::min()});
    open<CDialog_DailyLogin>(DialogTypeId::DailyLogin);
    EXPECT_TRUE(sees(std::to_string(std::numeric_limits<int>::max())));
}

TEST_F(RewardWindows, TheAllowancesLeftOfTheServersWildCountsStopAtTheLargestNumber) {
    constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
    constexpr int kLargest = std::numeric_limits<int>::max();
    // These counts are written straight into the model, because entryInfo() can be asked without
    // opening a window.
    player().copperBoughtToday = kLeast;
    player().energyBoughtToday = kLeast;
    player().alchemy().fireBought = kLeast;
    EXPECT_EQ(CDialog_Helper::entryInfo(0), tr("HELPER_ITEM_BUYTONG_INFO", kLargest));
    EXPECT_EQ(CDialog_Helper::entryInfo(1), tr("HELPER_ITEM_BUYTI_INFO", kLargest));
    EXPECT_EQ(CDialog_Helper::entryInfo(7), tr("HELPER_ITEM_BUYFIRE_INFO", kLargest));

    open<CDialog_Marriage>(DialogTypeId::Marriage);
    constexpr int kHero = 2;
    // The marriage, with the player as one of the two spouses, has to be known before the push
    // below can refer to it by its id.
    receive(MarriageInfoReply{.marriageId = 1,
                              .level = 1,
                              .spouses = {{{.userCode = player().userCode, .nickname = "Mei", .iconHeroId = kHero},
                                           {.userCode = 7, .nickname = "Lin", .iconHeroId = kHero}}}});
    receive(UserSocialInfoPush{.marriageId = 1, .growCount = kLeast});
    EXPECT_TRUE(sees(tr("MARRIAGE_PEIYANGNUM", kLargest)));
}

TEST_F(RewardWindows, ACardWhoseItemHasNoRowIsLeftBlank) {
    auto& window = open<CDialog_DailyLogin>(DialogTypeId::DailyLogin);
    // An ASSERT in here leaves just the lambda, not the test. sent() hands out a request once, so
    // each turn finds one, its own.
    const auto turn = [&](const char* card, std::array<Protocol_ItemCount, 3> rewards) {
        tap(card);
        ASSERT_EQ(sent<EachDayCardRequest>().size(), 1u);
        receive(EachDayCardReply{.card = 0, .cardRewards = rewards});
        advance(2);
        ASSERT_EQ(window.cardState(), CDialog_DailyLogin::CardState::FaceUp);
    };
    turn("mPaiZiBtn0", {{{kSword, 2}, {kSword, 3}, {kSword, 4}}});
    EXPECT_TRUE(sees(nameOf(kSword)));
    // A tap on a card that lies face up turns the cards back, which a new turn needs.
    tap("mPaiZiBtn0");
    advance(1);
    ASSERT_EQ(window.cardState(), CDialog_DailyLogin::CardState::Idle);

    // The known item lies between two unknown ones, so a blank card must neither stop the filling
    // nor shift the fang from its place. The blank cards show no count either, hence no X2 and no
    // X4.
    turn("mPaiZiBtn1", {{{kNoSuchItem, 2}, {kFang, 3}, {kNoSuchItem, 4}}});
    EXPECT_FALSE(sees(nameOf(kSword))) << "nothing of the earlier turn";
    EXPECT_TRUE(sees(nameOf(kFang)));
    EXPECT_THAT(texts(), AllOf(Contains("X3"), Not(Contains("X2")), Not(Contains("X4"))));
    EXPECT_EQ(find("mIcon0"), nullptr);
    EXPECT_NE(find("mIcon1"), nullptr);
    EXPECT_EQ(find("mIcon2"), nullptr);
}

}  // namespace
}  // namespace qiv::test
