/*
 * Plays the hero windows through the client's own interface against a development server whose
 * state the tests can read and write directly. A test starts with launch(), seeds the account,
 * then calls enterWorld() so that the client receives the seeded state; tests with nothing to seed
 * first call logIn(). From there they tap and drag nodes by name and compare up to three views of
 * one fact: the text on screen, the client's player() and the server's party() or account().
 * Heroes holds the shared lookups, Formation adds dragging on the Zhenfa window, and NewFormation
 * swaps in a beginner's account.
 */
#include "configs/ConfigCenter.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Instances.h"
#include "devserver/features/Items.h"
#include "devserver/features/Tasks.h"
#include "devserver/features/Users.h"
#include "engine/Input.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTaskManager.h"
#include "network/GameServerChannel.h"
#include "network/requests/InstanceRequests.h"
#include "protocol/HeroMessages.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/TabStrip.h"
#include "ui/widgets/ProgressRing.h"
#include "util/I18N.h"

namespace qiv::test {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kLastTask = 15;
// Hero id, used both as the key into the party's heroes and as the key of the hero's tab.
constexpr int kIronOx = 11;

class Heroes : public JourneyTest {
protected:
    static bool tooltipIsOpen() { return CPanelManager::getInstance().isOpen(PanelSlot::Tooltip); }

    // The result of find is dereferenced unchecked, so the label must be on screen; use find
    // itself where absence is a valid outcome.
    std::string text(std::string_view name) { return game->find<Label>(name)->text(); }
    // A live reference into the server's state. Writing through it sends nothing by itself, so
    // seed before enterWorld(), or push the change afterwards as the level tests do with sendHero.
    devserver::Party& party() { return account().state<devserver::Party>(); }

