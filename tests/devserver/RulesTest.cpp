/*
 * Tests the server's general rules: items, heroes, cultivation, tasks, fights, purchases, rewards
 * and payments, and how it bears random input. Most tests act through the novice client and then
 * compare its replies with the live bag and wallet, to which the fixture holds references. Tests
 * put items, money and levels straight into that state, so the server's own checks apply only to
 * the request under test. carryOut plays the work of one task for the run through the main line,
 * while teamOf and Playback build a fight and replay its actions as a client would. Config tables
 * are shared beyond the fixture, so a test that changes them has to load them again.
 */
#include <gmock/gmock.h>

#include "configs/ConfigCenter.h"
#include "devserver/features/Activities.h"
#include "devserver/features/Fights.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Items.h"
#include "devserver/features/Tasks.h"
#include "devserver/features/Users.h"
#include "protocol/ActivityMessages.h"
#include "protocol/Broadcasts.h"
#include "protocol/ChatMessages.h"
#include "protocol/InstanceMessages.h"
#include "protocol/ItemMessages.h"
#include "protocol/TaskMessages.h"
#include "protocol/UserMessages.h"
#include "tests/support/WireClient.h"

namespace qiv::devserver {
namespace {

using test::WireClient;
using testing::ElementsAre;
using enum ItemContainerType;

struct Rules : testing::Test {
    DevServer server{{.livelyBots = false}};
    WireClient novice{server, "novice"};
    // These references point into the account that the server holds, so they must come after
    // novice and show each change at once.
    Inventory& bag = novice.account().state<Inventory>();
    Wallet& money = novice.account().state<Wallet>();

    // Writes the item past all bag rules and does not look whether the cell is taken. The caller
    // must name a free position; the returned code is how later requests refer to the item.
    std::int64_t put(int itemId, int count, std::int8_t position) {
        const std::int64_t code = server.world().newCode();
        bag.items[code] = {code, itemId, count, 0, {Package, 0, position}};
        return code;
    }

