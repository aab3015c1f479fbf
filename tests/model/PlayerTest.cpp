/*
 * Feeds server messages to the player's model and checks what comes out: hints for the screen,
 * notes for the interface, requests to the server, and the fields left behind. The fixture begins
 * with a player who is already logged in. Reading the hints, notes, payloads or sent requests also
 * empties them, so an expectation covers what happened since the last read. Time passes through
 * advance or the shared clock, without real waiting.
 */
#include <gmock/gmock.h>

#include "configs/ConfigCenter.h"
#include "model/manager/BossManager.h"
#include "model/user/CUserFight.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserManager.h"
#include "model/user/CUserSpiritManager.h"
#include "model/user/CUserTaskManager.h"
#include "network/GameServerClient.h"
#include "protocol/AlchemyMessages.h"
#include "protocol/BattleMessages.h"
#include "protocol/ItemMessages.h"
#include "protocol/SceneMessages.h"
#include "protocol/SpiritMessages.h"
#include "protocol/TaskMessages.h"
#include "protocol/UserMessages.h"
#include "services/TimeManager.h"
#include "tests/support/Hex.h"
#include "tests/support/ModelTest.h"
#include "ui/DialogTypeId.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

using namespace testing;

class PlayerTest : public test::ModelTest {
protected:
    void startFight(std::int64_t firstSide = kOwnCode, std::int64_t secondSide = 0, FightType type = {}) {
        receive(BattlePreparePush{.fightType = type, .sides = {{{.userCode = firstSide}, {.userCode = secondSide}}}});
    }
};

TEST_F(PlayerTest, EachFailureCodeShowsItsOwnHintAndChangesNothing) {
    // Pairs a message with the one hint it must raise; an empty hint means that none may appear.
    // Codes without a text of their own, such as 5 for a login, fall back to the unknown error.
    // Hero 11 has not been offered to this player, so even a successful recruitment stays silent.
    // The last message states its true length of 12 bytes, so its frame is whole and its payload
    // is what falls short.
    const std::pair<WireBytes, std::string> cases[] = {
        {encode(LoginReply{LoginResult{3}}), tr("ERROR_LOGIN_CLIENT_3")},
        {encode(LoginReply{LoginResult{5}}), tr("STRING_ERROR_UNKNOWN")},
        {encode(CreateUserReply{0}), ""},
        {encode(CreateUserReply{1}), tr("STRING_CREATEROLE_SAME")},
        {encode(CreateUserReply{200}), tr("STRING_CREATEROLE_INVALID")},
        {encode(BuyCopperReply{2, 9}), tr("ERROR_BUY_COPPER2")},
        {encode(BuyEnergyReply{3, 9}), tr("STRING_ERROR_UNKNOWN")},
        {encode(HeroRecruitReply{11, 3}), tr("STRING_RECRUIT_COUNT")},
        {encode(HeroRecruitReply{11, 0}), ""},
        {encode(HeroPracticeReply{1, 2}), "You do not have enough Spirit Stones to practise."},
        {encode(HeroSealReply{2}), tr("STRING_ERROR_UNKNOWN")},
        {encode(BattleBossClearCdReply{1}), tr("ERROR_COMMON_LACK_GOLD")},
        {encode(ItemActionResultPush{.result = 3, .moneyType = 1}), "You do not have enough Copper."},
        {encode(ItemActionResultPush{.result = 7}), tr("STRING_ERROR_UNKNOWN")},
        {encode(ItemContainerExtendReply{2}), tr("ERROR_CONTAINER_COUNT2")},
        {encode(InstanceFightReply{.result = 4}), tr("ERROR_INSTANCE_FIGHT4")},
        {encode(InstanceFightReply{.result = 200}), tr("STRING_ERROR_UNKNOWN")},
        {encode(InstanceAutoFlushReply{.result = 2}), tr("ERROR_INSTANCE_FLUSH2")},
        {encode(TaskAcceptReply{2, 1}), tr("ERROR_TASK_ACCEPT2")},
        {encode(SpiritReadReply{3}), tr("YUANYING_PACKAGE_FULL")},
        {encode(SpiritExpansionReply{2, 9}), tr("STRING_ERROR_UNKNOWN")},
        {hex("0c 00 00 00 05 01 01 00  00 03 00 00"), ""},  // A purchase, one byte short.
    };
    for (const auto& [message, hint] : cases) {
        SCOPED_TRACE(PrintToString(message));
        receiveBytes(message);
        EXPECT_EQ(hints(), hint.empty() ? std::vector<std::string>() : std::vector{hint});
        EXPECT_THAT(notes(), IsEmpty());
    }
    // The failed purchases above carry a count of 9, which must not be stored as today's number.
    EXPECT_EQ(player().copperBoughtToday + player().energyBoughtToday, 0);
}

