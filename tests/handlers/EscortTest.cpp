/*
 * Exercises the escort road: what carts, counters and prices hold after server replies and after
 * time has passed. receive() delivers a reply to the model, advance() moves the game clock, and
 * notes() hands over the notes posted since it was last called, so a test may call it just to
 * discard earlier ones. Sprites hang under a bare node that stands for the road, and showCarts()
 * brings them in line with the model.
 */
#include <gmock/gmock.h>

#include "configs/ConfigCenter.h"
#include "engine/Director.h"
#include "model/manager/EscortManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/EscortMessages.h"
#include "tests/support/ModelTest.h"
#include "tests/support/TestRun.h"
#include "util/Notes.h"

namespace qiv {
namespace {

using namespace testing;

constexpr std::uint8_t kHalfHourCart = 5;

/// A cart as wide and high as the road, so that all of them lie under any touch.
class HugeCart final : public CartSprite {
public:
    void show(const EscortCart& cart) override { setTag(static_cast<int>(cart.ownerCode)); }
    bool covers(Vec2) const override { return true; }
};

class EscortTest : public test::ModelTest {
protected:
    static EscortManager& escort() { return EscortManager::sharedManager(); }

    void showCarts() {
        escort().updateInScene(*road, [] { return make<HugeCart>(); });
    }