    // Suits requests that are answered with an ItemActionResultPush; others need ask with their
    // own reply type.
    template <class Request>
    int act(Request request) {
        return novice.ask<ItemActionResultPush>(request).result;
    }
};

TEST_F(Rules, MovedStacksMergeBelowTheLimitAndSwapOtherwise) {
    const auto big = put(401, 90, 0);
    const auto small = put(401, 20, 1);
    const auto third = put(401, 5, 2);
    // A stack holds at most 99: of the 20 moved, 9 fill the 90 up and 11 stay where they were.
    novice.send(ItemMoveRequest{small, {Package, 0, 0}});
    EXPECT_EQ(std::pair(bag.find(big)->count, bag.find(small)->count), std::pair(99, 11));

    novice.send(ItemMoveRequest{third, {Package, 0, 0}});
    EXPECT_EQ(bag.find(big)->location.position, 2) << "a full stack makes way";

    // After the swap the 5 lie in cell 0 and join the 11 in cell 1. The emptied stack is reported
    // with container None, which tells the client to remove it.
    EXPECT_EQ(novice.ask<ItemUpdatePush>(ItemMoveRequest{third, {Package, 0, 1}}).records.at(0).container, None);
    EXPECT_EQ(bag.find(small)->count, 16);

    // Position -1 leaves the choice to the server, which takes the first free cell, here 0.
    novice.send(ItemMoveRequest{big, {Warehouse, 0, -1}});
    EXPECT_EQ(bag.find(big)->location, (ItemLocation{Warehouse, 0, 0}));
    EXPECT_NE(act(ItemMoveRequest{big, {Package, 0, 18}}), 0) << "a position not yet bought";
    // The request names the last position wanted, not a number of cells. Position 20 means 21
    // cells, so 18, 19 and 20 are bought, for 12 stones in all.
    EXPECT_EQ(novice.ask<ItemContainerExtendReply>(ItemContainerExtendRequest{{Package, 0, 20}}).result, 0);
    EXPECT_EQ(std::pair(bag.packageCapacity, money[MoneyType::SpiritStones]), std::pair(21, 100 - 12));
    EXPECT_NE(novice.ask<ItemContainerExtendReply>(ItemContainerExtendRequest{{Package, 0, 53}}).result, 0);
}

TEST_F(Rules, EquipmentChangesTheHeroAndReplacesWhatWasWorn) {
    const int bare = recordOf(novice.account(), mainHero(novice.account())).fightLevel;
    const auto first = put(101, 1, 0);
    const auto second = put(101, 1, 5);
    EXPECT_EQ(act(ItemEquipRequest{first, {Equipment, 1, 0}}), 0);
    EXPECT_GT(novice.last<HeroInfoUpdatePush>().record.fightLevel, bare);
    // The two swap places: the worn sword goes to cell 5, which the new one has just left, so
    // replacing needs no free cell.
    EXPECT_EQ(act(ItemEquipRequest{second, {Equipment, 1, 0}}), 0);
    EXPECT_EQ(bag.find(first)->location, (ItemLocation{Package, 0, 5}));

    EXPECT_NE(act(ItemEquipRequest{put(111, 1, 6), {Equipment, 1, 0}}), 0) << "needs level 10";
    EXPECT_NE(act(ItemEquipRequest{first, {Equipment, 11, 0}}), 0) << "not recruited";
    EXPECT_NE(act(ItemSellRequest{second, 1}), 0) << "worn";
    // Moving the item to the package takes it off. The fight level must then be exactly the one
    // measured at the start, so nothing of either sword may linger.
    EXPECT_EQ(act(ItemEquipRequest{second, {Package, 0, -1}}), 0);
    EXPECT_EQ(novice.last<HeroInfoUpdatePush>().record.fightLevel, bare);
}

TEST_F(Rules, ItemsAreSoldBoughtBackBoughtOpenedAndDropped) {
    const auto leaves = put(401, 3, 0);
    EXPECT_EQ(act(ItemSellRequest{leaves, 3}), 0);
    EXPECT_EQ(std::pair(money[MoneyType::Copper], bag.count(401)), std::pair(1030, 0));
    // Buying back uses the code of the sold stack and takes the 30 copper it brought, so the item
    // keeps its code and can be found by it below.
    EXPECT_EQ(act(ItemRecoverRequest{leaves}), 0);
    EXPECT_EQ(std::pair(money[MoneyType::Copper], bag.count(401)), std::pair(1000, 3));
    // The bought leaf joins the stack already there, which is why dropping 4 under the old code
    // empties the cell for the box put there next.
    EXPECT_EQ(act(ItemBuyRequest{0, 401, 1}), 0);
    EXPECT_EQ(bag.find(leaves)->count, 4);
    EXPECT_EQ(act(ItemBuyRequest{0, 111, 1}), 3);
    EXPECT_EQ(act(ItemDropRequest{leaves, 4}), 0);
    EXPECT_EQ(act(ItemUseRequest{put(501, 1, 0), 1}), 0);
    EXPECT_EQ(std::tuple(bag.count(401), bag.count(501), bag.count(104)), std::tuple(0, 0, 1));
}

TEST_F(Rules, StrengtheningCostsCopperAndStopsAtTheMainHerosLevel) {
    const auto sword = put(101, 1, 0);
    const auto fang = put(402, 1, 1);
    // Level 2 is the ceiling for this test: two steps succeed and the third is refused, whatever
    // money is left.
    mainHero(novice.account()).level = 2;
    money[MoneyType::Copper] = 200;
    const auto result = novice.ask<ItemActionResultPush>(ItemStrengthenRequest{sword});
    EXPECT_EQ(std::tuple(result.result, result.action), std::tuple(0, 8)) << "an action that opens no window";
    EXPECT_EQ(bag.find(sword)->strengthenLevel, 1);
    EXPECT_EQ(money[MoneyType::Copper], 200 - GlobalConfig::strengthenPrice(1, 1));
    // One coin less than the second step costs. The price depends on the level aimed at, so it is
    // asked for again and not taken from the first step.
    money[MoneyType::Copper] = GlobalConfig::strengthenPrice(1, 2) - 1;
    EXPECT_EQ(act(ItemStrengthenRequest{sword}), 3) << "short of copper";
    money[MoneyType::Copper] = 10000;
    EXPECT_EQ(act(ItemStrengthenRequest{sword}), 0);
    EXPECT_EQ(act(ItemStrengthenRequest{sword}), 2) << "at the main hero's level";
    EXPECT_EQ(act(ItemStrengthenRequest{fang}), 2) << "not equipment";
    EXPECT_EQ(bag.find(sword)->strengthenLevel, 2);
}

TEST_F(Rules, SynthesisUsesUpTheRecipeAndBuysWhatIsLackingOnlyWhenAsked) {
    // The sword's recipe: its ticket, 2 fangs and 3 irons for a River Steel Sword.
    const auto sword = put(101, 1, 0);
    bag.find(sword)->strengthenLevel = 8;
    const auto ticket = put(451, 1, 1);
    put(402, 5, 2);
    put(404, 1, 3);
    const auto compose = [&](std::int64_t code, bool autoBuy, bool keep) {
        return novice.ask<ItemComposeReply>(ItemComposeRequest{code, autoBuy, keep}).result;
    };
    EXPECT_EQ(compose(402, false, false), 3) << "no recipe";
    EXPECT_EQ(compose(sword, false, false), 1) << "two irons lacking";
    money[MoneyType::SpiritStones] = 100;
    EXPECT_EQ(compose(sword, true, false), 1) << "VIP 0 may not buy what is lacking";
    // The VIP level is raised before the stones are taken away, so the next refusal changes from 1
    // to 2: buying is now allowed, but cannot be paid.
    novice.account().vipLevel = 4;
    money[MoneyType::SpiritStones] = 0;
    EXPECT_EQ(compose(sword, true, false), 2);
    // Only the two missing irons are charged, as one of the three is in the bag. The three
    // refusals before this must have used up nothing, or the counts below would not fit.
    money[MoneyType::SpiritStones] = 100;
    EXPECT_EQ(compose(sword, true, false), 0);
    EXPECT_EQ(money[MoneyType::SpiritStones], 100 - 2 * tables().item.getItem(404)->makeUpPrice);
    EXPECT_EQ(bag.find(sword), nullptr);
    EXPECT_EQ(bag.find(ticket), nullptr);
    EXPECT_EQ(std::pair(bag.count(402), bag.count(404)), std::pair(3, 0));
    // The product takes the cell of the item it was made from. Without the keep flag it drops from
    // level 8 to 3.
    const Item* made = bag.at({Package, 0, 0});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(std::pair(made->itemId, made->strengthenLevel), std::pair(111, 3)) << "five levels are lost";

    // From a ticket, keeping the strengthening.
    put(452, 1, 4);
    const auto robe = put(103, 1, 5);
    bag.find(robe)->strengthenLevel = 4;
    put(401, 4, 6);
    put(405, 2, 7);
    // The ticket's code is enough to start from: the server finds the robe itself, and the product
    // appears in the robe's cell 5 with all 4 levels. The four leaves are used up here, which the
    // count of 401 further down relies on.
    EXPECT_EQ(compose(bag.at({Package, 0, 4})->code, false, true), 0);
    EXPECT_EQ(bag.at({Package, 0, 5})->strengthenLevel, 4);

    // A herb that is its own recipe's base: one leaf makes one charm.
    const auto herbs = put(401, 2, 8);
    // Base and material are the same stack here, so a leaf must be taken once and not twice: 2
    // leaves give 2 charms.
    EXPECT_EQ(compose(herbs, false, false), 0);
    EXPECT_EQ(std::pair(bag.count(401), bag.count(108)), std::pair(1, 1));
    EXPECT_EQ(compose(herbs, false, false), 0);
    EXPECT_EQ(std::pair(bag.count(401), bag.count(108)), std::pair(0, 2));
}

TEST_F(Rules, HeroesAreRecruitedPlacedAndDismissed) {
    const auto recruit = [&](int id) { return novice.ask<HeroRecruitReply>(HeroRecruitRequest{id}).result; };
    // Returns slots 0, 1 and 4 from the push that answers the request. A refused move is answered
    // too, with the unchanged line-up, so refusals are read from the same tuple.
    const auto place = [&](int id, std::int8_t position) {
        const auto slots = novice.ask<HeroStageLocationStatePush>(HeroSetStageLocationRequest{id, position}).slots;
        return std::tuple(slots[0].heroId, slots[1].heroId, slots[4].heroId);
    };
    EXPECT_EQ(recruit(13), 1);
    // Hero 11 is refused with 2 only for want of copper; the same request succeeds once there are
    // 2000.
    EXPECT_EQ(recruit(11), 2);
    money[MoneyType::Copper] = 2000;
    EXPECT_EQ(recruit(11), 0);

    EXPECT_EQ(place(11, 0), std::tuple(0, 0, 1)) << "not open yet";
    EXPECT_EQ(place(11, 4), std::tuple(0, 0, 1)) << "would push the main hero out";
    EXPECT_EQ(place(11, 1), std::tuple(0, 11, 1));
    // The same request was refused a moment ago. Now hero 11 already has slot 1, so the main hero
    // can move there and the two change places.
    EXPECT_EQ(place(11, 4), std::tuple(0, 1, 11));
    // Position -1 would take the main hero off the stage, and the line-up must stay as it is.
    EXPECT_EQ(place(1, -1), std::tuple(0, 1, 11));

    EXPECT_EQ(novice.ask<HeroInfoUpdatePush>(HeroDismissRequest{11}).record.recruitState, RecruitState::Dismissed);
    EXPECT_EQ(novice.last<HeroStageLocationStatePush>().slots[4].heroId, 0);
    EXPECT_EQ(recruit(11), 0) << "comes back for nothing";
}

TEST_F(Rules, CultivationIsPaidForAndRefusedAsTheHintsExpect) {
    Party& party = novice.account().state<Party>();
    mainHero(novice.account()).level = 60;
    novice.account().vipLevel = 4;  // practice up to type 2, and seals below level 3 for sale
    const auto practise = [&](std::uint8_t type) {
        return novice.ask<HeroPracticeReply>(HeroPracticeRequest{1, type});
    };
    EXPECT_EQ(practise(3).result, 2) << "beyond the VIP level";
    money[MoneyType::SpiritStones] = 5;
    const auto poor = practise(2);
    EXPECT_EQ(std::pair(poor.result, poor.moneyType), (std::pair<std::uint8_t, std::uint8_t>(1, 2)));
    // A roll of type 1 costs 2 of the 5 stones. Its values are only an offer until the save
    // request below makes them the hero's own.
    const auto rolled = practise(1);
    ASSERT_EQ(rolled.result, 0);
    EXPECT_EQ(money[MoneyType::SpiritStones], 3);
    EXPECT_EQ(novice.ask<HeroInfoUpdatePush>(HeroPracticeSaveRequest{}).record.practiceValues, rolled.values);

    // The leading 0 means that no seal from the bag is used and buyItemId is bought instead.
    const auto seal = [&](int buyItemId) { return novice.ask<HeroSealReply>(HeroSealRequest{0, buyItemId, 1}).result; };
    money[MoneyType::SpiritStones] = 100;
    EXPECT_NE(seal(303), 0) << "level 3 is not for sale at this VIP level";
    EXPECT_EQ(seal(302), 0);
    // Seal 302 costs 30. The balance also proves that the refused 303 was not charged.
    EXPECT_EQ(money[MoneyType::SpiritStones], 70);

    money[MoneyType::Channel] = 100;
    EXPECT_EQ(novice.ask<CurrencyUpdatePush>(HeroChannelUpgradeRequest{0}).currencies[4], 90);
    EXPECT_EQ(party.channelLevels[0], 1);
    EXPECT_EQ(novice.ask<UserBasicInfoPush>(HeroChannelUpgradeRequest{15}).info.channelLevels[15], 0)
        << "not open below level 70, and the client hears the levels that stand";

    // Heroes are written straight into the party to skip the cost of recruiting. With the main
    // hero on the stage, placing 11 to 14 makes five, the most that may stand there.
    for (int id = 11; id <= 15; ++id) party.heroes[id] = {.id = id, .recruitState = RecruitState::Recruited};
    for (const auto& [id, position] : {std::pair{11, 0}, {12, 1}, {13, 2}, {14, 3}})
        party.heroes[id].position = position;
    EXPECT_EQ(novice.ask<HeroStageLocationStatePush>(HeroSetStageLocationRequest{15, 5}).slots[5].heroId, 0)
        << "a sixth hero";
    // Hero 15 replaces hero 11, so the number on the stage stays at five.
    EXPECT_EQ(novice.ask<HeroStageLocationStatePush>(HeroSetStageLocationRequest{15, 0}).slots[0].heroId, 15)
        << "but one may take a placed hero's place";
}

TEST_F(Rules, ASealItemForNoAttributeIsRefusedAndTheServerGoesOn) {
    // The fourth attribute has no seals: a row that names it must not take the server down.
    constexpr std::string_view kRest = ",0,99,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0|0,0\n";
    // The two rows differ in the last numbers before kRest: 3 names the fourth attribute, counted
    // from zero, and 9 is a level beyond the seven.
    ConfigCenter::sharedConfigCenter().item.loadText("390,Odd Seal,,300,3,3,0" + std::string(kRest) +
                                                     "391,Deep Seal,,300,3,0,9" + std::string(kRest));
    // Nor a seal level beyond the seven points of an attribute.
    ConfigCenter::sharedConfigCenter().seal.loadText("9,5,10,1,10\n");
    // A high VIP level and plenty of stones leave the odd rows themselves as the ground for
    // refusal. One request uses a seal from the bag, the others try to buy, and neither may cost
    // anything.
    novice.account().vipLevel = 9;
    money[MoneyType::SpiritStones] = 1000;
    const std::int64_t odd = put(390, 1, 0);
    for (const HeroSealRequest& request :
         {HeroSealRequest{odd, 0, 1}, HeroSealRequest{0, 390, 1}, HeroSealRequest{0, 391, 1}})
        EXPECT_NE(novice.ask<HeroSealReply>(request).result, 0);
    EXPECT_EQ(money[MoneyType::SpiritStones], 1000);
    EXPECT_EQ(bag.items.at(odd).count, 1);
    // The config center is shared by the whole process, so it is loaded again before other tests
    // read it.
    ConfigCenter::sharedConfigCenter().init();
}

// Does what one accepted task asks for, except accepting and handing it in. The ASSERT macros
// leave only this function, so the caller has to wrap it in ASSERT_NO_FATAL_FAILURE to stop as
// well.
void carryOut(WireClient& player, const TASK_INFO& task) {
    if (task.targetKind == TaskTarget::Recruit) player.send(HeroRecruitRequest{task.targetId});
    if (task.targetInstanceId == 0) return;
    ASSERT_NE(player.ask<TaskFinishReply>(TaskFinishRequest{task.taskId}).result, 0) << "nothing done yet";
    const int id = task.targetInstanceId;
    const int open = player.ask<InstanceInfoReply>(InstanceInfoRequest{id}).openFloorCount;
    // Wins its way up to the target: with 1 floor open and target floor 2, it fights floors 0 and
    // 1 once each. If the target is already open, at most the newest floor below it is fought, and
    // often none.
    for (int floor = open - 1; floor < task.targetFloor; ++floor) player.send(InstanceFightRequest{id, toByte(floor)});
    for (int fight = 0; fight < task.targetTotal; ++fight) {
        ASSERT_TRUE(player.ask<BattleResultPush>(InstanceFightRequest{id, toByte(task.targetFloor)}).firstSideWon);
    }
}

TEST_F(Rules, EveryPlayableHeroGetsThroughTheMainLine) {
    for (int heroId = 1; heroId <= 6; ++heroId) {
        WireClient player(server, "hero" + std::to_string(heroId), heroId);
        player.account().state<Inventory>().packageCapacity = 36;  // It wears and sells nothing.
        // Follows the nextTask links from task 1 until the table has no such task and getTask
        // returns null. Each step needs the one before, so the assertions stop the test at the
        // first break.
        for (const TASK_INFO* task = tables().task.getTask(1); task; task = tables().task.getTask(task->nextTask)) {
            SCOPED_TRACE(fmt::format("hero {}, task {}", heroId, task->taskId));
            ASSERT_THAT(player.last<TaskActivateListPush>().records, testing::Contains(task->taskId));
            ASSERT_EQ(player.ask<TaskAcceptReply>(TaskAcceptRequest{task->taskId}).result, 0);
            ASSERT_NO_FATAL_FAILURE(carryOut(player, *task));
            ASSERT_EQ(player.ask<TaskFinishReply>(TaskFinishRequest{task->taskId}).result, 0);
            // The finish reply must be the last message, because a client that handles it looks at
            // once for the next task, which has to be there already.
            EXPECT_EQ(player.ids().back(), 0x10804u) << "the reply finds the next task on offer";
        }
        EXPECT_EQ(player.account().state<Inventory>().count(402), 0) << "collected items are handed in";
    }
}

Side teamOf(std::initializer_list<int> heroIds) {
    Side side;
    for (const int id : heroIds) {
        // The size is read before the fighter is added, so positions run 0, 1, 2 in the order of
        // the ids. All are level 20 with their natural attributes and no equipment.
        side.fighters.push_back({id, 20, static_cast<int>(side.fighters.size()), naturalAttribs(id, 20)});
    }
    return side;
}

/// What the client makes of a fight's actions.
struct Playback {
    // Actions come as a flat list in which the first one of each round number is the heading and
    // the rest are its effects. For rounds 1, 1, 1, 2 the first opens a turn, two are applied to
    // it and the fourth opens the next. The heading pointer looks into the fight's own list, so
    // the fight must outlive this constructor.
    explicit Playback(const Fight& fight) {
        for (const auto& side : fight.sides) {
            for (const auto& hero : side.heroes) field.at(hero.position) = hero;
        }
        const Protocol_BattleAction* heading = nullptr;
        for (const auto& action : fight.actions) {
            if (heading && heading->round == action.round) {
                apply(action, *heading);
            } else {
                heading = &action;
                begin(action);
            }
        }
    }

