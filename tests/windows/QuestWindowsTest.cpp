/*
 * Plays through NPC talks, the task list and tracker, and the instance windows, comparing what is
 * shown with the requests that go out. offer() and take() write tasks straight into the model,
 * panels and dialogs are opened through their managers, and receive() plays the server's part.
 * InstanceWindow adds replies that describe an instance's floors, while EliteWindow extends the
 * config tables and reloads them before its test runs. Where just the opening of a window matters,
 * spyOn() puts a blank one in its place and records the arguments.
 */
#include <gmock/gmock.h>

#include "app/Windows.h"
#include "configs/ConfigCenter.h"
#include "engine/Files.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "model/actors/NewbieArraw.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTaskManager.h"
#include "protocol/InstanceMessages.h"
#include "protocol/TaskMessages.h"
#include "tests/support/ModelTest.h"
#include "tests/support/TestRun.h"
#include "ui/CDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/TabStrip.h"
#include "windows/quests/TaskTrackPanel.h"

namespace qiv::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;

// The elder's id also appears as a speaker in the talk text that a test below parses.
constexpr int kElder = 501;
constexpr int kHerbalist = 502;
constexpr int kLadyCloud = 508;

class QuestWindows : public ModelTest {
protected:
    QuestWindows() {
        installWindows();
        // The player and the main hero each have a level of their own, so both are raised
        // together.
        player().level = player().getMainHero()->level = 28;
    }

    static CDialogManager& dialogs() { return CDialogManager::getInstance(); }
    static CPanelManager& panels() { return CPanelManager::getInstance(); }
    static NewbieArraw& arrow() { return NewbieManager::sharedManager().getTaskArraw(); }
    // The second argument tells an offered task from an accepted one. Both helpers bypass the
    // server, so they leave nothing in requests().
    static void offer(int taskId) { player().tasks().addTask(taskId, false, 0, true); }
    static void take(int taskId, int progress = 0) { player().tasks().addTask(taskId, true, progress, true); }

    /// Puts a blank window in that dialog's place, which notes the arguments that it is opened with.
    void spyOn(DialogTypeId type) {
        struct Blank final : CDialog {
            explicit Blank(DialogTypeId id) : CDialog(id) {}
        };
        // The factory keeps a pointer to this fixture and writes into its list, so it must not be
        // called once the test is over.
        dialogs().registerDialog(type, [this, type](int a, int b) {
            opened.emplace_back(a, b);
            return make<Blank>(type);
        });
    }

    std::string textOf(std::string_view label) const { return find<Label>(label)->text(); }
    // Filters by the handler's name, so that other buttons of the panel, such as the one that
    // closes it, are not counted as choices.
    std::vector<std::string> choices() const {
        std::vector<std::string> titles;
        for (const Button* button : findAll<Button>()) {
            if (button->hasName("onClickNPCTask")) titles.push_back(button->title());
        }
        return titles;
    }
    std::vector<int> tracked() const {
        std::vector<int> ids;
        for (const auto* row : findAll<CDialog_Task_key>()) ids.push_back(row->taskId());
        return ids;
    }

    // One pair for each opening of a spied window, in order; empty as long as none was opened.
    std::vector<std::pair<int, int>> opened;
};

TEST_F(QuestWindows, AnNpcListsThreeTasksAndTalksTheChosenOneThrough) {
    take(1);
    // Four tasks are now known but three are listed, the completed one first.
    for (const int id : {2, 3, 101}) offer(id);
    panels().openNPCDialog(kHerbalist);
    EXPECT_THAT(choices(), ElementsAre("A New Disciple(Complete)", "Boars in the Herbs", "A Burnt Thumb"));

    tap("mNPCTask1");
    EXPECT_TRUE(sees("Boars are eating my moonleaf"));
    EXPECT_THAT(choices(), ElementsAre("Leave them to me."));
    // Choosing a task just starts its talk. The request follows with the reply, which takes over
    // the name mNPCTask0 from the list's first entry.
    EXPECT_THAT(requests(), IsEmpty());
    tap("mNPCTask0");
    EXPECT_THAT(sent<TaskAcceptRequest>(), ElementsAre(Field(&TaskAcceptRequest::taskId, 2)));
    EXPECT_FALSE(panels().isOpen(PanelSlot::NPCDialog));

    panels().openNPCDialog(kHerbalist);
    // The first tap picks the completed task from the list, the second answers its talk and hands
    // it in.
    tap("mNPCTask0");
    tap("mNPCTask0");
    EXPECT_THAT(sent<TaskFinishRequest>(), ElementsAre(Field(&TaskFinishRequest::taskId, 1)));
}