    Ref<Node> road = make<Node>();
};

TEST_F(EscortTest, PricesFollowTheTableAndAZeroStepCostsOneStep) {
    // The prices are loaded by init(), so a new step takes effect only once the file has been
    // rewritten and read again.
    const auto useStep = [](int minutes) {
        test::writeContent("data/Escort_conf.csv",
                           fmt::format("-\n-\nkeys,,,,,,,,\nEscort_SpeedUp,{},,,,,,,\nEscort_SpeedUpPrice,5,,,,,,,\n"
                                       "Escort_ChangePrice,3,,,,,,,\n",
                                       minutes));
        ConfigCenter::sharedConfigCenter().init();
    };
    receive(EscortEnterReply{.escortSeconds = 1500, .refreshCount = 2});
    useStep(10);
    // 1500 seconds are two and a half steps of 10 minutes and are charged as three: 3 × 5 = 15.
    // With false, a single step is priced.
    EXPECT_EQ(escort().getSpeedupPrice(true), 15);
    EXPECT_EQ(escort().getSpeedupPrice(false), 5);
    // After two refreshes the third costs 3 × 3 = 9. Another 3 would make 12, so the 10 expected
    // below shows that the price does not go on rising by the full amount.
    EXPECT_EQ(escort().getRefreshCost(), 9);
    receive(EscortRefreshReply{});
    EXPECT_EQ(escort().getRefreshCost(), 10);
    useStep(0);
    EXPECT_EQ(escort().getSpeedupPrice(true), 5);
}

TEST_F(EscortTest, CartsFillTheEmptiestLanesKeepThemAndOverlapFromTheBottom) {
    EscortPlayerListPush list;
    for (int owner = 71; owner < 77; ++owner)
        list.records.push_back({.userCode = owner, .escortType = 2, .secondsLeft = 100});
    receive(list);
    showCarts();

    // Lane 0 lies lowest, at 100, and lanes are 65 apart, which puts lane 5 at 100 + 5 × 65 = 425.
    // The lowest cart has to be drawn last to cover those behind it.
    std::vector<float> heights;
    for (const auto& cart : road->children()) heights.push_back(cart->position().y);
    EXPECT_THAT(heights, ElementsAre(425, 360, 295, 230, 165, 100)) << "in drawing order";

    const std::int64_t foremost = escort().hitTest({});
    EXPECT_EQ(escort().findPlayer(foremost)->lane, 0);
    // The same owner comes again as type 1 and must keep its lane. Type 1 is also what
    // toggleLowEscort() hides below, while the type 2 carts stay touchable.
    receive(EscortPlayerListPush{true, {{.userCode = foremost, .escortType = 1, .secondsLeft = 50}}});
    showCarts();
    EXPECT_EQ(escort().hitTest({}), foremost);

    escort().toggleLowEscort();
    EXPECT_EQ(escort().findPlayer(escort().hitTest({}))->lane, 1) << "a hidden cart takes no touch";
    escort().removeAllPlayers();
    EXPECT_THAT(road->children(), IsEmpty());
}

TEST_F(EscortTest, TheForemostCartIsTheOneNearestItsJourneysEnd) {
    EXPECT_EQ(escort().foremostCart(), nullptr);
    receive(EscortPlayerListPush{true,
                                 {{.userCode = 81, .escortType = 1, .secondsLeft = 300},
                                  {.userCode = 82, .escortType = 1, .secondsLeft = 40},
                                  {.userCode = 83, .escortType = 1, .secondsLeft = 900}}});
    EXPECT_EQ(escort().foremostCart()->ownerCode, 82);
    receive(EscortPlayerListPush{true, {{.userCode = 83, .escortType = 1, .secondsLeft = 10}}});
    EXPECT_EQ(escort().foremostCart()->ownerCode, 83);
}

TEST_F(EscortTest, ACartGlidesToItsNewPlace) {
    const Rect screen(0, 0, 1024, 768);
    EscortCart cart{.secondsLeft = 900, .totalSeconds = 1800};
    EXPECT_EQ(cart.position(screen).x, 562);

    // The glide covers 600 seconds in 20 ticks of 30 each: 870 after the first, 300 after the
    // last. Then glideSeconds is empty and the place follows from 300 of 1800 seconds left.
    cart.quickMoveTo(300);
    cart.onTick(0);
    EXPECT_EQ(cart.glideSeconds, 870);
    for (int frame = 1; frame < 20; ++frame) cart.onTick(0);
    EXPECT_FALSE(cart.glideSeconds);
    EXPECT_EQ(cart.position(screen).x, 837);
}

TEST_F(EscortTest, ThePlayersCartRunsOnTheServerClockAndLeavesTheRoadOnArrival) {
    const std::int64_t self = player().userCode;
    receive(EscortEnterReply{.escortsLeft = 1, .robCdSeconds = 2, .guardName = "Lin"});
    receive(EscortStartReply{.escortSeconds = 6, .escortType = kHalfHourCart});
    receive(EscortPlayerListPush{true, {{.userCode = self, .escortType = kHalfHourCart, .secondsLeft = 6}}});
    EXPECT_EQ(escort().escortsLeft, 0);
    EXPECT_EQ(escort().guardName, "");
    showCarts();

    advance(3.5);
    EXPECT_EQ(escort().escortSecondsLeft, 3);
    EXPECT_EQ(escort().findPlayer(self)->secondsLeft, 3);
    EXPECT_EQ(escort().robCooldown, 0);

    Scope scene;
    // The road is redrawn on the note itself, so it ends up empty only if the cart has left the
    // model before the note is posted.
    scene.observe(note::ESCORTPLAYER_UPDATE, [&] { showCarts(); });
    notes();
    advance(5);
    EXPECT_THAT(notes(), ElementsAre(note::ESCORTINFO_UPDATE, note::ESCORT_SPARK_CHANGE, note::ESCORTPLAYER_UPDATE));
    EXPECT_FALSE(escort().findPlayer(self));
    EXPECT_THAT(road->children(), IsEmpty());
}

TEST_F(EscortTest, ARefusedStartStillSetsTheTimeAndCountsStopAtZero) {
    receive(EscortStartReply{.result = 2, .escortSeconds = 400});
    EXPECT_EQ(escort().escortSecondsLeft, 400);

    receive(EscortStartReply{});
    EXPECT_THAT(notes(), ElementsAre(note::ESCORTSTATUS_UPDATE));
    receive(EscortReplyInviteReply{});
    EXPECT_EQ(escort().escortsLeft, 0);
    EXPECT_EQ(escort().guardsLeft, 0);
}

}  // namespace
}  // namespace qiv