    void begin(const Protocol_BattleAction& heading) {
        rounds.insert(heading.kind);
        // Targets are counted per turn; without this, single blows in separate turns would look
        // like one skill that hits several.
        struck.clear();
        const Protocol_BattleHero& actor = field.at(heading.position);
        // Both the acting hero and the target, whose position is in value, must be alive on the
        // screen when the turn starts.
        EXPECT_TRUE(actor.hp > 0 && field.at(heading.value).hp > 0) << "round " << int{heading.round};
        if (heading.kind == 2) styles.insert(tables().hero.getHeroInfo(actor.heroId)->ranged ? "shot" : "blow");
        // Only for kind 1 is secondValue looked up here as a spell, so the other kinds leave
        // before that.
        if (heading.kind != 1) return;
        const SPELL_INFO& skill = *tables().spell.getSpell(heading.secondValue);
        styles.insert(!skill.ranged ? "close skill" : skill.cast ? "thrown skill" : "distant skill");
    }

    void apply(const Protocol_BattleAction& action, const Protocol_BattleAction& heading) {
        effects.insert(action.kind);
        Protocol_BattleHero& hero = field.at(action.position);
        // The maximum has to grow first. At 100 of 100 health, a gain of 20 gives 120 of 120; in
        // the other order the clamp would hold health at 100.
        if (action.kind == 12) hero.maxHp += action.value;
        if (action.kind == 11 || action.kind == 12) hero.hp = std::clamp(hero.hp + action.value, 0, hero.maxHp);
        EXPECT_TRUE(action.kind != 19 || hero.hp == 0) << "dies with health left";
        if (action.kind != 11) return;
        if (action.value > 0) styles.insert("healing");
        // Only the second different hero hit in a turn makes it a skill on several; hitting the
        // same one twice does not, as the set already holds that position. The insert comes after
        // the test for a loss, so healing adds no target.
        if (action.value < 0 && struck.insert(action.position).second && struck.size() > 1)
            styles.insert(tables().spell.getSpell(heading.secondValue)->staggered ? "several in turn"
                                                                                  : "several at once");
    }