TEST_F(QuestWindows, AnNpcWithNothingToOfferSaysSoAndCanBeLeft) {
    panels().openNPCDialog(kHerbalist);
    EXPECT_THAT(choices(), IsEmpty());
    EXPECT_TRUE(sees(tr("NPC_TALK_NOTHING_MORE")));
    tap("OnClickCloseBtn");
    EXPECT_FALSE(panels().isOpen(PanelSlot::NPCDialog));

    // A single offered task is enough to make the line about nothing more to say disappear.
    offer(2);
    panels().openNPCDialog(kHerbalist);
    EXPECT_FALSE(sees(tr("NPC_TALK_NOTHING_MORE")));
}

TEST_F(QuestWindows, ATalkAboutATaskUnderWaySendsNothingAndLeadsToRecruiting) {
    spyOn(DialogTypeId::Recruit);
    take(14);  // A story talk, were it not under way.
    take(15);
    for (const char* choice : {"mNPCTask0", "mNPCTask1"}) {
        // On the second pass this shows that leaving the first talk opened nothing, so the Recruit
        // window found after the loop comes from the second choice.
        EXPECT_THAT(opened, IsEmpty());
        panels().openNPCDialog(kLadyCloud);
        tap(choice);
        EXPECT_EQ(textOf("mNPCMessage"), tr("TASK_ACCEPTED_TALK_NPC"));
        tap("mNPCTask0");
        EXPECT_FALSE(panels().isOpen(PanelSlot::NPCDialog));
    }
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::Recruit));
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(QuestWindows, ALastLineWithoutAReplyCanStillBeAnswered) {
    // Speakers and lines alternate between the bars. The elder says One and Three; Two, under
    // speaker 0, is the reply between them, which leaves Three without a reply of its own.
    const_cast<TASK_INFO*>(tables().task.getTask(1))->acceptTalks = TaskConfig::parseTalk("501|One|0|Two|501|Three");
    offer(1);
    panels().openNPCDialog(kElder);
    tap("mNPCTask0");
    tap("mNPCTask0");
    EXPECT_EQ(textOf("mNPCMessage"), "Three");
    // A general text for going on stands in for the missing reply, and tapping it still accepts
    // the task.
    tapText(tr("TASK_TALK_CONTINUE"));
    EXPECT_EQ(sent<TaskAcceptRequest>().size(), 1u);
}

TEST_F(QuestWindows, TheStoryIsTypedOutAndATapCompletesBeforeItAdvances) {
    take(7, 1);
    panels().openNPCDialog(kElder);
    tap("mNPCTask0");
    // Choosing this task closes the NPC panel; its talk belongs to the fullscreen dialog, which
    // the test opens itself.
    EXPECT_FALSE(panels().isOpen(PanelSlot::NPCDialog));
    panels().openFullscreenDialog(7);
    advance(0.85f);
    // Eight characters after 0.85 fit a pace of one per 0.1, with half a step to spare on either
    // side.
    EXPECT_EQ(textOf("mMessage"), "An empty");
    // 512 is the middle of the screen: the NPC stands wholly in the right half, the player,
    // further down, wholly in the left.
    EXPECT_GT(find("mNPCImage")->worldBox().minX(), 512);

    const Vec2 anywhere(500, 600);
    tap(anywhere);
    EXPECT_EQ(textOf("mMessage"),
              "An empty box. It held the Hearth Flame Mei. Every fire in the valley is lit from it.");
    tap(anywhere);
    // The next line has 15 characters, about 1.5 at that pace, so 2 is enough to type it out.
    advance(2);
    EXPECT_EQ(textOf("mTitle"), kOwnName);
    EXPECT_EQ(textOf("mMessage"), "Who has it now?");
    EXPECT_LT(find("mNPCImage")->worldBox().maxX(), 512);

    // With the second line fully shown, taps take turns at bringing up a line and completing it.
    // Four of them go through two more lines and send nothing; the fifth leaves the last line and
    // finishes the task.
    for (int taps = 0; taps < 4; ++taps) tap(anywhere);
    EXPECT_THAT(requests(), IsEmpty());
    tap(anywhere);
    EXPECT_THAT(sent<TaskFinishRequest>(), ElementsAre(Field(&TaskFinishRequest::taskId, 7)));
    EXPECT_FALSE(panels().isOpen(PanelSlot::FullscreenDialog));
}