TEST_F(PlayerTest, AnAccountWithoutACharacterGetsTheClockAndCharacterCreation) {
    // Behind the 8-byte header stand the login result, 2, and a time of four bytes with the lowest
    // first, so 00 00 00 01 is 1 << 24. The clock is set even though there is no character yet.
    receiveBytes(hex("0d 00 00 00 00 01 01 00  02 00 00 00 01"));
    EXPECT_EQ(TimeManager::sharedManager().getGameTime(), 1 << 24);
    EXPECT_THAT(notes(), ElementsAre(note::ENTER_CREATEROLESCENE));
    receive(LoginReply{LoginResult::Ok, -228});
    EXPECT_EQ(TimeManager::sharedManager().getGameTime(), 1 << 24) << "a time before 1970 is nonsense";
}

TEST_F(PlayerTest, TheDailyWindowsOpenOnceADay) {
    const UserBasicInfoPush info{.info = {.userCode = kOwnCode}};
    const auto daily = ElementsAre(DialogTypeId::DailyLogin, DialogTypeId::SignIn, DialogTypeId::Notice);
    // The fixture's login has already queued the three windows. Taking them out leaves the list
    // empty, so the next message shows whether it adds them again.
    EXPECT_THAT(std::exchange(player().autoOpenIds, {}), daily);
    receive(info);
    EXPECT_THAT(player().autoOpenIds, IsEmpty());
    EXPECT_THAT(sent<AlchemyStateRequest>(), ElementsAre(FieldsAre(kOwnCode)));

    TimeManager::sharedManager().setGameTime(TimeManager::sharedManager().getGameTime() + 24 * 60 * 60);
    receive(info);
    EXPECT_THAT(player().autoOpenIds, daily);
}

TEST_F(PlayerTest, GainsShowFromTheSecondCurrencyMessageOnAndWaitDuringAFight) {
    receive(CurrencyUpdatePush{.currencies = {50, 100, 0, 0, 0}});
    EXPECT_THAT(hints(), IsEmpty());
    EXPECT_THAT(notes(), ElementsAre(note::CURRENCY_CHANGE));

    // Compared with {50, 100, 0, 0, 0}, the first amount falls and is passed over, the second
    // rises by 600 - 100 = 500 and the third by 10. The group goes from 0 to 1, which adds the
    // faction note.
    receive(CurrencyUpdatePush{.group = 1, .currencies = {40, 600, 10, 0, 0}});
    EXPECT_THAT(hints(), ElementsAre(" Copper : +500  Spirit Stones : +10 "));
    EXPECT_THAT(notes(), ElementsAre(note::FACTION_CHANGE, note::CURRENCY_CHANGE));

    startFight();
    // Here the fifth amount alone differs from the message before, by 7. The gain waits in
    // fightHints, while the notes still go out at once.
    receive(CurrencyUpdatePush{.group = 1, .currencies = {40, 600, 10, 0, 7}});
    EXPECT_THAT(hints(), IsEmpty());
    EXPECT_THAT(player().fightHints, ElementsAre(" Qi : +7 "));
    EXPECT_THAT(notes(), ElementsAre(note::ENTER_FIGHTSCENE, note::CHANNEL_SPARK_CHANGE, note::CURRENCY_CHANGE));
}

TEST_F(PlayerTest, AVipLevelBeyondTheTableBuysAsItsLastRowAllows) {
    EXPECT_TRUE(player().canBuyCopper());
    receive(VipUpdateReply{99, 0, VipChange::Up});
    EXPECT_THAT(hints(), ElementsAre("You have risen to VIP 99!"));
    const VIP_INFO& last = tables().vip.rows().back();
    // A count one below the limit still allows a purchase; a count equal to the limit does not.
    player().copperBoughtToday = last.buyCopperCount - 1;
    player().energyBoughtToday = last.buyEnergyCount;
    EXPECT_TRUE(player().canBuyCopper());
    EXPECT_FALSE(player().canBuyEnergy());
}