    /// The names on the recruit window's cards.
    std::vector<std::string> cardNames() {
        std::vector<std::string> names;
        for (const Label* label : game->findAll<Label>()) {
            // Matching on the prefix gathers the name labels of all the cards, whatever follows
            // the prefix in each name.
            if (label->name().starts_with("mHeroName")) names.push_back(label->text());
        }
        return names;
    }
    /// The shown tab of the hero window for that hero, or null.
    const Button* tabOf(int heroId) {
        // Strips are asked by hero id, not by tab order, so the answer doesn't depend on where the
        // hero stands in the strip.
        for (const TabStrip* strip : game->findAll<TabStrip>()) {
            if (const Button* tab = strip->tab(heroId)) return tab;
        }
        return nullptr;
    }
};

TEST_F(Heroes, RecruitingThroughTheTooltipFinishesTheLastTask) {
    launch();
    devserver::TaskLog& log = account().state<devserver::TaskLog>();
    // Tasks 1 to 14 are put down as finished, which leaves task 15 as the one in progress.
    for (int id = 1; id < kLastTask; ++id) log.finished.insert(id);
    log.accepted = {{kLastTask, 0}};
    // Iron Ox must be recruitable before the world is entered, or the recruit window would have no
    // card for him.
    party().heroes[kIronOx].recruitState = RecruitState::Recruitable;
    game->enterWorld();

    open(DialogTypeId::Hero);
    tapAndWait("mRecruitBtn");
    EXPECT_EQ(dialogs().openDialogs(), std::vector{DialogTypeId::Recruit});
    EXPECT_TRUE(game->sees("Heroes: 4/10"));
    EXPECT_TRUE(game->sees(tr("STRING_MYPRESTIGE", player().prestige, 1)));
    std::vector<std::string> needs, shownNeeds;
    // The key of each recruit group is the prestige it asks for, so the keys in order are the
    // expected labels.
    for (const auto& group : tables().hero.recruitGroups()) needs.push_back(std::to_string(group.first));
    for (const Label* label : game->findAll<Label>()) {
        if (label->name() == "mPrestige") shownNeeds.push_back(label->text());
    }
    // The groups in view, from the first, each name the prestige that they need.
    ASSERT_GE(shownNeeds.size(), 2u);
    // Cuts the expectation to the groups on screen: with five groups and three labels, the first
    // three keys remain. Taking the minimum keeps resize from padding with empty strings, so
    // surplus labels still fail the match.
    needs.resize(std::min(needs.size(), shownNeeds.size()));
    EXPECT_THAT(shownNeeds, testing::UnorderedElementsAreArray(needs));
    ASSERT_THAT(cardNames(), Contains("Iron Ox"));
    game->tapText("Iron Ox");
    ASSERT_TRUE(tooltipIsOpen());
    EXPECT_TRUE(game->sees("[Iron Ox]"));
    EXPECT_EQ(game->find("mGetBackBtn"), nullptr);
    // This name also belonged to the button that opened the recruit window; with the tooltip open,
    // the tap recruits the hero.
    tapAndWait("mRecruitBtn");

    EXPECT_FALSE(tooltipIsOpen());
    EXPECT_TRUE(shows("STRING_RECRUIT_SUCCESS"));
    EXPECT_THAT(cardNames(), Not(Contains("Iron Ox"))) << "a recruited hero leaves the list";
    EXPECT_TRUE(game->sees("Heroes: 5/10"));
    EXPECT_TRUE(player().tasks().getTask(kLastTask)->isCanFinish());

    // The hero window gave way to the recruit window, so it is opened afresh to see whether the
    // new hero has a tab.
    tapAndWait("onClickCloseBtn");
    open(DialogTypeId::Hero);
    ASSERT_NE(tabOf(kIronOx), nullptr);
    EXPECT_EQ(tabOf(kIronOx)->title(), "Iron Ox");
}

TEST_F(Heroes, SealsGiveLessEachTimeAndAreBoughtBelowTheVipSealLevel) {
    constexpr int kJadeTigerSeal = 303, kSpiritAttribute = 1;
    launch();
    account().vipLevel = 4;  // whose seals below level 3 may be bought
    devserver::giveItem(account(), kJadeTigerSeal, 3);
    game->enterWorld();
    open(DialogTypeId::Hero);
    tapAndWait("onClickSealBtn");
    ASSERT_TRUE(dialogs().isOpen(DialogTypeId::HeroSeal));

    // Breaks one seal at a point and returns the question that was asked, or an empty string if no
    // dialog came up. The message is copied before the confirming tap, since that tap ends the
    // dialog; the wait then gives the server time to answer.
    const auto breakSeal = [this](std::string_view point) {
        game->tap(point);
        game->tap("mSealBtn");
        const std::string question = dialogs().alertDialog() ? dialogs().alertDialog()->message() : "";
        game->tap("mConfirmBtn");
        game->wait(0.5f);
        return question;
    };
    // Progress is measured from what the account already has, so the checks below use differences.
    // Finished plus left gives the size of the whole board, which must stay constant.
    const int sealed = std::stoi(text("mLabelFinish"));
    const int board = sealed + std::stoi(text("mLabelLeft"));
    EXPECT_EQ(text("mLabelName"), "Master Yun Strength");
    breakSeal("mSealPointBtn13");
    // The second seal promises 25 while the two together add 55, so the first gave 30. The third
    // is offered at 20 further down: each repeat at this point gives 5 less.
    EXPECT_EQ(breakSeal("mSealPointBtn13"), tr("SEAL_AFFIRM", "Master Yun", 25, "Strength"));
    EXPECT_EQ(std::stoi(text("mLabelFinish")), sealed + 55);
    EXPECT_EQ(std::stoi(text("mLabelLeft")), board - sealed - 55) << "what is left of the board";
    // The casts keep the division from being done in integers. With 100 of 400 finished the label
    // would read "25%".
    EXPECT_EQ(text("mLabelProgress"),
              formatText("%2.0f%%", static_cast<double>(sealed + 55) / static_cast<double>(board) * 100));
    EXPECT_EQ(game->find<ProgressRing>("mSealPoint13")->percentage(), 40) << "two of five";
    game->tap("mSealPointBtn13");
    EXPECT_EQ(text("mLabelInfo"), tr("SEAL_STATE0", 4, "Strength", 2, 5) + "\n" + tr("SEAL_STATE1", 55));
    game->tap("mSealBtn");
    // The question for a third seal is read and then cancelled, so the count at this point stays
    // at two.
    EXPECT_EQ(dialogs().alertDialog()->message(), tr("SEAL_AFFIRM", "Master Yun", 20, "Strength"));
    game->tap("mCancelBtn");

    tapAndWait("mLongSealBtn");
    // Read before the purchase, because the price is checked as a difference: 30 stones buy a seal
    // worth 20 Spirit.
    const int stones = account().state<devserver::Wallet>()[MoneyType::SpiritStones];
    EXPECT_EQ(breakSeal("mSealPointBtn22"), tr("SEAL_PRICE_AFFIRM", 30, "Master Yun", 20, "Spirit"));
    // Despite its prefix, this text accompanies a purchase that went through, as the wallet and
    // the seal count below show.
    EXPECT_TRUE(shows("ERROR_HERO_COMPLETE"));
    EXPECT_EQ(account().state<devserver::Wallet>()[MoneyType::SpiritStones], stones - 30);
    // Point 22 is counted under [1][2]: the first digit of the button's name is one above the
    // attribute's index, while the second is the index itself.
    EXPECT_EQ(player().getMainHero()->sealCounts[kSpiritAttribute][2], 1);

    // This seal is neither in stock nor for sale at this VIP level, so the refusal must come at
    // once, without a question or a tooltip.
    game->tap("mSealPointBtn23");
    game->tap("mSealBtn");
    EXPECT_TRUE(shows("ERROR_HERO_SEAL_ITEM"));
    EXPECT_EQ(dialogs().alertDialog(), nullptr);
    EXPECT_FALSE(tooltipIsOpen());
}

TEST_F(Heroes, AMeridianTakesItsPriceAtOnceAndGrowsWithinTheRules) {
    // Channel ids and button numbers do not run in step: mPointBtn13 is channel 14 and mPointBtn14
    // is channel 15, yet mPointBtn0 is channel 0. Mind this when adding points.
    constexpr int kThunderPoint = 14, kHeavensPivot = 15, kOxGate = 0;
    launch();
    party().channelLevels[kThunderPoint] = 2;
    party().channelLevels[kOxGate] = 60;
    // Enough for one upgrade but not two: 2000 less 900 leaves 1100, and the next step costs 1600.
    account().state<devserver::Wallet>()[MoneyType::Channel] = 2000;
    game->enterWorld();
    open(DialogTypeId::JingMai);
    const Rect list = game->find("mScrollView")->worldBox();
    // Two strokes bring the list to its end.
    for (int stroke = 0; stroke < 2; ++stroke) {
        // Each stroke starts inside the list, a third of its height from the centre, and ends a
        // full height beyond the centre on the other side. For a list 300 high that is a drag of
        // 400.
        game->drag(list.center() - Vec2(0, list.size.height / 3), list.center() + Vec2(0, list.size.height));
    }

    game->tap("mPointBtn13");
    EXPECT_EQ(text("mNeedLiLian"), tr("CHANNELS_INFO_UPMONEY") + "900");
    // With the server held back, whatever changes on screen now is the client's own doing: it
    // takes the price and raises the level without waiting for a reply.
    tapWithoutTheServer("mUpgradeBtn");
    EXPECT_EQ(text("mNeedLiLian"), tr("CHANNELS_INFO_UPMONEY") + "1600") << "before the server answers";
    EXPECT_EQ(text("mGradeNum13"), "3");
    const CHANNEL_INFO& thunder = *tables().channel.getChannelInfo(kThunderPoint);
    // The gain is multiplied by 3 because the level has just gone from 2 to 3.
    EXPECT_EQ(text("mJingManInfo"),
              formatText("[%s]+%d", BaseAttribs::getAttribName(thunder.id), thunder.attribGain * 3));
    EXPECT_EQ(text("mLiLianValue"), I18N::getMoneyName(4) + " 1100");
    // The client refuses this one by itself too, since 1100 does not cover 1600.
    tapWithoutTheServer("mUpgradeBtn");
    EXPECT_TRUE(shows("ERROR_CHANNELS_MONEY")) << "1100 Qi are left";
    // Now the server gets its turn. Both sides must settle on one upgrade: level 3 and 1100 left.
    game->wait(0.5f);
    EXPECT_EQ(party().channelLevels[kThunderPoint], 3);
    EXPECT_EQ(player().channelCurrency, 1100);

    game->tap(*game->find("mJmHero"));
    EXPECT_EQ(game->find("mDescNode"), nullptr) << "a touch beside the points hides the description";
    game->tap("mPointBtn14");
    EXPECT_EQ(game->find<Sprite>("mSelectedJM14")->frame()->name, "jmpoint_btn.png") << "a locked point looks locked";
    const Rect description = game->find("mDescNode")->worldBox();
    // A rectangle equals its intersection with another only if it lies wholly inside it, so this
    // fails as soon as any edge of the description is cut off.
    EXPECT_EQ(description.intersection(list), description) << "the last point's description is whole at the list's end";
    game->tap("mUpgradeBtn");
    EXPECT_TRUE(shows("ERROR_CHANNELS_LOCKED"));
    EXPECT_EQ(party().channelLevels[kHeavensPivot], 0);
    // One long stroke the other way, seven thirds of the list's height, brings the first point
    // back into view.
    game->drag(list.center() + Vec2(0, list.size.height / 3), list.center() - Vec2(0, list.size.height * 2));
    game->tap("mPointBtn0");
    // Channel 0 was seeded at level 60, its limit here, so the upgrade is refused and the level
    // stays put.
    game->tap("mUpgradeBtn");
    EXPECT_TRUE(shows("ERROR_CHANNELS_LIMIT"));
    EXPECT_EQ(player().channelLevels[kOxGate], 60);
}

TEST_F(Heroes, PracticeRollsAreKeptOrLetGoForTheHeroTheyWereRolledFor) {
    constexpr int kThunderGeneral = 17;
    launch();
    // at() throws if the hero is not in the party already, where operator[] would quietly add one.
    party().heroes.at(kThunderGeneral).practiceValues = {240, 240, 240};  // the limit at level 58
    game->enterWorld();
    open(DialogTypeId::Hero);
    tapAndWait("onPracticeBtn");
    ASSERT_TRUE(dialogs().isOpen(DialogTypeId::HeroPractice));
    EXPECT_TRUE(game->sees("Secluded:")) << "VIP 6 may practise in four ways";
    EXPECT_FALSE(game->sees("Guided:"));

    game->tap("onClickXiulianBtn");
    // The save button appears once a roll has come back, so waiting for it is waiting for the
    // server's answer.
    ASSERT_TRUE(game->waitUntil([this] { return game->find("mSaveBtn") != nullptr; }, 2));
    // tab1 is the hero seeded at the limit above. Changing tabs drops the roll, which must not be
    // saved to a different hero.
    game->tap("tab1");
    EXPECT_EQ(game->find("mSaveBtn"), nullptr) << "another hero's roll is let go";
    EXPECT_NE(game->find("mXiulianBtn"), nullptr);
    game->tap("onClickXiulianBtn");
    EXPECT_TRUE(shows("ERROR_PRACTICE_MAX")) << "this hero is at the limit already";
    EXPECT_EQ(game->find("mSaveBtn"), nullptr);

    game->tap("tab0");
    // A reference to the client's live hero, so the comparison after saving sees the new values
    // without another lookup.
    const CUserHero& self = *player().getMainHero();
    EXPECT_EQ(text("mHeroInfo"), formatText("%s\n%d%s", self.getName_UTF8(), self.level, tr("PLAYERBASICINFO_LEVEL")));
    const auto copper = account().state<devserver::Wallet>()[MoneyType::Copper];
    game->tap("onClickXiulianBtn");
    ASSERT_TRUE(game->waitUntil([this] { return game->find("mSaveBtn") != nullptr; }, 2));
    EXPECT_EQ(account().state<devserver::Wallet>()[MoneyType::Copper], copper - 1000);
    // Copied, so that the roll can still be compared after it has been saved.
    const auto rolled = player().practiceResult;
    // Compared before the save, while self still has the old values. A gain gets a plus sign; a
    // loss brings its own minus and no change shows a bare 0: from 100, a roll of 120 reads "+20"
    // and one of 95 reads "-5".
    EXPECT_EQ(text("mAddValue1"),
              formatText(rolled[1] > self.practiceValues[1] ? "+%d" : "%d", rolled[1] - self.practiceValues[1]));
    tapAndWait("mSaveBtn");
    EXPECT_EQ(self.practiceValues, rolled);
    EXPECT_EQ(party().heroes.at(2).practiceValues, rolled);
    EXPECT_EQ(game->find("mSaveBtn"), nullptr);

    // Ten copper is less than the 1000 that a roll costs, so no roll may come back and no save
    // button may appear.
    account().state<devserver::Wallet>()[MoneyType::Copper] = 10;
    game->tap("onClickXiulianBtn");
    EXPECT_TRUE(game->comesToSee(tr("ERROR_PRACTICE", I18N::getMoneyName(static_cast<int>(MoneyType::Copper)))));
    EXPECT_EQ(game->find("mSaveBtn"), nullptr);
}

TEST_F(Heroes, DetailsFollowTheSelectedHeroAndLeadToTheSkills) {
    logIn();
    open(DialogTypeId::Hero);
    tapAndWait("onClickPropertyBtn");
    // Builds the opening of a hero's sheet. The space before the number is a non-breaking one; an
    // ordinary space would not match.
    const auto sheetOf = [](int heroId) {
        return formatText("Battle Power:\u00a0%d\n", player().getHero(heroId)->fightLevel);
    };
    EXPECT_THAT(text("mPropertyName"), testing::StartsWith(sheetOf(player().selectedHeroId)));
    EXPECT_EQ(text("mSkillName"), "Cloud Splitter");
    EXPECT_EQ(text("mTotalFight"), std::to_string(player().totalFightLevel)) << "all the heroes together";
    // Guards the check above: if the total equalled this hero's own power, a label showing just
    // that hero would pass as well.
    EXPECT_NE(player().totalFightLevel, player().getHero(player().selectedHeroId)->fightLevel);
    game->tap("tab1");
    EXPECT_THAT(text("mPropertyName"), testing::StartsWith(sheetOf(17)));
    EXPECT_EQ(text("mSkillName"), "Heaven's Drum");

    tapAndWait("OnClickSkillBtnCallBack");
    ASSERT_TRUE(CPanelManager::getInstance().isOpen(PanelSlot::SkillList));
    EXPECT_TRUE(game->sees("Swallow Cut")) << "the first skill is at the top";
    EXPECT_FALSE(game->sees("Headlong Rush")) << "a monster's skill is not listed";
    // A touch in the corner of the screen, outside the panel, closes it.
    game->tap(Vec2(4, 4));
    EXPECT_FALSE(CPanelManager::getInstance().isOpen(PanelSlot::SkillList));

    dialogs().closeDialog(DialogTypeId::Hero);
    game->wait(0.5f);
    EXPECT_EQ(dialogs().openDialogs(), std::vector{DialogTypeId::HeroProperty}) << "the details stay";
}

TEST_F(Heroes, ALostFightOffersTheWaysToGrowStronger) {
    logIn("anna");
    account().state<devserver::InstanceProgress>().instances[1].cleared[3] = {};
    // The fight is requested straight over the channel, without going through the instance
    // windows.
    CMessageHandlerCollection::CG_INSTANCE_FIGHT_Generator(gameChannel(), 1, 4, false, false);
    game->waitForScene(SceneTypeId::Fight);
    // The limit is long because the whole fight has to play out before the leave button appears.
    ASSERT_TRUE(game->waitUntil([this] { return game->find("mLeave") != nullptr; }, 120));
    // Makes sure that the fight was lost; after a victory the steps below would prove nothing.
    ASSERT_TRUE(CPanelManager::getInstance().isOpen(PanelSlot::InstanceWarLost));
    game->tap("mLeave");
    game->waitForScene(SceneTypeId::Main);
    ASSERT_TRUE(game->waitUntil([] { return CPanelManager::getInstance().isOpen(PanelSlot::BianQiangTip); }, 2));
    EXPECT_TRUE(shows("BIANQIANG_PANEL_TIP"));
    tapAndWait("mBianQiangBtn");
    EXPECT_FALSE(CPanelManager::getInstance().isOpen(PanelSlot::BianQiangTip));
    EXPECT_EQ(dialogs().openDialogs(), std::vector{DialogTypeId::BianQiang});
}

TEST_F(Heroes, TheWaysToGrowStrongerArePackedAndLeadToTheirWindows) {
    logIn();
    open(DialogTypeId::BianQiang);
    // Every way is open to the veteran, each in its fixed place.
    ASSERT_NE(game->find("mZhanXingBtn"), nullptr);
    // These are the third and fourth places: 102 + 124 * 2 = 350 and 102 + 124 * 3 = 474.
    EXPECT_EQ(game->find("mZhanXingBtn")->position(), Vec2(350, 150));
    ASSERT_NE(game->find("mJingMaiBtn"), nullptr);
    EXPECT_EQ(game->find("mJingMaiBtn")->position(), Vec2(474, 150));
    tapAndWait("mXiuLianBtn");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(dialogs().openDialogs(), (std::vector{DialogTypeId::Hero, DialogTypeId::HeroPractice}));
    EXPECT_NE(game->find("mHeroInfo"), nullptr) << "the practice window found its hero";

    struct Case {
        std::string_view way;
        std::vector<DialogTypeId> opens;
    };
    for (const Case& way :
         {Case{"mJieFengBtn", {DialogTypeId::Hero, DialogTypeId::HeroSeal}},
          Case{"mZhanXingBtn", {DialogTypeId::ZhanXing}}, Case{"mJingMaiBtn", {DialogTypeId::JingMai}},
          Case{"mQiangHuaBtn", {DialogTypeId::Strengthen}}}) {
        // Clears the windows left by the previous way. The hub itself is missing from each
        // expected list, so it must close when a way is taken.
        dialogs().closeAll();
        open(DialogTypeId::BianQiang);
        tapAndWait(way.way);
        EXPECT_EQ(dialogs().openDialogs(), way.opens) << way.way;
    }
}

TEST_F(Heroes, OnlyTheOpenWaysToGrowStrongerStandSideBySideFromTheFirstPlace) {
    struct Case {
        int level;
        std::vector<std::string_view> shown;  ///< From the first place on.
    };
    // Listed in the order in which the ways stand in the window; the loop below relies on it to
    // work out each place.
    constexpr std::array<std::string_view, 5> kWays{"mXiuLianBtn", "mJieFengBtn", "mZhanXingBtn", "mJingMaiBtn",
                                                    "mQiangHuaBtn"};
    launch();
    devserver::Hero& self = devserver::mainHero(account());
    // Set before the world is entered, so the first case needs no message. The later levels are
    // changed while playing and reach the client through sendHero.
    self.level = 19;
    game->enterWorld();
    open(DialogTypeId::BianQiang);
    const CDialog& hub = *dialogs().getDialog(DialogTypeId::BianQiang);
    // Levels are raised while the hub is open: each gate that opens packs the ways again.
    for (const Case& step :
         {Case{19, {"mJingMaiBtn", "mQiangHuaBtn"}}, Case{21, {"mXiuLianBtn", "mJingMaiBtn", "mQiangHuaBtn"}},
          Case{28, {kWays.begin(), kWays.end()}}}) {
        if (self.level != step.level) {
            self.level = step.level;
            devserver::sendHero(account(), self);
            game->wait(0.3f);
        }
        // place moves on for open ways alone. At level 21 mXiuLianBtn stands at 102, the two
        // closed ways are passed over, and mJingMaiBtn and mQiangHuaBtn follow at 226 and 350.
        for (int place = 0; const std::string_view way : kWays) {
            // Looked up in the window itself, because closed ways must be found too in order to
            // check that they are hidden.
            const Node& button = *hub.findByName(way);
            const bool open = std::ranges::find(step.shown, way) != step.shown.end();
            EXPECT_EQ(button.isVisible(), open) << way << " at level " << step.level;
            if (open) {
                EXPECT_EQ(button.position(), Vec2(102 + 124 * place++, 150)) << way << " at level " << step.level;
            }
        }
    }
}

/// Drags heroes with the mouse, as a player would, between the places of the formation and its bench.
class Formation : public Heroes {
protected:
    static constexpr int kMainHero = 2, kRedLotus = 16, kIronOx = 11, kLittleSparrow = 12;