TEST_F(QuestWindows, TheTrackerPutsTheMainLineFirstAndAcceptedBeforeOffered) {
    scene().add<TaskTrackPanel>();
    offer(101);
    take(103);
    // The accepted task comes first although it was added last. The arrow stays detached while the
    // tracker holds these two tasks.
    EXPECT_THAT(tracked(), ElementsAre(103, 101));
    EXPECT_EQ(arrow().parent(), nullptr);
    offer(2);
    take(9);
    // The list is full at three rows: the two new tasks move ahead, and 101, offered and not of
    // the main line, drops out.
    EXPECT_THAT(tracked(), ElementsAre(9, 2, 103));
    // Compares just the height, to within one unit; where the arrow stands sideways is left open.
    EXPECT_NEAR(arrow().worldBox().center().y, find("tracked1")->worldBox().center().y, 1);
}

TEST_F(QuestWindows, ATalkBorrowsTheArrowUntilATouchOutsideClosesIt) {
    const Node* tracker = scene().add<TaskTrackPanel>();
    offer(1);
    panels().openNPCDialog(kElder);
    // A further offer during the talk gives the tracker a reason to refresh, yet the arrow must
    // stay with the talk's choice.
    offer(101);
    EXPECT_EQ(arrow().parent(), find("mNPCTask0")->parent());
    tap(Vec2(900, 700));
    EXPECT_FALSE(panels().isOpen(PanelSlot::NPCDialog));
    // The arrow hangs from a child of the tracker again, hence the two steps up.
    EXPECT_EQ(arrow().parent()->parent(), tracker);
}

TEST_F(QuestWindows, TheTaskArrowHidesWhileAWindowReachesOverIt) {
    scene().add<TaskTrackPanel>();
    offer(1);
    for (const auto& [type, covers] : {std::pair(DialogTypeId::Task, true), {DialogTypeId::Package, false}}) {
        dialogs().openDialog(type);
        wait(1);  // It slides in.
        EXPECT_EQ(sees("Tap to go"), !covers) << static_cast<int>(type);
        dialogs().closeDialog();
        // Gives the arrow one step after the closing in which to show itself again.
        step();
        EXPECT_TRUE(sees("Tap to go")) << static_cast<int>(type);
    }
}

TEST_F(QuestWindows, ADroppedTaskMovesToTheOtherTabWithoutItsProgress) {
    take(6, 1);
    dialogs().openDialog(DialogTypeId::Task);
    EXPECT_TRUE(sees("The Toll Bridge( Main )"));
    EXPECT_TRUE(sees("(1/1)"));
    tap("mDropTaskBtn");
    EXPECT_THAT(sent<TaskCancelRequest>(), ElementsAre(Field(&TaskCancelRequest::taskId, 6)));
    // The list empties without any reply from the server: dropping the task changes the model at
    // once.
    EXPECT_TRUE(sees(tr("TASK_LIST_EMPTY")));

    tap("tab1");
    // The progress of 1/1 is lost with the drop, and a task that is merely offered cannot be
    // dropped again.
    EXPECT_TRUE(sees("(0/1)"));
    EXPECT_EQ(find("mDropTaskBtn"), nullptr);
    tap("mFindWayBtn");
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::Task));
    EXPECT_EQ(player().targetNpc, 504);
}