TEST_F(PlayerTest, HeroesListMainFirstThenByFallingPosition) {
    receive(UserHeroInfoPush{{heroRecord(3), heroRecord(7), heroRecord(9), heroRecord(11)}});
    receive(HeroUpdateListPush{{12}});
    // The index within a stage is the position: hero 3 gets 2, hero 7 gets 6, and the second
    // message gives 6 to hero 11. Heroes that it does not name keep their places, so 7 and 11 come
    // before 3, and 9, which has none, comes last. Hero 12 is merely on offer and is not listed.
    receive(HeroStageLocationStatePush{{{{}, {}, {3}, {}, {}, {}, {7}}}});
    receive(HeroStageLocationStatePush{{{{}, {}, {}, {}, {}, {}, {11}}}});
    EXPECT_THAT(player().getSortedHeroList(), ElementsAre(5, 7, 11, 3, 9));
    EXPECT_EQ(player().recruitedHeroCount, 5);

    for (int id = 20; id < 30; ++id) receive(UserHeroInfoPush{{heroRecord(id)}});
    EXPECT_THAT(player().getSortedHeroList(), SizeIs(10));
}

TEST_F(PlayerTest, TheTotalFightLevelCountsThePlacedHeroesAndTellsOfLaterChangesOnly) {
    Protocol_HeroInfo main = heroRecord(kMainHero), benched = heroRecord(11);
    main.fightLevel = benched.fightLevel = 300;
    receive(UserHeroInfoPush{{main, benched}});
    receive(HeroStageLocationStatePush{{{{kMainHero}}}});
    // The first total is a starting point that is noted but not hinted. Three updates therefore
    // give three notes but two hints, 280 - 300 = -20 and 290 - 280 = +10.
    receive(HeroInfoUpdatePush{main});
    EXPECT_EQ(player().totalFightLevel, 300);
    main.fightLevel = 280;
    receive(HeroInfoUpdatePush{main});
    main.fightLevel = 290;
    receive(HeroInfoUpdatePush{main});
    EXPECT_THAT(hints(), ElementsAre("Battle Power : -20 ", "Battle Power : +10 "));
    EXPECT_THAT(payloads(note::TOTAL_FIGHTLEVEL_CHANGE), SizeIs(3));

    startFight();
    main.fightLevel = 320;
    receive(HeroInfoUpdatePush{main});
    EXPECT_THAT(hints(), IsEmpty()) << "a level won in the fight would show before the fight";
    EXPECT_THAT(player().fightHints, ElementsAre("Battle Power : +30 "));
    EXPECT_THAT(payloads(note::TOTAL_FIGHTLEVEL_CHANGE), SizeIs(1));
}

TEST_F(PlayerTest, AHeroOnOfferTellsItsPriceAndARecruitedOneItsStrength) {
    receive(HeroUpdateListPush{{12}});
    EXPECT_THAT(player().getHero(12)->getBaseTips(), AllOf(HasSubstr("To recruit"), Not(HasSubstr("Health"))));
    receive(HeroRecruitReply{12, 0});
    EXPECT_THAT(hints(), ElementsAre("A new companion:\u00a0Little Sparrow"));
    EXPECT_THAT(
        player().getHero(12)->getBaseTips(),
        AllOf(HasSubstr("Level:\u00a01\nHealth: "), HasSubstr("Battle Power:\u00a00\n"), Not(HasSubstr("To recruit"))));
}

TEST_F(PlayerTest, ALevelUpWaitsForTheEndOfTheFight) {
    startFight();
    receive(HeroInfoUpdatePush{heroRecord(kMainHero, 3)});
    // A call during the fight must keep the level-up pending, since no second message would bring
    // it back.
    player().processDelaySelfLevelup();
    EXPECT_THAT(payloads(note::SELF_MAIN_HERO_LEVELUP), IsEmpty());

    player().fight().clear();
    player().processDelaySelfLevelup();
    player().processDelaySelfLevelup();
    const auto levelUps = payloads(note::SELF_MAIN_HERO_LEVELUP);
    ASSERT_THAT(levelUps, SizeIs(1));
    EXPECT_EQ(levelUps[0].integer(), 1);
}

