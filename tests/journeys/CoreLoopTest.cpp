/*
 * Plays the opening of the game by following its own hints, to the end of the tutorial and of the
 * story. playUntil drives the run: it waits until the game is idle, checks that the arrows are on
 * the screen, asks the caller's condition and otherwise taps what suggestion returns. That is a
 * tip for a new feature first, then the tutorial's ring, then the first match in a fixed list of
 * nodes. followGuide notes the captions on the way, so the guide list grows over several playUntil
 * calls of one test. The server's task log tells which tasks are done.
 */
#include "devserver/features/Tasks.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/controls/Button.h"
#include "model/actors/NewbieArraw.h"
#include "model/actors/ScenePlayer.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "tests/support/JourneyTest.h"
#include "ui/CDialogManager.h"
#include "ui/CPanel.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"

namespace qiv::test {
namespace {

constexpr int kLastTutorialTask = 8;
constexpr int kLastStoryTask = 14;
constexpr float kLongestFight = 90;

/// Plays as someone who knows nothing of the game, and taps only what the screen suggests.
class CoreLoop : public JourneyTest {
protected:
    bool hasFinished(int taskId) { return account().state<devserver::TaskLog>().finished.contains(taskId); }

    // Fails after 100 rounds, which catches hints that lead in a circle, and as soon as nothing is
    // suggested. A fatal assertion leaves only this function, so the tests wrap their calls in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void playUntil(const std::function<bool()>& done) {
        for (int taps = 0; taps < 100; ++taps) {
            ASSERT_TRUE(game->waitUntil(std::bind_front(&CoreLoop::isWaitingForPlayer, this), kLongestFight));
            game->wait(0.5f);
            // If the game became busy again during the half second, the round is used up without a
            // tap.
            if (!isWaitingForPlayer()) continue;
            expectArrowsOnScreen();
            // Asked only while the game is idle, so a condition such as being in a fight is not
            // seen as met until the leave button is there.
            if (done()) return;
            const Node* target = suggestion();
            ASSERT_NE(target, nullptr) << "stuck at " << testing::PrintToString(game->texts());
            game->tap(*target);
        }
        FAIL() << "going round in circles at " << testing::PrintToString(game->texts());
    }

    /// The captions of the guide's arrows that were followed.
    std::vector<std::string> guide;

private:
    // In a fight the leave button marks the idle state, in the main scene a figure that stands
    // still. Any other scene counts as busy, and the player's figure is not touched there.
    bool isWaitingForPlayer() const {
        if (game->scene() == SceneTypeId::Fight) return game->find("mLeave") != nullptr;
        return game->scene() == SceneTypeId::Main && !player().scenePlayer->isMoving();
    }

    void expectArrowsOnScreen() const {
        for (const NewbieArraw* arrow : game->findAll<NewbieArraw>()) {
            // Compares the visible part with the whole. An arrow of 100 by 60 with 10 cut off at
            // the side gives 90 + 60 = 150 against 160, which is outside the tolerance of 1.
            const Size shown = arrow->worldBox().intersection({{}, director().visibleSize()}).size;
            EXPECT_NEAR(shown.width + shown.height, arrow->width() + arrow->height(), 1) << "after " << guide.size();
        }
    }

    const Node* suggestion() {
        if (CPanelManager::getInstance().isOpen(PanelSlot::OpenModuleTip)) return game->find("mBtnClose");
        NewbieManager& tutorial = NewbieManager::sharedManager();
        // While the task's own arrow is visible the guide is not followed, and the names below
        // lead on instead.
        if (tutorial.currentStep() && !tutorial.getTaskArraw().isVisible()) return followGuide();
        // The order is the priority: a fight that can be left comes first, and the tracked quest
        // is the last resort when no nearer action is on the screen.
        for (const char* name : {"mLeave", "mMessage", "mUseBtn", "mNPCTask0", "trackingMark", "tracked0"}) {
            if (const Node* node = game->find(name)) return node;
        }
        return nullptr;
    }