class InstanceWindow : public QuestWindows {
protected:
    /// Opens instance 1, which has five floors, with those stars on its first ones.
    void open(std::uint8_t openFloors, std::vector<std::uint8_t> stars, std::uint8_t rating = 0, bool taken = false) {
        dialogs().openDialog(DialogTypeId::Instance);
        receive(InstanceInfoReply{1, openFloors, rating, taken});
        InstanceFloorInfoPush floors{1};
        // The size is read before the new entry is added, so stars {3, 2, 1} go to floors 0, 1 and
        // 2.
        for (const std::uint8_t won : stars) floors.floors.push_back({std::uint8_t(floors.floors.size()), won});
        receive(floors);
    }
    // Parts have the same names on each card, so the search starts at the card. Both the card and
    // the part must exist.
    Node& part(std::string_view cell, std::string_view name) const { return *find(cell)->findByName(name); }
};

TEST_F(InstanceWindow, CardsLieFourToARowWithTheRatingLast) {
    open(5, {3, 2, 1}, 1);
    // Five floors and the rating make six cards in two rows, each 195 high. Columns are 218 apart:
    // floor3 is at 14 + 3 * 218 = 668, and the rating, second in the lower row, at 14 + 218 = 232.
    EXPECT_EQ(find<ScrollView>("mFuBenList")->containerSize().height, 390);
    EXPECT_EQ(find("floor0")->boundingBox(), Rect(14, 202, 200, 180));
    EXPECT_EQ(find("floor3")->position(), Vec2(668, 202));
    EXPECT_EQ(find("rating")->position(), Vec2(232, 7));
    // With two stars won, the outer two stand edge to edge, leaving no gap for the middle one.
    EXPECT_EQ(part("floor1", "mStar0").boundingBox().maxX(), part("floor1", "mStar2").boundingBox().minX());

    open(0, {});
    EXPECT_EQ(find("floor0")->position(), Vec2(14, 195));
    EXPECT_EQ(find("rating"), nullptr);
}

TEST_F(InstanceWindow, OnlyATapOnAnOpenFloorEntersIt) {
    open(2, {3});
    tap("floor2");
    const Vec2 card = find("floor1")->worldBox().center();
    // A touch that travels is a scroll, not a tap, even when it starts on an open floor. The time
    // that follows lets the list come to rest.
    drag(card, card + Vec2(0, 40));
    advance(1);
    // The card is marked as chosen while the finger is down, and a cancelled touch takes the mark
    // away without entering.
    input().touchBegan(card);
    EXPECT_NE(find("mSelectEntryBtn"), nullptr);
    input().touchCancelled();
    EXPECT_EQ(find("mSelectEntryBtn"), nullptr);
    player().instances().autoFighting = true;
    tap(card);
    EXPECT_TRUE(waitUntil([this] { return sees(tr("ERROR_INSTANCE_AUTOFIGHTING")); }, 2));
    EXPECT_THAT(requests(), IsEmpty());

    player().instances().autoFighting = false;
    tap(part("floor1", "mGuaJiBtn"));  // Hidden, since the floor has not been won.
    EXPECT_THAT(sent<InstanceFightRequest>(), ElementsAre(Field(&InstanceFightRequest::floor, 1)));
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::Instance));
}

