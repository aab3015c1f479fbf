/*
 * Drives the fight scene through whole journeys and checks where figures stand, when they move or
 * fall and which result panel closes the fight. A fight comes about in one of three ways: play()
 * feeds hand-written pushes to the client, enterFloor() asks the development server for a floor,
 * and showFight() sends a fight resolved beforehand. After play(), timeOf() steps the game frame
 * by frame and adds to a shared clock, so the times within a test must be asked for in the order
 * in which they occur. endsWith() then waits for the panel that ends the playback.
 */
#include <set>

#include "devserver/features/Fights.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Instances.h"
#include "devserver/features/Items.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/InstanceRequests.h"
#include "protocol/ItemMessages.h"
#include "scene/fight/FightScene.h"
#include "tests/support/JourneyTest.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"

namespace qiv {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;
using Actions = std::vector<Protocol_BattleAction>;

// Both enumerations fill the third field of an action, after its group number and the acting
// position; a value and a skill follow, with -1 where no skill is meant. The unnumbered entries
// count on from the one before, so kEffects is 4, kMaxHp 12 and kHitEffect 20, and an entry put in
// between would shift those after it.
enum Kind : std::uint8_t { kSkill = 1, kAttack, kCounter, kEffects };
enum Effect : std::uint8_t { kHp = 11, kMaxHp, kMp, kParry = 17, kDodge, kDeath, kHitEffect };

constexpr int kSwordswoman = 1;
constexpr int kArcher = 12;
constexpr int kSwallowCut = 1;  // Strikes all foes, one after another.
constexpr int kSparrowShot = 12;
constexpr int kHealth = 300;
// Tolerance in seconds for moments that can be observed at frame boundaries but not between them.
constexpr float kFewFrames = 0.07f;

class Fight : public test::JourneyTest {
protected:
    /// A fight in which the player is the second side, so that positions are those of the screen. The archer stands
    /// at 0 and 9, and swordswomen everywhere else but at 17.
    BattlePreparePush prepare(FightType type) {
        BattlePreparePush push{.fightType = type, .background = {1, 0}};
        push.sides[1].userCode = player().userCode;
        // Position / 9 is the side and position % 9 the place on it: 13 becomes place 4 of side 1,
        // and 9 becomes place 0 there, hence an archer. Stopping before 17 leaves the last place
        // of side 1 empty, which the test of unplayable actions relies on.
        for (std::uint8_t position = 0; position < 17; ++position) {
            push.sides[position / 9].heroes[position % 9] = {.position = position,
                                                             .heroId = position % 9 == 0 ? kArcher : kSwordswoman,
                                                             .hp = kHealth,
                                                             .maxHp = kHealth,
                                                             .morale = 90};
        }
        return push;
    }

    /// Returns at the moment when the playback starts.
    void play(Actions actions, bool won = true, FightType type = FightType::None) {
        // The scene must be there before the actions arrive, and the result goes last, because the
        // wait below is for the fight to be marked finished. The result push carries the opposite
        // of won, so a win goes out as false. A failed wait leaves this helper but not the calling
        // test, and the clock is then not set back.
        receive(prepare(type));
        game->waitForScene(SceneTypeId::Fight);
        receive(BattleActionQueuePush{std::move(actions)});
        server().sendToConnections(encode(BattleResultPush{!won}));
        ASSERT_TRUE(game->waitUntil([] { return player().fight().finished; }));
        clock_ = 0;
    }

    // Unlike play(), this leaves the line-up, the course and the outcome to the server, so the
    // tests using it choose the account and the floor to get the ending they want.
    void enterFloor(int instanceId, int floor) {
        CMessageHandlerCollection::CG_INSTANCE_FIGHT_Generator(gameChannel(), instanceId, floor, false, false);
        game->waitForScene(SceneTypeId::Fight);
    }

    /// The time since the playback started at which `done` holds.
    float timeOf(const std::function<bool()>& done) {
        // The limit of 20 seconds counts from the start of the playback, not from this call. A
        // condition that already holds returns the present clock without a step, and one that
        // never comes returns about 20, which then fails the comparison with the expected time.
        for (; !done() && clock_ < 20; clock_ += kFrameSeconds) game->step();
        return clock_;
    }

    // Looks the scene up at each call, so that after a second fight or a replay the figure comes
    // from the scene now running.
    SceneHero& at(int position) { return game->findAll<FightScene>().at(0)->fighter(position); }
    // A hidden figure shows no frame at all here, even if its sprite still holds one; a match on
    // "die" therefore means that the fall can be seen.
    bool showsFrame(int position, std::string_view part) {
        return at(position).isVisible() && at(position).body().frame()->name.find(part) != std::string::npos;
    }