    /// What the guide's ring lies around. The tip for a new item has a ring of its own.
    const Node* followGuide() {
        // Noted even when it is empty: a step without an arrow has no caption and stands as "" in
        // the expected list.
        guide.push_back(NewbieManager::sharedManager().currentStep()->text);
        EXPECT_TRUE(game->sees(guide.back())) << guide.back();
        for (const NineSlice* ring : game->findAll<NineSlice>()) {
            const bool isRing = ring->frame() && ring->frame()->name == "task_track_circle.png";
            if (isRing && !ring->parent()->hasName("mUseBtn")) return ring->parent();
        }
        // Null ends the run, as playUntil reports it as being stuck.
        return nullptr;
    }
};

TEST_F(CoreLoop, ANewcomerIsLedThroughTheWholeTutorial) {
    logIn("Lin");
    const NewbieManager& tutorial = NewbieManager::sharedManager();
    EXPECT_FALSE(tutorial.isUIOpen(GuideUiId::Bag));

    ASSERT_NO_FATAL_FAILURE(playUntil([this] { return game->scene() == SceneTypeId::Fight; }));
    EXPECT_TRUE(CPanelManager::getInstance().isOpen(PanelSlot::InstanceBattlesWon));

    // The last task can be finished while a tip with a close button is still up, so the run goes
    // on until that is gone too.
    ASSERT_NO_FATAL_FAILURE(playUntil([this] { return hasFinished(kLastTutorialTask) && !game->find("mBtnClose"); }));
    // The bag's key and, while the hero window stands beside the bag, the bag's close button get a ring and no
    // arrow: one would lie on the key beside it, the other on the bag's title or past the screen's edge.
    EXPECT_THAT(guide, testing::ElementsAre("", "The sword", "Equip it", "", "Close",  //
                                            "Your hero", "Close",                      //
                                            "", "The bundle", "Open it", "Confirm", "Close"));
    EXPECT_NE(player().getMainHero()->getEquipment(0), 0);
    EXPECT_EQ(player().level, 8);
    EXPECT_EQ(player().mapId, 2);
    for (const GuideUiId id : {GuideUiId::Bag, GuideUiId::Hero, GuideUiId::Escort}) EXPECT_TRUE(tutorial.isUIOpen(id));
    EXPECT_THAT(CDialogManager::getInstance().openDialogs(), testing::IsEmpty());
    EXPECT_THAT(game->findAll<NewbieArraw>(), testing::IsEmpty());
}

TEST_F(CoreLoop, TheTaskArrowLeadsOnWhenAGuideIsAbandoned) {
    logIn("Lin");
    NewbieManager& tutorial = NewbieManager::sharedManager();
    const auto playToStep = [&](GuideUiId step) {
        // The close button is asked for as well, because the step can be current while its window
        // is not open.
        playUntil([&] { return tutorial.isCurrentStep(step) && game->find("mCloseBtn"); });
    };
    const Vec2 besideTheTooltip{2, 2};

    ASSERT_NO_FATAL_FAILURE(playToStep(GuideUiId::ItemOperate));
    game->tap(besideTheTooltip);
    game->tap("mCloseBtn");
    EXPECT_TRUE(game->sees("Tap to go")) << "the guide waits for a hero window that only equipping opens";

    ASSERT_NO_FATAL_FAILURE(playToStep(GuideUiId::HeroClose));
    CDialogManager::getInstance().closeDialog();
    // In the tracker, or in the talk that is still open behind the hero window.
    EXPECT_TRUE(game->waitUntil([this] { return game->sees("Tap to go") || game->sees("Tap here"); }, 5));

    ASSERT_NO_FATAL_FAILURE(playToStep(GuideUiId::ItemOperate));
    // Leaving the tooltip without using the item skips the confirmation, and the guide moves
    // straight on to closing the bag.
    game->tap(besideTheTooltip);
    EXPECT_TRUE(tutorial.isCurrentStep(GuideUiId::BagClose)) << "no gift is left to confirm";
    CDialogManager::getInstance().closeDialog();
    EXPECT_TRUE(game->comesToSee("Tap to go"));
    EXPECT_TRUE(tutorial.isCurrentStep(GuideUiId::BagClose)) << "the guide waits for the bag to be opened again";

    ASSERT_NO_FATAL_FAILURE(playUntil([this] { return hasFinished(kLastTutorialTask); }));
}

TEST_F(CoreLoop, TheFirstHerbIsComposedAndTheQuestsNpcTalksWhileATipStands) {
    constexpr int kCharm = 108;
    logIn("Lin");
    CUserItemManager& items = player().items();
    ASSERT_NO_FATAL_FAILURE(playUntil([this] { return game->find("mUseBtn") != nullptr; }));
    EXPECT_TRUE(game->sees("Moonleaf"));
    EXPECT_TRUE(game->sees(tr("NEWBIE_TASK_COMPOSE")));

    tapAndWait("mUseBtn");
    ASSERT_TRUE(dialogs().isOpen(DialogTypeId::ItemSynthesis));
    EXPECT_TRUE(game->sees("Moonleaf Charm"));
    EXPECT_TRUE(game->sees("1/1"));
    const auto* compose = game->find<Button>("mSynthesisBtn");
    ASSERT_NE(compose, nullptr);
    EXPECT_TRUE(compose->isEnabled());
    tapAndWait("mSynthesisBtn");
    EXPECT_TRUE(shows("ITEM_COMPOSE_COMPLETE"));
    // The last herb goes and one charm comes, so the two counts must be 0 and 1 together.
    EXPECT_EQ(std::pair(items.getItemCountById(401, true), items.getItemCountById(kCharm, true)), std::pair(0, 1));
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::ItemSynthesis)) << "the herb is used up";

    // The charm is new in its turn: its tip offers to wear it, not a synthesis with nothing to make, and it
    // stands while the player follows the quest to Herbalist Mei.
    CPanelManager& panels = CPanelManager::getInstance();
    ASSERT_TRUE(panels.isOpen(PanelSlot::RewardTip));
    const Node& tip = *panels.getPanel<CPanel>(PanelSlot::RewardTip)->frame();
    // A copy taken before the talk opens, because tip refers to the live frame and moves with it.
    const Rect home = tip.worldBox();
    game->tap("tracked0");
    ASSERT_TRUE(game->waitUntil([&] { return panels.isOpen(PanelSlot::NPCDialog); }, 30));
    game->wait(0.5f);
    EXPECT_TRUE(game->sees("Herbalist Mei"));
    EXPECT_TRUE(panels.isOpen(PanelSlot::RewardTip));
    EXPECT_TRUE(game->sees("Moonleaf Charm"));
    EXPECT_TRUE(game->sees(tr("NEWBIE_TASK_EQUIP")));
    EXPECT_FALSE(tip.worldBox().intersects(panels.getPanel<CPanel>(PanelSlot::NPCDialog)->frame()->worldBox()))
        << "the tip stands above the talk, clear of its choices";
    game->tap("mNPCCloseBtn");
    EXPECT_EQ(tip.worldBox(), home) << "and returns to its place once the talk is over";

    tapAndWait("mUseBtn");
    EXPECT_FALSE(panels.isOpen(PanelSlot::RewardTip));
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::ItemSynthesis));
    EXPECT_TRUE(game->waitUntil([&] { return items.getItemCountById(kCharm, true) == 0; }, 5)) << "the charm is worn";
    EXPECT_EQ(items.getEquipmentCountById(kCharm), 1);
    ASSERT_NO_FATAL_FAILURE(playUntil([this] { return hasFinished(3); }));
}

TEST_F(CoreLoop, TheStoryCanBePlayedToItsEndAmongOtherPlayers) {
    logIn("Lin", {.screen = {1280, 720}, .heroId = 6, .livelyBots = true});
    // Going task by task gives each one its own budget of 100 rounds and puts the task's number
    // into a failure.
    for (int task = 1; task <= kLastStoryTask; ++task) {
        ASSERT_NO_FATAL_FAILURE(playUntil([&] { return hasFinished(task); })) << "in task " << task;
    }
    EXPECT_TRUE(NewbieManager::sharedManager().isUIOpen(GuideUiId::Recruit)) << "which the next task needs";
}

}  // namespace
}  // namespace qiv::test
