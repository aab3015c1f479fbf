#include "configs/ConfigCenter.h"
#include "devserver/features/Users.h"
#include "engine/controls/Button.h"
#include "model/user/CUserOwn.h"
#include "tests/support/JourneyTest.h"
#include "ui/CDialogManager.h"
#include "windows/rewards/CDialog_User_TopUp.h"

namespace qiv::test {
namespace {

/// Recharge and VIP, the daily windows, the lottery and the reward tips, played through the windows.
class Rewards : public JourneyTest {
protected:
    static CDialogManager& dialogs() { return CDialogManager::getInstance(); }

    void open(DialogTypeId type) {
        dialogs().openDialog(type);
        game->wait(0.5f);
    }
    /// The recharge button of that tag.
    Button* buttonTagged(int tag) {
        const Node* page = game->find("mBuyNode");
        for (Button* button : game->findAll<Button>()) {
            for (const Node* up = button->parent(); up && button->tag() == tag; up = up->parent()) {
                if (up == page) return button;
            }
        }
        return nullptr;
    }
};

TEST_F(Rewards, RechargingFiveThousandRaisesTheStonesAndTheVipBar) {
    logIn();
    open(DialogTypeId::TopUp);
    auto* window = dialogs().getDialog<CDialog_User_TopUp>(DialogTypeId::TopUp);
    ASSERT_NE(window, nullptr);
    const int stones = player().spiritStones, points = player().vipPoints;
    EXPECT_EQ(window->bar().value(), points);

    Button* largest = buttonTagged(3);
    ASSERT_NE(largest, nullptr);
    game->tap(*largest);
    ASSERT_TRUE(game->waitUntil([&] { return player().vipPoints == points + 5000; }, 5));
    game->wait(0.5f);
    EXPECT_EQ(player().spiritStones, stones + 5000 * devserver::kStonesPerUnit);
    EXPECT_EQ(window->bar().value(), points + 5000);
    EXPECT_EQ(account().vipPoints, points + 5000);
}

TEST_F(Rewards, ThePrivilegeCardsPageAndLeadBackToRecharging) {
    logIn();
    open(DialogTypeId::TopUp);
    auto* window = dialogs().getDialog<CDialog_User_TopUp>(DialogTypeId::TopUp);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(game->find("mBuyNode"), nullptr);
    game->tap("OnClickVipTeQuanBtnCallBack");
    game->wait(0.3f);
    ASSERT_TRUE(window->onPrivilegePages());
    EXPECT_EQ(game->find("mBuyNode"), nullptr);
    EXPECT_EQ(game->findAll<CDialog_VIPPrivilege>().size(), 1u) << "one card shows at a time";

    // Dragging far past the last card never goes beyond level 12.
    for (int i = 0; i < 16; ++i) {
        game->drag({700, 400}, {200, 400});
        game->wait(0.4f);
    }
    EXPECT_EQ(window->currentCard(), CDialog_User_TopUp::kLevels - 1);

    game->tap("OnClickBuyBtnCallBack");
    game->wait(0.3f);
    EXPECT_FALSE(window->onPrivilegePages());
    EXPECT_NE(game->find("mBuyNode"), nullptr);
}

}  // namespace
}  // namespace qiv::test
