/*
 * Feeds server messages into the player's item, spirit and task models and checks what they then
 * hold, announce and send. The three models hang together: moving an item changes what counts as
 * owned, and that changes recipes and the progress of collecting tasks. Notes and requests pile up
 * between checks, so several tests read them once just to drop those made by the setup. One test
 * also passes the requests on to a real development server and plays its answers back.
 */
#include <gmock/gmock.h>

#include "configs/ConfigCenter.h"
#include "devserver/features/Items.h"
#include "engine/Files.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserSpiritManager.h"
#include "model/user/CUserTaskManager.h"
#include "network/GameServerChannel.h"
#include "network/requests/ItemRequests.h"
#include "protocol/InstanceMessages.h"
#include "protocol/ItemMessages.h"
#include "protocol/SceneMessages.h"
#include "protocol/SpiritMessages.h"
#include "protocol/TaskMessages.h"
#include "tests/model/BlankPanel.h"
#include "tests/support/ModelTest.h"
#include "tests/support/TestRun.h"
#include "tests/support/WireClient.h"
#include "ui/CPanelManager.h"
#include "util/Notes.h"

namespace qiv {
namespace {

using namespace testing;
using enum ItemContainerType;

constexpr int kSword = 101;
constexpr int kSeal = 300;
constexpr int kMoonleaf = 401;
constexpr int kFang = 402;
constexpr int kSwordRecipe = 451;

class BelongingsTest : public test::ModelTest {
protected:
    // Adds, moves or removes an item, depending on what the model already holds under the code: a
    // known code in another container is a move, and None deletes it. The leading 0 marks an
    // update that is no gain, unlike the 1 used in the tip test.
    void put(std::int64_t code, int itemId, std::uint8_t count, ItemContainerType container, std::uint8_t position) {
        receive(ItemUpdatePush{0, {{container, kMainHero, position, code, itemId, count}}});
    }
    void putSpirit(std::int64_t code, int spiritId, SpiritLocation location, std::uint8_t position = 0) {
        receive(SpiritInfoUpdatePush{{{code, spiritId, 35, 2, location, kMainHero, position, 4}}});
    }