TEST_F(PlayerTest, TheOutcomeOfAFightIsSeenFromThePlayersSide) {
    struct Case {
        std::int64_t first, second;
        bool firstSideWon, mirrored, won, tip, boss;
    };
    // The fights follow one another without a clear, so each start must reset the flags of the
    // last. With the player second, a win of the first side is a loss and asks for the tip. In the
    // last case the player takes no part, so there is neither tip nor boss fight, although the
    // type is WorldBoss.
    for (const Case c :
         {Case{kOwnCode, 9, true, true, true, false, true}, Case{9, kOwnCode, true, false, false, true, true},
          Case{9, kOwnCode, false, false, true, false, true}, Case{8, 9, false, true, false, false, false}}) {
        startFight(c.first, c.second, FightType::WorldBoss);
        receive(BattleResultPush{c.firstSideWon});
        EXPECT_THAT(
            std::tie(player().fight().mirrored, player().fight().won, player().showTipAfterFight, player().bossFight),
            FieldsAre(c.mirrored, c.won, c.tip, c.boss));
        EXPECT_THAT(notes(), ElementsAre(note::ENTER_FIGHTSCENE, note::START_FIGHTROUND));
    }
}

TEST_F(PlayerTest, ActionsFormMirroredRoundsThatStayOnTheField) {
    BattlePreparePush prepare{.sides = {{{.userCode = kOwnCode}}}};
    // The field has 18 places. The player is on the first side, so the view is mirrored and place
    // 0 becomes 9. Position 18 lies past the end and its hero is dropped.
    prepare.sides[0].heroes = {{{.position = 0, .heroId = 5, .hp = 70}, {.position = 18, .heroId = 11}}};
    receive(prepare);
    // Mirroring moves a place by nine: in the first action, place 2 becomes 11 and its target 12
    // becomes 3. The second action adds its -5 to that round, and place 200 does not exist, so the
    // third is dropped. The target 99 is no place either, and the acting hero's own place 3 is
    // used. The last action opens a third round although its number is 1 again.
    receive(BattleActionQueuePush{
        {{1, 2, 1, 12, 7}, {1, 12, 11, -5, 7}, {1, 200, 11, -5, 7}, {2, 12, 4, 99, -1}, {1, 2, 2, 12, -1}}});

    CUserFight& fight = player().fight();
    fight.initSceneHeros();
    EXPECT_EQ(fight.sceneHeros[9].hp, 70);
    EXPECT_EQ(std::ranges::count(fight.sceneHeros, 0, &FightingUserHero::heroId), 17);
    // The second playback shows that nextRound uses nothing up and that resetRound goes back to
    // the first round.
    for (int playback = 0; playback < 2; ++playback) {
        fight.resetRound();
        EXPECT_THAT(fight.nextRound(), Pointee(FieldsAre(1, 11, RoundType::Skill, 3, 7,
                                                         ElementsAre(FieldsAre(3, RoundActionType::Hp, -5, 7)))));
        EXPECT_THAT(fight.nextRound(), Pointee(FieldsAre(2, 3, RoundType::Effects, 3, -1, IsEmpty())));
        EXPECT_THAT(fight.nextRound(), Pointee(Field(&RoundInfo::round, 1)));
        EXPECT_EQ(fight.nextRound(), nullptr);
    }
}

TEST_F(PlayerTest, ABossFightKeepsOnlyItsOwnRewards) {
    receive(BattleBossFightPush{0, {{401, 2}, {402, 3}}});
    receive(BattleBossFightPush{0, {{1, 500}}});
    EXPECT_THAT(BossManager::sharedManager().rewardItemIds, ElementsAre(1));
    EXPECT_THAT(BossManager::sharedManager().rewardCounts, ElementsAre(500));
}

TEST_F(PlayerTest, EliteFloorsAreFoughtInTurnTenSecondsApart) {
    CUserInstance& instances = player().instances();
    instances.autoInstanceId = 11;
    // The first floor takes the surplus fights: with 5, 4 or 3 left it is floor 3, with 2 left
    // floor 5 and with 1 left floor 9. Each floor is thus fought at least once.
    instances.autoFloors = {3, 5, 9};
    instances.autoRemaining = 5;
    instances.setAutoFighting(true);
    instances.openMainInstance(1);
    // The half second keeps the checks off the ten-second mark: they fall at 9.5 and 10.5 seconds,
    // then at 19.5 and 20.5.
    advance(0.5f);
    for (const int floor : {3, 3, 3, 5, 9}) {
        advance(9);
        EXPECT_THAT(requests(), IsEmpty());
        advance(1);
        EXPECT_THAT(sent<InstanceFightRequest>(), ElementsAre(FieldsAre(11, floor, true, false)));
    }
    EXPECT_THAT(hints(), ElementsAre(tr("INSTANCE_AUTOFIGHT_FINISH")));
    EXPECT_FALSE(instances.autoFighting);

    instances.autoFloors.clear();
    instances.setAutoFighting(true);
    advance(11);
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_FALSE(instances.autoFighting);
}