    std::array<Protocol_BattleHero, 18> field;
    std::set<int> rounds, effects, struck;
    std::set<std::string> styles;
};

TEST_F(Rules, AFightShowsEveryKindOfActionAndAddsUpOnTheScreen) {
    const Side attacker = teamOf({1, 2, 3, 4, 5}), defender = teamOf({6, 11, 12, 14, 15});
    const Fight fight = resolveFight(attacker, defender);
    const Playback shown(fight);
    // The sets are sorted, so ElementsAre can list the kinds in rising order. A kind that never
    // occurs fails the test just as an unknown one does, and the two teams must between them
    // produce all of these.
    EXPECT_THAT(shown.rounds, ElementsAre(1, 2, 3, 4, 13));
    EXPECT_THAT(shown.effects, ElementsAre(11, 12, 13, 14, 15, 16, 17, 18, 19, 20));
    EXPECT_THAT(shown.styles,
                testing::UnorderedElementsAre("blow", "shot", "close skill", "distant skill", "thrown skill",
                                              "several at once", "several in turn", "healing"));

    int damageShown = 0;
    // Health before the fight less health after the replay, summed over the defenders. As the
    // replay stops at 0, a blow stronger than the health left counts only for what it really took.
    for (const auto& hero : fight.sides[1].heroes) damageShown += hero.hp - shown.field[hero.position].hp;
    EXPECT_EQ(damageShown, fight.damageDealt);
    // Fighting again with equal teams must give the same actions, so a fight depends on nothing
    // but its two sides.
    EXPECT_EQ(encodeBatches(BattleActionQueuePush{resolveFight(attacker, defender).actions}),
              encodeBatches(BattleActionQueuePush{fight.actions}));
}

TEST_F(Rules, TasksAreRefusedOutOfTurn) {
    const auto accept = [&](int id) { return novice.ask<TaskAcceptReply>(TaskAcceptRequest{id}).result; };
    EXPECT_NE(accept(2), 0);
    EXPECT_NE(accept(999), 0);
    EXPECT_EQ(accept(1), 0);
    EXPECT_NE(accept(1), 0);
    novice.send(TaskCancelRequest{1});
    EXPECT_NE(novice.ask<TaskFinishReply>(TaskFinishRequest{1}).result, 0);
    // Marks the task before it as done, so that the level is the only thing left to refuse task 3.
    novice.account().state<TaskLog>().finished = {2};
    EXPECT_NE(accept(3), 0) << "needs level 2";
}

TEST_F(Rules, CopperAndEnergyAreBoughtWithinTheDailyAllowance) {
    const auto copper = [&](int count) { return novice.ask<BuyCopperReply>(BuyCopperRequest{count}); };
    const auto energy = [&](int count) { return novice.ask<BuyEnergyReply>(BuyEnergyRequest{count}); };
    const int copperBefore = money[MoneyType::Copper];
    const int stones = money[MoneyType::SpiritStones];
    // Worked out before buying: two purchases with none made today. The price depends on how many
    // were bought already.
    const int expectedCost = tables().buyCurrency.getCopperPrice(2, 0);
    const auto bought = copper(2);
    EXPECT_EQ(std::pair(bought.result, bought.boughtToday), std::pair(std::uint8_t{0}, 2));
    EXPECT_EQ(money[MoneyType::Copper] - copperBefore, 2 * GlobalConfig::getCopperPerCount(levelOf(novice.account())));
    EXPECT_EQ(stones - money[MoneyType::SpiritStones], expectedCost);

    EXPECT_EQ(copper(4).result, 2) << "three purchases are left at VIP 0";
    EXPECT_EQ(copper(0).result, 2);
    // One energy purchase a day is all VIP 0 gets, since two are refused here and one succeeds
    // below.
    EXPECT_EQ(energy(2).result, 2);
    money[MoneyType::SpiritStones] = 0;
    const auto poor = energy(1);
    // A purchase that could not be paid leaves the daily count at 0, so the allowance is still
    // there for the next try.
    EXPECT_EQ(std::pair(poor.result, poor.boughtToday), std::pair(std::uint8_t{1}, 0));
    money[MoneyType::SpiritStones] = 100;
    const int energyBefore = money[MoneyType::Energy];
    EXPECT_EQ(energy(1).boughtToday, 1);
    EXPECT_EQ(money[MoneyType::Energy] - energyBefore, 180);
}

TEST_F(Rules, AFightIsShownBeforeItsRewardsAndAnAutomaticOneNotAtAll) {
    const auto fight = [&](std::uint8_t floor, bool automatic) {
        return novice.ask<InstanceFightReply>(InstanceFightRequest{1, floor, automatic}).result;
    };
    // Floor 1 stays closed until floor 0 has been won.
    EXPECT_NE(fight(1, false), 0);
    EXPECT_EQ(fight(0, false), 0);
    const auto ids = novice.ids();
    // The reply comes first, then the three battle messages, and only then the result with its
    // rewards.
    EXPECT_THAT(std::vector(ids.begin(), ids.begin() + 5), ElementsAre(0x10602, 0x10401, 0x10402, 0x10403, 0x10603));
    std::set<int> positions;
    for (const auto& side : novice.last<BattlePreparePush>().sides) {
        for (const auto& hero : side.heroes) positions.insert(hero.position);
    }
    // Both sides share one numbering of 18 cells, so no position may appear twice.
    EXPECT_EQ(positions.size(), 18u);

    EXPECT_EQ(fight(0, true), 0);
    // Each ask starts a new record of messages; otherwise the first fight's push would still be
    // found here.
    EXPECT_TRUE(novice.all<BattlePreparePush>().empty());
    EXPECT_TRUE(novice.last<InstanceFightResultPush>().automatic);
    EXPECT_EQ(novice.ask<InstanceAutoFlushReply>(InstanceAutoFlushRequest{1, 0, 3}).result, 0);
    // Five fights have been won by now: one shown, one automatic and three in the batch. Each gave
    // a leaf, and only the batch cost stones, 2 for each fight.
    EXPECT_EQ(std::tuple(bag.count(401), money[MoneyType::Energy], money[MoneyType::SpiritStones]),
              std::tuple(5, 150, 94));
    // A fight takes 10 energy, so 20 is enough for two of the five asked for, and 4 stones are
    // charged instead of 10. With 9 left not even one fight can start.
    money[MoneyType::Energy] = 20;
    novice.send(InstanceAutoFlushRequest{1, 0, 5});
    EXPECT_EQ(money[MoneyType::SpiritStones], 90) << "only the two fights that the energy allowed are paid for";
    money[MoneyType::Energy] = 9;
    EXPECT_NE(fight(0, false), 0);

    EXPECT_FALSE(resolveFight(sideOf(novice.account()), monsterSide(1103)).attackerWon);
}

TEST_F(Rules, EliteFloorsAreUsedUpUntilResetAndARatingPaysOnce) {
    WireClient veteran(server, "veteran");
    const auto fight = [&] { return veteran.ask<InstanceFightReply>(InstanceFightRequest{11, 0}).result; };
    const auto reset = [](WireClient& client) {
        return client.ask<InstanceResetEliteReply>(InstanceResetEliteRequest{11}).result;
    };
    const auto claim = [&](int id) { return veteran.ask<InstanceRewardReply>(InstanceRewardRequest{id}).result; };
    EXPECT_EQ(fight(), 0);
    EXPECT_NE(fight(), 0);
    EXPECT_EQ(reset(veteran), 0);
    EXPECT_EQ(fight(), 0);
    EXPECT_NE(reset(novice), 0);

    EXPECT_NE(claim(2), 0);
    EXPECT_EQ(claim(1), 0);
    EXPECT_NE(claim(1), 0);
    EXPECT_NE(veteran.ask<InstanceInfoReply>(InstanceInfoRequest{1}).ratingRewardFlag, 0);
    // The info request is answered by two messages, in this order.
    EXPECT_THAT(veteran.ids(), ElementsAre(0x10600, 0x10601));
}

TEST_F(Rules, NoRequestOfRandomBytesHurtsTheServer) {
    WireClient veteran(server, "veteran");
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // Runs through ids 0x00 to 0x15 of each group and then jumps to the next: 0x10115 plus 0xEB is
    // 0x10200.
    for (unsigned id = 0x10100; id < 0x11400; id += id % 0x100 == 0x15 ? 0xEB : 1) {
        WireBytes burst;
        for (int round = 0; round < 12; ++round) {
            // Small numbers name real things more often than wild ones do.
            std::array<std::uint8_t, 248> payload{};
            // About two bytes in three are zero at once. The others stay below 12 in even rounds
            // and use the full range in odd ones.
            for (std::uint8_t& byte : payload) byte = random() % 3 == 0 ? random() % (round % 2 ? 256 : 12) : 0;
            WireWriter wire;
            // The length counts the whole message: 4 bytes for itself, 4 for the id and 248 of
            // payload make 256. Framing is therefore right, and the random bytes reach the
            // handlers.
            wire(std::uint32_t{256}, id, payload);
            std::ranges::copy(wire.release(), std::back_inserter(burst));
        }
        veteran.sendBytes(burst);
    }
    EXPECT_TRUE(veteran.isOpen());
}

TEST_F(Rules, AFullBagRefusesARewardInsteadOfLosingIt) {
    for (std::int8_t position = 1; position < bag.packageCapacity; ++position) put(101, 1, position);
    EXPECT_TRUE(hasRoomFor(novice.account(), std::array{ItemCountInfo{401, 30}})) << "the last free cell";
    // Takes the last free cell but leaves room for 9 more leaves in the stack, which is why 9 fit
    // below and 10 do not. The 5000 with id 1 are money and need no cell.
    put(401, 90, 0);
    struct Case {
        ItemCountInfo reward;
        bool fits;
    };
    for (const auto& [reward, fits] :
         {Case{{401, 9}, true}, Case{{401, 10}, false}, Case{{101, 1}, false}, Case{{1, 5000}, true}}) {
        EXPECT_EQ(hasRoomFor(novice.account(), std::array{reward}), fits) << reward.id << " x" << reward.count;
    }

    // The first tube gives an item 15 times in 100 and money otherwise: over 200 draws both come up.
    FortuneTube& tube = novice.account().state<FortuneTube>();
    // As many draws as requests, so the tube cannot run empty and a full bag is the only refusal
    // to expect. At 15 in 100, about 30 of the 200 should be refused.
    tube.draws = 200;
    const auto items = bag.items.size();
    int drawn = 0, refused = 0;
    for (int draw = 0; draw < 200; ++draw) {
        const auto reply = novice.ask<DrawLotsReply>(DrawLotsRequest{});
        if (reply.result == 0) {
            ++drawn;
        } else {
            ++refused;
            EXPECT_EQ(reply.result, static_cast<int>(DrawResult::BagFull));
        }
    }
    EXPECT_GT(drawn, 0) << "sticks of money still fit";
    EXPECT_GT(refused, 0);
    EXPECT_EQ(tube.draws, 200 - drawn) << "a refused draw is kept";
    EXPECT_EQ(bag.items.size(), items);
}

TEST_F(Rules, TheFirstPaymentEarnsTheGiftOnceAndAFullBagKeepsItWaiting) {
    const auto offers = [this] { return novice.all<FirstChargeBroadcast>(); };
    ASSERT_EQ(offers().size(), 1u) << "offered at login";
    // The id 0 marks an offer with nothing to claim yet; a payment replaces it with a real one.
    EXPECT_EQ(offers()[0].id, 0);
    // Clears the messages first, so that offers() afterwards shows only what this payment brought.
    const auto pay = [this] {
        novice.clear();
        return creditPayment(server.world(), {{"account", "novice"}, {"amount", "100"}});
    };
    for (std::int8_t position = 0; position < bag.packageCapacity; ++position) put(101, 1, position);
    EXPECT_EQ(pay(), R"({"result":0})");
    ASSERT_EQ(offers().size(), 1u);
    const std::int64_t earned = offers()[0].id;
    EXPECT_NE(earned, 0) << "the gift waits to be claimed";

    const auto items = bag.items.size();
    novice.send(ChatGetRewardRequest{earned});
    EXPECT_EQ(bag.items.size(), items);
    ASSERT_EQ(offers().size(), 1u) << "the gift waits on";
    // Read again instead of reusing the first id, so the test does not depend on the waiting gift
    // keeping it.
    const std::int64_t kept = offers()[0].id;

    bag.items.clear();
    const int copper = money[MoneyType::Copper];
    novice.send(ChatGetRewardRequest{kept});
    for (const ItemCountInfo& gift : tables().checkin.rechargeRewards()) {
        // Copper goes to the wallet and not to the bag, so it is measured as a difference; the bag
        // was just emptied, so plain counts serve for the rest.
        const int owned =
            gift.id == moneyItem(MoneyType::Copper) ? money[MoneyType::Copper] - copper : bag.count(gift.id);
        EXPECT_EQ(owned, gift.count) << gift.id;
    }
    novice.send(ChatGetRewardRequest{kept});
    // The second claim is checked on the first gift in the table, which has to be a bag item for
    // this count to work.
    const ItemCountInfo& first = tables().checkin.rechargeRewards().front();
    EXPECT_EQ(bag.count(first.id), first.count) << "paid once";

    pay();
    EXPECT_TRUE(offers().empty()) << "only the first payment earns it";
}

}  // namespace
}  // namespace qiv::devserver