    CUserItemManager& items = player().items();
    CUserSpiritManager& spirits = player().spirits();
    CUserTaskManager& tasks = player().tasks();
};

TEST_F(BelongingsTest, AnItemIsAnnouncedWhereItLeavesAndWhereItArrives) {
    put(7, kSword, 1, Package, 3);
    put(7, kSword, 1, Warehouse, 0);
    put(7, kSword, 1, Equipment, 2);
    EXPECT_EQ(player().getMainHero()->getEquipment(2), 7);
    // Position 7 is no equipment slot, so the item leaves slot 2 without arriving anywhere: all
    // slots read 0 and no note is made for it.
    put(7, kSword, 1, Equipment, 7);
    EXPECT_THAT(player().getMainHero()->equipment, Each(0));
    put(7, kSword, 1, None, 0);
    EXPECT_EQ(items.getItem(7), nullptr);

    // Each container announces the item twice, first as arriving (false) and then as leaving
    // (true), with the position it had there. For the hero both notes name slot 2, and nothing is
    // said of position 7.
    for (const auto& [name, position] :
         {std::pair{note::PACKAGE_ITEM_CHANGE, 3}, {note::WAREHOUSE_ITEM_CHANGE, 0}, {note::HERO_ITEM_CHANGE, 2}}) {
        EXPECT_THAT(records<ItemNotify>(name),
                    ElementsAre(FieldsAre(false, 7, position), FieldsAre(true, 7, position)));
    }
}

TEST_F(BelongingsTest, TheBuyBackListKeepsTheLastFifteenAndTheyDoNotCountAsOwned) {
    // Sixteen items go into a list that holds fifteen, so code 1 drops out and code 2 becomes the
    // first.
    for (int code = 1; code <= 16; ++code) put(code, kSwordRecipe, 1, Recover, 0);
    EXPECT_THAT(std::pair(items.recover.count(), items.recover.at(0)), Pair(15, 2));
    put(20, kSword, 1, Package, 0);
    EXPECT_FALSE(items.getItem(20)->canCompose());
    // A code of 0 means that no such item is owned, although fifteen recipes lie in the buy-back
    // list.
    EXPECT_EQ(items.getItemCodeById(kSwordRecipe), 0);

    // Moving code 2 to the warehouse leaves 14 entries starting at code 3. The recipe now counts
    // as owned, so the sword can be composed.
    put(2, kSwordRecipe, 1, Warehouse, 0);
    EXPECT_THAT(std::pair(items.recover.count(), items.recover.at(0)), Pair(14, 3));
    EXPECT_TRUE(items.getItem(20)->canCompose());
}

TEST_F(BelongingsTest, OnlyWhatIsGainedIntoThePackageAndUsableGetsATip) {
    std::vector<std::int64_t> tips;
    CPanelManager::getInstance().registerPanel<PanelSlot::RewardTip, BlankPanel>(
        [&](BlankPanel&, RewardTipKind, std::int64_t code) { tips.push_back(code); });
    // Three items that must give no tip: code 1 comes as a plain update, code 2 is gained into the
    // warehouse, and code 3 has the item id 9999. Only code 4 meets all the conditions.
    put(1, kSword, 1, Package, 0);
    receive(ItemUpdatePush{1, {{Warehouse, 0, 0, 2, kSword, 1}, {Package, 0, 1, 3, 9999, 1}}});
    receive(ItemUpdatePush{1, {{Package, 0, 2, 4, kSword, 1}}});
    EXPECT_THAT(tips, ElementsAre(4));
}

TEST_F(BelongingsTest, TheItemBeingEquippedIsKnownUntilAnyResultArrives) {
    // The code needs more than 32 bits, so a path that cut it short would leave 7 and fail the
    // next check.
    CMessageHandlerCollection::CG_ITEM_EQUIP_Generator(gameChannel(), 0x1'0000'0007, false, kMainHero, 0);
    EXPECT_EQ(player().equippingItemCode, 0x1'0000'0007);
    // The result has nothing to do with the item's code. Any result ends the wait, whatever it
    // says.
    receive(ItemActionResultPush{.result = 7});
    EXPECT_EQ(player().equippingItemCode, 0);
}

TEST_F(BelongingsTest, SortingMergesAndOrdersTheStacksOnTheDevelopmentServer) {
    std::string table = files().read("data/Item_conf.csv").value();
    // Lowers the stack limit of item 401 from 99 to 10 in its row of the table, so that a few
    // items are enough to fill a stack. If the text is not found, replace throws and the test
    // fails at once. The tables are then loaded again, before the server is created.
    table.replace(table.find(",99,", table.find("\n401,")), 4, ",10,");
    test::writeContent("data/Item_conf.csv", table);
    ConfigCenter::sharedConfigCenter().init();

    devserver::DevServer server({.livelyBots = false});
    test::WireClient client(server, "sorter");
    auto& stock = client.account().state<devserver::Inventory>().items;
    stock.clear();
    for (const auto& [itemId, count, position] : {std::tuple<int, std::uint8_t, std::int8_t>{kSeal, 1, 0},
                                                  {kMoonleaf, 3, 1},
                                                  {kMoonleaf, 9, 4},
                                                  {kMoonleaf, 5, 6}}) {
        // The same codes go to the server's stock and to the client's model, since the server's
        // updates name items by code.
        const std::int64_t code = 1000 + position;
        stock[code] = {code, itemId, count, 0, {Package, 0, position}};
        put(code, itemId, count, Package, static_cast<std::uint8_t>(position));
    }

    items.sortPackage();
    // Sorting only sends requests. The client keeps its four stacks until the answers have been
    // played back below.
    EXPECT_EQ(items.package.realCount(), 4);
    for (const WireBytes& request : requests()) {
        client.sendBytes(request);
        for (const auto& update : client.all<ItemUpdatePush>()) receive(update);
    }
    std::vector<std::pair<int, int>> stacks;
    // Stops at the first position that holds no item, so a stack lying behind a gap would be
    // missed here. The count of three further down rules that out.
    for (int position = 0; const CUserItem* item = items.getItem(items.package.at(position)); ++position) {
        stacks.emplace_back(item->itemId, item->count);
    }
    // The 3 + 9 + 5 = 17 leaves fill one stack of 10 and leave 7 in a second. The seal had the
    // first position before and now comes last.
    EXPECT_THAT(stacks, ElementsAre(Pair(kMoonleaf, 10), Pair(kMoonleaf, 7), Pair(kSeal, 1)));
    EXPECT_EQ(items.package.realCount(), 3);

    // A package that is already in order must not trouble the server again.
    items.sortPackage();
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(BelongingsTest, SpiritsLeaveGapsInTheTemporaryList) {
    receive(SpiritContainerInfoPush{1, 2});
    putSpirit(1, 11, SpiritLocation::Temporary);
    putSpirit(2, 2, SpiritLocation::Temporary);
    putSpirit(3, 21, SpiritLocation::Temporary);
    EXPECT_THAT(std::pair(spirits.currentTien, spirits.shownTien), Pair(4, 1));
    // Of the three spirits two can be picked up and one can be sold. The steps below do the same
    // by hand, picking up spirit 1 and selling spirit 2.
    EXPECT_THAT(std::pair(spirits.getCanBatchPickCount(), spirits.getCanBatchSellCount()), Pair(2, 1));
    notes();

    putSpirit(1, 11, SpiritLocation::Package);
    putSpirit(2, 2, SpiritLocation::None);
    // Both spirits leave the list, and the last flag tells the one that is gone altogether (2)
    // from the one that only moved (1).
    EXPECT_THAT(records<SpiritNotify>(note::TEMP_SPIRIT_CHANGE),
                ElementsAre(FieldsAre(1, 0, true, false), FieldsAre(2, 0, true, true)));
    // A spirit that leaves turns into a 0 instead of closing the gap, so spirit 3 keeps its index
    // of 2.
    EXPECT_THAT(std::vector(spirits.temporary.begin(), spirits.temporary.end()), ElementsAre(0, 0, 3));
    EXPECT_EQ(spirits.getPackageEmptyPos(), 1);
    putSpirit(3, 21, SpiritLocation::Package, 1);
    // The package has two places, 0 and 1. Once both are taken, -1 says that there is no empty
    // one.
    EXPECT_EQ(spirits.getPackageEmptyPos(), -1);
}

TEST_F(BelongingsTest, AWornSpiritCountsForItsHeroUnlessItsSlotDoesNotExist) {
    spirits.selectedHeroId = kMainHero;
    putSpirit(1, 11, SpiritLocation::Hero, 7);
    // Slot 8 lies past the last one, so this spirit is not announced, while the one in slot 7 is.
    putSpirit(2, 21, SpiritLocation::Hero, 8);
    EXPECT_THAT(records<SpiritNotify>(note::HERO_SPIRIT_CHANGE), ElementsAre(FieldsAre(1, 7, false, false)));
    EXPECT_EQ(player().getMainHero()->getSpritFightLevel(), 40);
    EXPECT_EQ(spirits.getSpirit(1)->getAllAttrib(), "Health: +240\n");
    EXPECT_TRUE(spirits.haveSameAttribItem(14));
    EXPECT_FALSE(spirits.haveSameAttribItem(15));
}

TEST_F(BelongingsTest, CollectProgressIsTheLesserOfOwnedAndNeeded) {
    put(1, kFang, 1, Warehouse, 0);
    receive(TaskAcceptListPush{{{4, 2}}});
    // The push came with a 2, but the progress is worked out from what the player owns, which is
    // one fang.
    EXPECT_EQ(tasks.getTask(4)->richTargetCount(), "(1/2)");
    put(2, kFang, 12, Package, 0);
    notes();
    // Going from 13 owned fangs to 11 changes nothing for the task, as both are capped at the 2 it
    // needs. No state change may be announced.
    put(2, kFang, 10, Package, 0);
    EXPECT_TRUE(tasks.getTask(4)->isCanFinish());
    EXPECT_THAT(payloads(note::TASK_STATE_CHANGE), IsEmpty());
    // Selling the larger stack takes it out of what is owned, so a task that could be finished
    // falls back to 1 of 2, and this is announced once.
    put(2, kFang, 10, Recover, 0);
    EXPECT_EQ(tasks.getTask(4)->targetCount, 1);
    EXPECT_THAT(payloads(note::TASK_STATE_CHANGE), SizeIs(1));
}

TEST_F(BelongingsTest, OnlyTheRightFloorAndTheRightRecruitAdvanceATask) {
    receive(TaskAcceptListPush{{{2, 0}, {15, 0}, {9999, 0}}});
    receive(HeroUpdateListPush{{11, 12}});
    const auto progress = [&] { return std::pair(tasks.getTask(2)->targetCount, tasks.getTask(15)->targetCount); };
    receive(InstanceFightResultPush{.instanceId = 1, .floor = 1});
    receive(HeroRecruitReply{12, 0});
    EXPECT_THAT(progress(), Pair(0, 0));
    // The second win on the same floor must not count again, so the progress stays at 1.
    for (int twice = 0; twice < 2; ++twice) receive(InstanceFightResultPush{.instanceId = 1, .floor = 0});
    receive(HeroRecruitReply{11, 0});
    EXPECT_THAT(progress(), Pair(1, 1));
    EXPECT_THAT(tasks.getAcceptedTaskList(), ElementsAre(2)) << "the other is above the player's level";

    // The list of accepted tasks is measured against the player's heroes, so it is empty without
    // them, although nothing was finished or given up.
    player().clearHeros();
    EXPECT_THAT(tasks.getAcceptedTaskList(), IsEmpty());
}

TEST_F(BelongingsTest, AMainLineTaskLeadsThePlayerOnByItself) {
    std::vector<int> talks;
    CPanelManager::getInstance().registerPanel<PanelSlot::NPCDialog, BlankPanel>(
        [&](BlankPanel&, int npcId) { talks.push_back(npcId); });
    receive(TaskActivateListPush{{1}});
    EXPECT_THAT(tasks.getTaskListByNpc(501), ElementsAre(1));

    receive(TaskAcceptReply{0, 1});
    // Once accepted, the task is no longer on offer at NPC 501, and NPC 502 is the one to finish
    // it. The player sets out at once without a tap, which shows as a single move request.
    EXPECT_THAT(tasks.getTaskListByNpc(501), IsEmpty());
    EXPECT_TRUE(tasks.getNpcAcceptedFinishTaskState(502));
    EXPECT_THAT(sent<ScenePlayerMoveRequest>(), ElementsAre(FieldsAre(Field(&CPoint::x, 1330))));

    // The follow-up task is made known before the first is finished, so the talk with NPC 502 can
    // lead straight on to it.
    receive(TaskActivateListPush{{2}});
    receive(TaskFinishReply{0, 1});
    EXPECT_THAT(talks, ElementsAre(502));

    receive(TaskAcceptReply{0, 2});
    EXPECT_THAT(std::pair(tasks.trackedTaskId, player().targetHotspot), Pair(2, 1001));
    // Replies about an unknown task must change nothing: task 2 stays the only accepted one.
    receive(TaskAcceptReply{0, 9999});
    receive(TaskFinishReply{0, 9999});
    EXPECT_THAT(tasks.getAcceptedTaskList(), ElementsAre(2));
}

}  // namespace
}  // namespace qiv
