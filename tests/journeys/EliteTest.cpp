#include "devserver/features/Instances.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserOwn.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "util/I18N.h"

namespace qiv::test {
namespace {

constexpr int kTrial = 11;
constexpr int kResetPrice = 20;
constexpr std::string_view kEliteKey = "mNGKeyBtn10";

class Elite : public JourneyTest {
protected:
    devserver::InstanceProgress& progress() { return account().state<devserver::InstanceProgress>(); }

    void openElite() {
        game->tap(kEliteKey);
        game->wait(1);
        ASSERT_TRUE(dialogs().isOpen(DialogTypeId::EliteInstance));
    }
};

TEST_F(Elite, CardsStandByTheirBottomLeftCornersAndADragOverThemEntersNothing) {
    logIn();
    progress().instances[kTrial].cleared.clear();
    openElite();
    ASSERT_EQ(player().instances().openFloorCount, 1);
    const Node* first = game->find("floor0");
    ASSERT_TRUE(first);
    const Rect card = first->boundingBox();
    // One open floor makes one row of content: its cards fill it, and the closed one after three lies below.
    EXPECT_EQ(card.origin, Vec2(10, 0));
    EXPECT_EQ(game->find("floor1")->boundingBox().origin, Vec2(10 + card.size.width + 16, 0));
    EXPECT_EQ(game->find("floor3")->boundingBox().origin, Vec2(10, -(card.size.height + 15)));

    const Vec2 middle = first->worldPosition() + Vec2(card.size.width / 2, card.size.height / 2);
    game->drag(middle, middle + Vec2(0, 120));
    game->wait(0.5f);
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::EliteInstance)) << "a drag is no tap";
    EXPECT_NE(game->scene(), SceneTypeId::Fight);
}

TEST_F(Elite, AFloorWonTodayRefusesAndResetsAreCountedAndPriced) {
    logIn();
    progress().instances[kTrial].cleared = {{0, {.stars = 3, .foughtToday = true}}, {1, {.stars = 2}}};
    progress().eliteResetsUsed = 1;
    openElite();
    EXPECT_TRUE(game->sees(tr("INSTANCE_ELITE_FIGHTED")));
    game->tap("floor0");
    EXPECT_TRUE(shows("ERROR_INSTANCE_CANNOT_FIGHT"));

    game->tap("OnClickReSetCallBack");
    ASSERT_TRUE(dialogs().alertDialog());
    EXPECT_EQ(dialogs().alertDialog()->message(), tr("INSTANCE_RESETAFFIRM", kResetPrice * 2));
    game->tap("OnClickConfirmCallBack");
    ASSERT_TRUE(game->waitUntil([] { return player().instances().eliteResetsUsed == 2; }, 2));
    EXPECT_FALSE(game->sees(tr("INSTANCE_ELITE_FIGHTED"))) << "every floor can be fought again";

    game->tap("OnClickReSetCallBack");
    EXPECT_FALSE(dialogs().alertDialog());
    EXPECT_TRUE(game->comesToSee(tr("INSTANCE_RESET", 2)));
}

TEST_F(Elite, AutomaticFightingNeedsAWonFloor) {
    logIn();
    progress().instances[kTrial].cleared.clear();
    openElite();
    game->tap("OnClickGuaJiCallBack");
    EXPECT_TRUE(shows("ERROR_INSTANCE_AUTOFIGHT_ELITE_NOT_MONSTER"));
}

}  // namespace
}  // namespace qiv::test
