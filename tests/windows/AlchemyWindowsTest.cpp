#include <gmock/gmock.h>

#include <limits>

#include "app/Windows.h"
#include "configs/ConfigCenter.h"
#include "model/user/CUserAlchemyManager.h"
#include "protocol/AlchemyMessages.h"
#include "protocol/HeroMessages.h"
#include "tests/support/ModelTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "util/I18N.h"

namespace qiv::test {
namespace {

class AlchemyWindows : public ModelTest {
protected:
    AlchemyWindows() {
        installWindows();
        // The pills are for the heroes besides the main one.
        receive(UserHeroInfoPush{{heroRecord(kMainHero, 30), heroRecord(kIronOx)}});
    }

    static constexpr int kIronOx = 11;

    static CDialogManager& dialogs() { return CDialogManager::getInstance(); }
};

// The price of the next refresh grows with the refreshes of the day, a count that the server sends.
TEST_F(AlchemyWindows, TheRefreshPriceOfTheServersCountStopsAtTheLargestSum) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    const int price = tables().alchemy.settings().refreshPrice;
    ASSERT_GT(price, 1);
    for (const auto& [count, asked] :
         {std::pair{2, 3 * price}, std::pair{kLargest / price, kLargest}, std::pair{kLargest, kLargest}}) {
        receive(AlchemyStateReply{.refreshCount = count});
        dialogs().openDialog(DialogTypeId::LianDanItem, 0, AlchemyTripod::kCoinPill);
        step();
        ASSERT_TRUE(dialogs().isOpen(DialogTypeId::LianDanItem));
        tap("OnClickFreshBtnCallBack");
        ASSERT_NE(dialogs().alertDialog(), nullptr) << count;
        EXPECT_EQ(dialogs().alertDialog()->message(), tr("ALCHEMY_REFRESH", asked)) << count;
        dialogs().closeAll();
        step();
    }
}

}  // namespace
}  // namespace qiv::test