TEST_F(InstanceWindow, TheButtonsOnACardTakeTheRewardAndOpenAutomaticFighting) {
    open(5, {3, 3}, 2, true);
    tap(part("rating", "mLingJiangBtn"));
    // With the reward still to be taken, a tap on the card itself does nothing; the button on it
    // has to be hit.
    open(5, {3, 3}, 2, false);
    tap("rating");
    EXPECT_THAT(requests(), IsEmpty());
    tap("mLingJiangBtn");
    EXPECT_THAT(sent<InstanceRewardRequest>(), ElementsAre(Field(&InstanceRewardRequest::instanceId, 1)));

    spyOn(DialogTypeId::FuBenOnhook);
    open(5, {3, 3});
    tap(part("floor1", "mGuaJiBtn"));
    // Instance 1 and floor 1. The button opens the window without also entering the floor beneath
    // it.
    EXPECT_THAT(opened, ElementsAre(Pair(1, 1)));
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(InstanceWindow, AFollowedTaskOutranksAFollowedItemAndIsMarkedOnce) {
    constexpr int kWolfFang = 402;
    player().items().trackedItemId = kWolfFang;
    open(5, {});
    EXPECT_EQ(find("trackingMark")->parent(), find("floor1"));
    player().tasks().trackedTaskId = 7;
    open(5, {});
    EXPECT_EQ(find("trackingMark")->parent(), find("floor3"));
    EXPECT_EQ(find("floor1")->findByName("trackingMark"), nullptr);

    // Closing with the button gives up both the followed task and the followed item, so the
    // reopened window has no mark.
    tap("onClickCloseBtn");
    open(5, {});
    EXPECT_EQ(find("trackingMark"), nullptr);
}

/// A second elite instance, 12, and a task that leads to its second floor.
class EliteWindow : public QuestWindows {
protected:
    static constexpr int kFirstElite = 11;
    static constexpr int kSecondElite = 12;
    static constexpr int kMirrorTask = 990;

    EliteWindow() {
        extend("data/Instance_conf.csv", "12,Trial of Mirrors,1,30,20,504=1\n");
        extend("data/InstanceFloor_conf.csv",
               "12,0,Mirror of Fangs,The glass remembers.,Mirror Wolves,1100,30,5,520,1350,451,,,1,9,fight\n"
               "12,1,Mirror of Steel,So does the frame.,Mirror Bandits,1101,32,5,660,1700,452,,,1,9,fight\n");
        // The task to the Old Gate, led to the mirrors' second floor instead.
        std::string task = files().read("data/Task_conf.csv").value();
        task = task.substr(task.find("\n103,") + 1);
        // Swaps the three characters of the id and keeps the rest of the row: "103,abc" becomes
        // "990,abc".
        task = "990" + task.substr(3, task.find('\n') - 3);
        const std::string leadsToTheGate = ",1,1,4,,";
        // The target changes from instance 1, floor 4, to instance 12, floor 1, which is the
        // second floor, counted from 0. If the row no longer held this text, replace() would
        // throw.
        task.replace(task.find(leadsToTheGate), leadsToTheGate.size(), ",1,12,1,,");
        extend("data/Task_conf.csv", task + "\n");
        // Has to follow the last extend(), since the new rows count only once the tables are read
        // again.
        ConfigCenter::sharedConfigCenter().init();
    }

    static void extend(const std::string& table, const std::string& rows) {
        std::string text = files().read(table).value();
        // Without this, a table that lacks a final line break would have its last row run into the
        // first new one.
        if (!text.ends_with('\n')) text += '\n';
        writeContent(table, text + rows);
    }
};

TEST_F(EliteWindow, TheFollowedTaskChoosesTheTabOfItsInstance) {
    ASSERT_EQ(tables().instance.eliteInstances().size(), 2u);
    const struct {
        int trackedTask;
        int shown;
        std::string floorName;
    } cases[] = {{0, kFirstElite, "Echo of Fangs"}, {kMirrorTask, kSecondElite, "Mirror of Fangs"}};
    for (const auto& [trackedTask, shown, floorName] : cases) {
        player().tasks().trackedTaskId = trackedTask;
        dialogs().openDialog(DialogTypeId::EliteInstance);
        // Exactly one request, for the right instance: the tab is chosen before anything is asked
        // of the server.
        EXPECT_THAT(sent<InstanceInfoRequest>(), ElementsAre(Field(&InstanceInfoRequest::instanceId, shown)))
            << "following task " << trackedTask;
        ASSERT_FALSE(findAll<TabStrip>().empty());
        EXPECT_EQ(findAll<TabStrip>().front()->selectedTag(), shown);
        receive(InstanceInfoReply{shown, 1});
        EXPECT_TRUE(sees(floorName)) << "following task " << trackedTask;
        // Closed so that the next pass opens the window anew and has to choose its tab again.
        dialogs().closeDialog(DialogTypeId::EliteInstance);
    }
}

}  // namespace
}  // namespace qiv::test