    // The extra 0.35 seconds let the panel settle before a test reads or taps it. The answer is
    // whether it opened within the limit, not whether it is still open afterwards.
    [[nodiscard]] bool endsWith(PanelSlot slot) {
        const bool opened = game->waitUntil([slot] { return CPanelManager::getInstance().isOpen(slot); }, 120);
        game->wait(0.35f);
        return opened;
    }
    std::string pictureOf(std::string_view sprite) { return game->find<Sprite>(sprite)->frame()->name; }

private:
    // Seconds since the playback started. timeOf() advances it, while game->wait() and endsWith()
    // do not, so time spent in those is missing from later readings.
    float clock_ = 0;
};

TEST_F(Fight, AWonFloorShowsItsRewardsAndTheLevelUpWaitsForTheWorld) {
    logIn("anna");
    // With 90 already there, the floor's 40 bring the hero to 130, enough for the level-up that
    // must then wait.
    devserver::mainHero(account()).exp = 90;
    enterFloor(1, 0);
    ASSERT_TRUE(endsWith(PanelSlot::InstanceBattlesWon));
    EXPECT_THAT(game->texts(), IsSupersetOf({"anna", " +40", "X150"}));
    EXPECT_EQ(pictureOf("mStar0"), "yellow_star.png");
    EXPECT_FALSE(game->find("mHeroBg1"));
    EXPECT_FALSE(player().delayedLevelUps.empty());

    game->tap("mGoods0");  // A tooltip would close the panel, and with it the only way out.
    game->tap("mLeave");
    game->waitForScene(SceneTypeId::Main);
    // Time for the world to work off the delayed level-ups, which are expected to be gone just
    // below.
    game->wait(2);
    EXPECT_FALSE(player().fight().running);
    EXPECT_TRUE(player().delayedLevelUps.empty());
}

TEST_F(Fight, TheBagAndTheTipsThatRepliesOpenWaitForTheWorld) {
    logIn();
    constexpr int kWolfFang = 402;
    const auto tipShown = [] { return CPanelManager::getInstance().isOpen(PanelSlot::RewardTip); };
    const auto bagShown = [] { return CDialogManager::getInstance().isOpen(DialogTypeId::Package); };
    enterFloor(1, 0);
    // A purchase answered late, and a drop whose tip offers the synthesis.
    receive(ItemActionResultPush{.action = 0});
    devserver::giveItem(account(), kWolfFang, 1);
    // Both answers need time to arrive; without it the two checks below would pass simply because
    // nothing had come yet.
    game->wait(1);
    EXPECT_FALSE(bagShown()) << "no bag over the fight";
    EXPECT_FALSE(tipShown()) << "no tip over the player's heroes";
    ASSERT_TRUE(endsWith(PanelSlot::InstanceBattlesWon));
    EXPECT_FALSE(bagShown());
    EXPECT_FALSE(tipShown());
    game->tap("mLeave");
    game->waitForScene(SceneTypeId::Main);
    EXPECT_TRUE(game->waitUntil(bagShown, 1));
    EXPECT_TRUE(tipShown());
}

TEST_F(Fight, ALostFloorLeadsBackToTheWorld) {
    logIn("anna");
    // Puts floor 3 on record as cleared, so that floor 4 is the next one for anna, whose party
    // loses there.
    account().state<devserver::InstanceProgress>().instances[1].cleared[3] = {};
    enterFloor(1, 4);
    ASSERT_TRUE(endsWith(PanelSlot::InstanceWarLost));
    EXPECT_EQ(pictureOf("mTitle"), "battleresult_losttitle.png");
    game->tap("mLeave");
    game->waitForScene(SceneTypeId::Main);
}

TEST_F(Fight, AMeleeRoundKeepsItsTimes) {
    logIn();
    // One complete blow: 4 sets out at 0.3 seconds, the damage appears at 1.05 and 4 is home again
    // at 1.81. The label shows the full -500, although the victim has just 300 and its health
    // stops at 0 instead of -200. The attacker's 30 are added to the 90 it starts with, giving
    // 120.
    play({{1, 4, kAttack, 13, -1}, {1, 4, kMp, 30, -1}, {1, 13, kHp, -500, -1}, {1, 13, kDeath, 0, -1}});
    const Vec2 home{307, 365};
    EXPECT_EQ(at(4).position(), home);
    EXPECT_EQ(at(13).position(), Vec2(807, 115));
    EXPECT_NEAR(timeOf([&] { return at(4).position() != home; }), 0.3, kFewFrames);
    EXPECT_NEAR(timeOf([&] { return game->sees("-500"); }), 1.05, kFewFrames);
    EXPECT_EQ(at(13).hp(), 0);
    EXPECT_EQ(at(4).mp(), 120);
    EXPECT_NEAR(timeOf([&] { return at(4).position() == home; }), 1.81, kFewFrames);
}

TEST_F(Fight, TheFallenFallBeforeTheResultAndAReplayRaisesThemWithoutARequest) {
    logIn();
    play({{1, 4, kEffects, 13, -1}, {1, 4, kMp, 30, -1}, {1, 13, kHp, -500, -1}, {1, 13, kDeath, 0, -1}});
    for (int replay = 0; replay < 2; ++replay) {
        // The second pass continues on the same clock, so the moments of the two passes differ,
        // but fall and result are compared within one pass. Were the limit of timeOf() reached,
        // both would be equal and the comparison would fail.
        const float fall = timeOf([&] { return showsFrame(13, "die"); });
        const float result = timeOf([] { return CPanelManager::getInstance().isOpen(PanelSlot::InstanceWarLost); });
        EXPECT_LT(fall, result);
        EXPECT_FALSE(at(13).isVisible()) << "the fallen is gone before the result shows";
        ASSERT_TRUE(endsWith(PanelSlot::InstanceWarLost));

        // The server is not polled meanwhile, so whatever is sent stays in its connection.
        const Vec2 button = game->find("mRepeat")->worldBox().center();
        input().touchBegan(button);
        input().touchEnded(button);
        for (int frame = 0; frame < 10; ++frame) director().step();
        EXPECT_TRUE(account().connection->receive().empty());
        // The replay must start from the line-up, not from where the first pass ended: health is
        // back from 0 to 300, and the 120 reached through the +30 is 90 again.
        EXPECT_EQ(at(13).hp(), kHealth);
        EXPECT_EQ(at(4).mp(), 90);
        EXPECT_TRUE(showsFrame(13, "stand"));
    }
}

TEST_F(Fight, StaggeredVictimsReelInTurnAndAllOfThemFall) {
    logIn();
    Actions actions{{1, 4, kSkill, 13, kSwallowCut}};
    for (const std::uint8_t victim : {13, 14, 15}) actions.push_back({1, victim, kHp, -kHealth, kSwallowCut});
    // Each victim loses exactly its 300, but the death action names 15, the last one struck. It is
    // hurt at blow + 0.6 and falls at blow + 1.4, so 0.8 seconds lie between its hurt and its
    // fall.
    actions.push_back({1, 15, kDeath, 0, kSwallowCut});
    play(actions);
    // Later moments are measured from the first hurt frame, so the test pins the 0.3 seconds
    // between victims without fixing when the skill lands.
    const float blow = timeOf([&] { return showsFrame(13, "hurt"); });
    EXPECT_NEAR(timeOf([&] { return showsFrame(14, "hurt"); }), blow + 0.3, kFewFrames);
    EXPECT_NEAR(timeOf([&] { return showsFrame(15, "hurt"); }), blow + 0.6, kFewFrames);
    EXPECT_NEAR(timeOf([&] { return showsFrame(15, "die"); }), blow + 1.4, kFewFrames);
    EXPECT_NEAR(timeOf([&] { return !at(4).isAway(); }), blow + 1.5, kFewFrames);
    EXPECT_LT(timeOf([&] { return !at(15).isVisible(); }), blow + 3);
    EXPECT_EQ(director().runningScene()->position(), Vec2());  // Although the shakes overlapped.
}

TEST_F(Fight, AnAttackerWaitsToBeCounteredAndADodgerReturns) {
    logIn();
    play({{1, 4, kAttack, 13, -1}, {1, 13, kDodge, 0, -1}, {2, 13, kCounter, 4, -1}, {2, 4, kHp, -10, -1}});
    const Vec2 home = at(4).position();
    EXPECT_NEAR(timeOf([&] { return at(13).position().x > 807 + 55; }), 1.28, kFewFrames);
    timeOf([&] { return at(4).hp() < kHealth; });
    // The attacker is still beside its target when the counter hits, 46 to the left and 23 above,
    // at (761, 138). Had it gone home after the dodge, it would be at its own place by now.
    EXPECT_EQ(at(4).position(), Vec2(807 - 46, 115 + 23));
    ASSERT_TRUE(endsWith(PanelSlot::InstanceWarLost));
    EXPECT_EQ(at(4).position(), home);
    EXPECT_EQ(at(13).position(), Vec2(807, 115));
}

TEST_F(Fight, ProjectilesPointAtTheirTargetsAndMeetThem) {
    logIn();
    // One shot from each side, so that both directions of flight are covered; the second play()
    // takes over from the first fight.
    for (const auto& [archer, victim] : {std::pair<std::uint8_t, std::uint8_t>{0, 14}, {9, 5}}) {
        play({{1, archer, kSkill, victim, kSparrowShot}, {1, victim, kHp, -10, kSparrowShot}});
        timeOf([&] { return !game->findAll<SceneSpell>().empty(); });
        // The reference keeps the arrow alive after it has left the scene, as its end position and
        // missing parent are read after the hit.
        const Ref<SceneSpell> arrow = game->findAll<SceneSpell>().at(0);
        // The world direction of the arrow's own x axis, taken while it still hangs in the scene.
        // Going through world coordinates includes whatever turning or mirroring its parents
        // apply.
        const Vec2 nose = arrow->convertToWorld({1, 0}) - arrow->convertToWorld({});
        timeOf([&] { return at(victim).hp() < kHealth; });

        const Vec2 flight = arrow->position() - Vec2(0, 55);  // It leaves from the chest.
        // The arrow's position is relative to the archer, so without the chest height it must
        // equal the way from archer to victim to within one unit.
        EXPECT_LT(flight.distanceTo(at(victim).position() - at(archer).position()), 1);
        EXPECT_LT((nose / nose.length()).distanceTo(flight / flight.length()), 0.01);
        EXPECT_FALSE(arrow->parent());
    }
}

TEST_F(Fight, WhatCannotBePlayedIsSkipped) {
    logIn();
    // Position 200 lies outside the grid, 17 is a place without a fighter, and 77 and 99 are
    // neither kinds nor effects. Such entries must not stall the playback, and the valid effects
    // grouped with them must still count.
    play({{1, 200, kAttack, 13, -1},
          {1, 13, kHp, -1, -1},
          {2, 4, kAttack, 200, -1},
          {2, 200, kHp, -1, -1},
          {3, 4, kSkill, 17, 9999},  // Nobody stands there, and there is no such skill.
          {3, 17, kHp, -1, 9999},
          {4, 17, kCounter, 4, -1},
          {5, 4, 77, 13, -1},
          {5, 13, kHp, -2, -1},
          {5, 13, 99, 0, 0},
          {6, 4, kEffects, 4, -1},
          {6, 4, kMaxHp, INT32_MAX, kSwallowCut},
          {6, 5, kMaxHp, INT32_MIN, -1},
          {7, 3, kEffects, 3, -1},
          {7, 3, kDeath, 0, -1},
          {8, 3, kAttack, 9, -1},  // It vanishes on its way.
          {9, 3, kEffects, 3, -1},
          {9, 3, kHitEffect, 0, kSwallowCut}});
    ASSERT_TRUE(endsWith(PanelSlot::InstanceWarLost));
    // The -1 of group 1 and the -2 of group 5 both arrive, although the moves that lead their
    // groups cannot be played: 300 - 1 - 2 = 297.
    EXPECT_EQ(at(13).hp(), kHealth - 3);
    // A change of the maximum moves the health too. Adding INT32_MAX to 300 has to stop at the
    // largest value instead of wrapping round, and INT32_MIN has to stop at 0.
    EXPECT_EQ(at(4).hp(), INT32_MAX);
    EXPECT_EQ(at(5).hp(), 0);
    EXPECT_FALSE(at(17).isVisible());
}

TEST_F(Fight, ASecondFightTakesOverAtAnyMomentOfTheFirst) {
    logIn();
    const devserver::Fight second = resolveFight(devserver::sideOf(account()), devserver::monsterSide(100));
    // Measured against the melee times above, these moments fall before the attacker sets out,
    // during its approach, after the blow and after its return.
    for (const float moment : {0.25f, 0.7f, 1.3f, 3.0f}) {
        play({{1, 4, kAttack, 13, -1}, {1, 13, kHp, -10, -1}});
        game->wait(moment);
        showFight(account(), second, FightType::WorldBoss);
        game->wait(0.1f);
        // The two fights have different types and so different result slots, which shows whether
        // the first one's ending slipped through.
        EXPECT_FALSE(CPanelManager::getInstance().isOpen(PanelSlot::InstanceWarLost));
        ASSERT_TRUE(endsWith(PanelSlot::BossWarLost)) << moment;
        EXPECT_TRUE(at(4).isDead());
    }
}

TEST_F(Fight, TheResultPanelsShowWhatTheServerSent) {
    logIn();
    play({}, false, FightType::WorldBoss);
    receive(BattleBossFightPush{0, {{1, 500}, {401, 2}}});
    ASSERT_TRUE(endsWith(PanelSlot::BossWarLost));
    EXPECT_THAT(game->texts(), IsSupersetOf({"X500", "X2"}));
    EXPECT_EQ(pictureOf("mTitle"), "battleresult_losttitle.png");

    play({}, true, FightType::Instance);
    // A count followed by an entry makes copies: seven equal heroes, of which the panel shows
    // five, and ten equal items, which must still fit inside the list's parent.
    receive(InstanceFightResultPush{.instanceId = 1,
                                    .defenceScore = 254,
                                    .attackScore = 255,
                                    .heroes = {7, {player().heroId, 12}},
                                    .items = {10, {1, 99999}}});
    ASSERT_TRUE(endsWith(PanelSlot::InstanceBattlesWon));
    // 254 is beyond the range of a signed byte, where it would read as -2.
    EXPECT_EQ(game->find<Label>("mHeJiDeFen")->text(), "254");
    EXPECT_EQ(std::ranges::count(game->texts(), " +12"), 5);
    EXPECT_EQ(pictureOf("mStar0"), "battleresult_star_empty.png");
    const Node& rewards = *game->find("mItemList");
    EXPECT_LT(rewards.children().back()->worldBox().maxX(), rewards.parent()->worldBox().maxX());

    play({}, true, FightType::Escort);
    // This slot also serves fights that were won; the picture of the title tells the outcome.
    ASSERT_TRUE(endsWith(PanelSlot::InstanceWarLost));
    EXPECT_EQ(pictureOf("mTitle"), "battleresult_wintitle.png");
    game->tap("mLeave");
    game->waitForScene(SceneTypeId::Escort);
}

TEST_F(Fight, EveryFighterIsOnTheNarrowestScreen) {
    logIn();
    play({});
    for (int position = 0; position < 17; ++position) {
        const Rect body = at(position).body().worldBox();
        EXPECT_TRUE(body.minX() >= 0 && body.maxX() <= 1024 && body.minY() >= 0 && body.maxY() <= 768) << position;
    }
}

/// The sample's fights, on the narrowest and the widest screen.
class FigureNames : public Fight, public testing::WithParamInterface<Size> {
protected:
    // Takes every figure's label, including those of the fallen, and leaves it to
    // test::overlapping() to name the pairs that collide.
    std::vector<std::string> overlappingNames() {
        std::vector<const Label*> names;
        for (const SceneHero* fighter : game->findAll<SceneHero>()) names.push_back(&fighter->nameLabel());
        return test::overlapping(names);
    }
};

TEST_P(FigureNames, NeverCoverOneAnotherFromTheLineUpToTheResult) {
    logIn("veteran", {.screen = GetParam()});
    const auto ended = [] { return CPanelManager::getInstance().isOpen(PanelSlot::InstanceBattlesWon); };
    for (int floor = 0; floor < 5; ++floor) {
        enterFloor(1, floor);
        std::set<std::string> seen;
        // Looks before each step, so the line-up itself is examined as well. The set keeps a pair
        // once, however many frames it overlaps.
        for (float waited = 0; waited < 120 && !ended(); waited += kFrameSeconds) {
            for (const std::string& pair : overlappingNames()) seen.insert(pair);
            game->step();
        }
        EXPECT_THAT(seen, IsEmpty()) << "floor " << floor;
        ASSERT_TRUE(endsWith(PanelSlot::InstanceBattlesWon));
        for (const SceneHero* fighter : game->findAll<SceneHero>()) {
            // Hiding labels would be an easy way to avoid overlaps, so whoever is present and
            // alive at the end must still show a name.
            if (fighter->isPresent() && !fighter->isDead()) {
                EXPECT_TRUE(fighter->nameLabel().isVisible())
                    << fighter->nameLabel().text() << " at " << fighter->position().x << "," << fighter->position().y;
            }
        }
        game->tap("mLeave");
        game->waitForScene(SceneTypeId::Main);
    }
}

// GoogleTest accepts letters, digits and underscores in these names, hence the x between the
// numbers, as in 1024x768.
INSTANTIATE_TEST_SUITE_P(Screens, FigureNames, testing::Values(Size{1024, 768}, Size{1707, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace qiv