    // Leaves the formation window open for each test. The bench starts with Iron Ox on mHeadIcon0
    // and Little Sparrow on mHeadIcon1.
    void SetUp() override {
        launch();
        party().heroes[kLittleSparrow].recruitState = RecruitState::Recruited;  // two wait on the bench
        game->enterWorld();
        open(DialogTypeId::Zhenfa);
    }
    /// Where the place or bench slot of that name lies on the screen, shown or not.
    Vec2 at(std::string_view name) {
        const Node* node = dialogs().getDialog(DialogTypeId::Zhenfa)->findByName(name);
        // A misspelt name ends the test with a message that gives the name, instead of a null
        // dereference.
        if (!node) throw DriveError("no " + std::string(name));
        return node->worldPosition();
    }
    // Both ends are looked up before the drag begins, so they are the positions as they stood
    // before anything moved.
    void drag(std::string_view from, std::string_view to) { game->drag(at(from), at(to)); }
    int serverPlace(int heroId) { return party().heroes.at(heroId).position; }
};

/// The formation of a new player, whose level opens two places.
class NewFormation : public Formation {
protected:
    // Replaces the setup of Formation, so no extra hero is seeded and the beginner's account is
    // used as it is.
    void SetUp() override {
        logIn("newcomer");
        open(DialogTypeId::Zhenfa);
    }
    /// The tip shown while a finger rests on that place, or nothing.
    std::string tipOver(std::string_view place) {
        // The finger has to stay down for a frame before the tip can be read. Its text is copied
        // before the release, and the last step lets the release take effect before the next
        // touch.
        input().touchBegan(at(place));
        game->step();
        const Label* tip = game->find<Label>("mZhenFaTip");
        std::string said = tip ? tip->text() : "";
        input().touchEnded(at(place));
        game->step();
        return said;
    }
};

TEST_F(NewFormation, ALockedPlaceSaysItsLevelAndOpensWithTheLevel) {
    const auto shown = [this](std::string_view name) {
        return dialogs().getDialog(DialogTypeId::Zhenfa)->findByName(name)->isVisible();
    };
    EXPECT_FALSE(shown("mUnlock3"));
    EXPECT_EQ(tipOver("mUnlock3"), tr("ZHENFA_UNLOCK_NEEDLEVEL", 15));
    EXPECT_EQ(tipOver("mUnlock1"), tr("ZHENFA_NODAOYOU_TIPINFO"));
    EXPECT_EQ(tipOver("mUnlock4"), "") << "the place holds the main hero";

    devserver::Hero& self = devserver::mainHero(account());
    self.level = 15;
    // Changing the level on the server is not enough; the client opens the place when it receives
    // the hero again.
    devserver::sendHero(account(), self);
    game->wait(0.3f);
    EXPECT_TRUE(shown("mUnlock3"));
    EXPECT_FALSE(shown("mUnlock0")) << "that one waits for level 30";
    EXPECT_EQ(tipOver("mUnlock3"), tr("ZHENFA_NODAOYOU_TIPINFO"));
}

TEST_F(Formation, HeroesMoveAndChangePlacesByDragAndDrop) {
    // Main hero on 4, Red Lotus on 3 and Iron Ox on the bench are the start. Iron Ox goes to 0,
    // then onto 3, which sends Red Lotus to 0; Red Lotus then leaves for the bench, and the main
    // hero moves to 6.
    drag("mHeadIcon0", "mUnlock0");
    EXPECT_EQ(serverPlace(kIronOx), 0);
    EXPECT_EQ(player().getHero(kIronOx)->position, 0);
    drag("mUnlock0", "mUnlock3");
    EXPECT_EQ(std::pair(serverPlace(kIronOx), serverPlace(kRedLotus)), std::pair(3, 0)) << "they change places";
    drag("mUnlock0", "mHeadIcon5");
    EXPECT_EQ(serverPlace(kRedLotus), devserver::Hero::kNotPlaced);
    EXPECT_NE(game->find("mHeadIcon0"), nullptr) << "the bench fills from its first free slot";
    drag("mUnlock4", "mUnlock6");
    EXPECT_EQ(serverPlace(kMainHero), 6) << "the main hero may move within the formation";
}

TEST_F(Formation, EachDropSendsItsRequestsInOrder) {
    using Sent = std::vector<std::pair<int, int>>;
    struct Case {
        std::string_view from, to;
        Sent sent;  ///< Hero and place, in the order that they go out.
    };
    // Has to be in place before the first drag. The reference keeps showing the requests as they
    // are added.
    const auto& requests = intercept<HeroSetStageLocationRequest>();
    // The expected requests below assume that Red Lotus starts on place 3.
    ASSERT_EQ(player().getHero(kRedLotus)->position, 3);
    // The drops build on one another, so their order matters: Iron Ox enters on 3, trades with the
    // main hero on 4, is dropped on his own place, and goes back to the bench. A place of -1 in a
    // request means the bench.
    for (const Case& drop : {
             // The one on the place goes to the bench before the newcomer takes the place.
             Case{"mHeadIcon0", "mUnlock3", {{kRedLotus, -1}, {kIronOx, 3}}},
             // The dragged hero is put on the place first, then the one who stood there on the dragged one's.
             Case{"mUnlock3", "mUnlock4", {{kIronOx, 4}, {kMainHero, 3}}},
             Case{"mUnlock4", "mUnlock4", {{kIronOx, 4}, {kIronOx, 4}}},
             Case{"mUnlock4", "mHeadIcon8", {{kIronOx, -1}}},
         }) {
        // Remembers how many requests were there already, so that just those of this drop are
        // compared.
        const std::size_t before = requests.size();
        drag(drop.from, drop.to);
        Sent sent;
        for (auto it = requests.begin() + static_cast<std::ptrdiff_t>(before); it != requests.end(); ++it) {
            sent.emplace_back(it->heroId, it->position);
        }
        EXPECT_EQ(sent, drop.sent) << drop.from << " onto " << drop.to;
    }
}

TEST_F(Formation, TheOrderMarksCountFromTheLastPlaceDown) {
    const CDialog& window = *dialogs().getDialog(DialogTypeId::Zhenfa);
    const auto shown = [&](std::string_view name) { return window.findByName(name)->isVisible(); };
    // Puts a hero on the highest place, so the first mark, mHand0, is expected on mUnlock8.
    drag("mHeadIcon0", "mUnlock8");
    game->tap("OnClickShowOrderCallBack");
    EXPECT_TRUE(shown("mDuiGou"));
    std::vector<int> occupied;
    // Counting down from 8 gives the places in the order of their marks.
    for (int place = 8; place >= 0; --place) {
        if (std::ranges::any_of(player().heroes, [&](const auto& hero) { return hero.second.position == place; })) {
            occupied.push_back(place);
        }
    }
    ASSERT_GE(occupied.size(), 3u);
    for (int mark = 0; mark < 5; ++mark) {
        const std::string name = formatText("mHand%d", mark);
        // An assertion, not an expectation: it stops the test before a mark without a place could
        // index past the end of occupied.
        ASSERT_EQ(shown(name), mark < static_cast<int>(occupied.size())) << name;
        if (shown(name)) {
            EXPECT_EQ(at(name), at(formatText("mUnlock%d", occupied[mark]))) << name;
        }
    }
    // The same button switches the marks off again.
    game->tap("OnClickShowOrderCallBack");
    EXPECT_FALSE(shown("mDuiGou"));
    EXPECT_FALSE(shown("mHand0"));
}

TEST_F(Formation, TheMainHeroStaysAndASixthIsRefused) {
    drag("mUnlock4", "mHeadIcon3");
    EXPECT_TRUE(shows("ERROR_ZHENFA_1"));
    drag("mHeadIcon0", "mUnlock4");
    EXPECT_TRUE(shows("ERROR_ZHENFA_1")) << "nor can a hero from the bench take its place";
    EXPECT_EQ(serverPlace(kMainHero), 4);
    EXPECT_EQ(game->find("mUnlock4")->worldPosition(), at("mUnlock4"));

    // Iron Ox takes the last free seat of five, so the next hero from the bench would be the
    // sixth.
    drag("mHeadIcon0", "mUnlock0");
    ASSERT_EQ(serverPlace(kIronOx), 0);
    // The bench does not close up when slot 0 empties; Little Sparrow is still on slot 1. The
    // position is noted before the drag to compare with afterwards.
    const Vec2 waiting = at("mHeadIcon1");
    drag("mHeadIcon1", "mUnlock2");
    EXPECT_TRUE(shows("ERROR_ZHENFA_2"));
    EXPECT_EQ(serverPlace(kLittleSparrow), devserver::Hero::kNotPlaced);
    ASSERT_NE(game->find("mHeadIcon1"), nullptr);
    EXPECT_EQ(game->find("mHeadIcon1")->worldPosition(), waiting) << "the refused hero goes back to the bench";
}

TEST_F(Formation, ADropJustInsideAPlacesRimLandsOnIt) {
    const Rect base = game->find("mUnlock0")->worldBox();
    const Vec2 centre = base.center();
    // The middle of each of the four edges, moved 2 units inwards: for a box from x = 200 to 300
    // the side points are at 298 and 202.
    const Vec2 rims[] = {{base.maxX() - 2, centre.y},
                         {base.minX() + 2, centre.y},
                         {centre.x, base.maxY() - 2},
                         {centre.x, base.minY() + 2}};
    for (const Vec2 rim : rims) {
        game->drag(at("mHeadIcon0"), rim);
        EXPECT_EQ(serverPlace(kIronOx), 0) << rim.x << " " << rim.y;
        // Returns the hero for the next rim. Though dropped at slot 5, he settles in the first
        // free slot, so mHeadIcon0 is again the one to drag.
        drag("mUnlock0", "mHeadIcon5");
        ASSERT_EQ(serverPlace(kIronOx), devserver::Hero::kNotPlaced);
    }
}

TEST_F(Formation, ACancelledDragPutsTheHeroBack) {
    const Vec2 home = at("mHeadIcon0");
    // The touch is driven by hand, frame by frame, because a drag through the helper would end in
    // a drop.
    input().touchBegan(home);
    game->step();
    input().touchMoved(at("mUnlock0"));
    game->step();
    EXPECT_EQ(game->find("mHeadIcon0")->worldPosition(), at("mUnlock0")) << "the hero follows the finger";
    input().touchCancelled();
    // Gives the hero time to get back to the bench before his position is compared.
    game->wait(0.5f);
    EXPECT_EQ(game->find("mHeadIcon0")->worldPosition(), home);
    EXPECT_EQ(serverPlace(kIronOx), devserver::Hero::kNotPlaced);
    drag("mHeadIcon0", "mUnlock0");
    EXPECT_EQ(serverPlace(kIronOx), 0) << "and can be dragged again";
}

}  // namespace
}  // namespace qiv::test