TEST_F(PlayerTest, FloorsKeepTheirBestStarsAndAClaimedRewardIsGone) {
    CUserInstance& instances = player().instances();
    receive(InstanceInfoReply{.instanceId = 11, .stars = 3});
    receive(InstanceFloorInfoPush{11, {{0, 3, false}, {1, 2, false}, {2, 0, false}}});
    // Floor 0 already has 3 stars and this win brings fewer, so 3 stays. The fight uses up floor
    // 0, and floor 2 has no stars, which leaves floor 1 for elite fights. Hero 99 is not one of
    // the player's, so the experience line names Mei alone.
    receive(InstanceFightResultPush{true, 11, 0, 0, 0, 1, {{kMainHero, 40}, {99, 40}}, {{401, 2}}});
    EXPECT_EQ(instances.getFloor(0).bestStars, 3);
    EXPECT_THAT(instances.getEliteCanFightFloors(), ElementsAre(1));
    EXPECT_THAT(instances.autoResults, ElementsAre(FieldsAre("Experience:\u00a0Mei +40 ", StartsWith("Loot:\u00a0<"))));

    receive(InstanceResetEliteReply{});
    EXPECT_THAT(instances.getEliteCanFightFloors(), ElementsAre(0, 1));
    EXPECT_EQ(instances.eliteResetsUsed, 1);

    EXPECT_EQ(instances.ratingRewardFlag, 0);
    receive(InstanceRewardReply{});
    EXPECT_NE(instances.ratingRewardFlag, 0);
}

TEST_F(PlayerTest, ALogoutLeavesNothingOfTheAccount) {
    CUserOwn& own = player();
    own.account = "mei";
    own.targetMap = 2;
    own.attackedMonster = 101;
    own.spirits().pushOtherSpirit({.code = 50});
    own.instances().autoFloors = {0};
    own.instances().setAutoFighting(true);
    receive(CurrencyUpdatePush{.currencies = {1, 2, 3, 4, 5}});
    receive(ItemUpdatePush{0, {{.container = ItemContainerType::Package, .code = 7, .itemId = 101}}});
    receive(ItemContainerExtendReply{0, {ItemContainerType::Package, 0, 26}});
    receive(SpiritInfoUpdatePush{{{.code = 8, .location = SpiritLocation::Package}}});
    receive(TaskActivateListPush{{1}});
    receive(ScenePlayerEnterPush{{.userCode = 9, .heroId = 1}});
    startFight();

    GameServerClient::getInstance().clearAll(true);
    EXPECT_THAT((std::vector<std::int64_t>{own.userCode, own.level, own.copper, own.mapId, own.targetMap,
                                           own.attackedMonster, own.fight().running, own.instances().autoFighting}),
                Each(0));
    EXPECT_TRUE(own.nickName.empty() && own.heroes.empty() && own.tasks().tasks.empty() && own.autoOpenIds.empty());
    EXPECT_FALSE(own.items().getItem(7) || own.spirits().getSpirit(8) || own.spirits().getOtherSpirit(50));
    // The count is 18 only if both the item and the extension to 26 places are gone.
    EXPECT_EQ(own.items().getPackageIdleCount(), 18);
    EXPECT_THAT(CUserManager::getInstance().users(), IsEmpty());
    EXPECT_EQ(own.account, "mei");

    // The next login must start afresh: its first currency message is again a starting point
    // without a hint, and 11 seconds, longer than the gap between automatic fights, bring no
    // request.
    logIn();
    receive(CurrencyUpdatePush{.currencies = {9, 9, 9, 9, 9}});
    advance(11);
    EXPECT_THAT(hints(), IsEmpty());
    EXPECT_THAT(requests(), IsEmpty());
}

}  // namespace
}  // namespace qiv
