#include "protocol/TaskMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {
namespace {

/// Tasks of the sample content, by what they are like.
constexpr int kNewDisciple = 1;        ///< taken at the town's master, with the tutorial's arrow
constexpr int kBanditChief = 7;        ///< handed in at the town's master, told on the full screen
constexpr int kDownTheRiver = 8;       ///< taken at the town's master, with the tutorial's arrow
constexpr int kCinderPath = 13;        ///< taken at the hermit of the peaks
constexpr int kStolenFlame = 14;       ///< told on the full screen, handed in at the hermit
constexpr int kFriendForTheRoad = 15;  ///< a hero to recruit, for the hermit
constexpr int kMoonleafTea = 101;      ///< an errand of the herbalist's
constexpr int kLetterHome = 102;       ///< an errand, taken at one and handed in at another
constexpr int kOldGate = 103;          ///< an errand of the town's master
/// What each task asks for once, a fight won or an item: done.
constexpr int kDone = 1;

std::string acceptable(std::initializer_list<std::int32_t> tasks) {
    return reply(encode(TaskActivateListPush{.records = tasks}));
}

std::string accepted(std::initializer_list<Protocol_TaskProgress> tasks) {
    return reply(encode(TaskAcceptListPush{.records = tasks}));
}

/// A tap on the same target `count` times.
std::string taps(std::uint8_t target, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += tapOn(WindowOperation::Tap, target);
    return bytes;
}

}  // namespace

std::vector<WindowSeed> questSeeds() {
    std::vector<WindowSeed> seeds;
    const auto talk = windowOfPanel(PanelSlot::NPCDialog);
    const auto story = windowOfPanel(PanelSlot::FullscreenDialog);
    const auto journal = windowOfDialog(DialogTypeId::Task);
    if (!talk || !story || !journal) return seeds;

    // The town master's talk panel (its touch targets: the panel, the shown choices, one for each of the master's
    // tasks, then its close button), with a task of each kind that he gives or takes: two to take with the tutorial's
    // arrow and one done, told on the full screen; then, those handed in, one under way. Each choice is followed
    // through its talk, choice after choice, to its end, which asks the server to accept or finish the task, or
    // closes.
    {
        constexpr std::uint8_t kFirstChoice = fromTheFront(1);
        constexpr int kLongestTalk = 6;
        const auto followed = [&](std::uint8_t choice) {
            return operation(WindowOperation::Reopen) +
                   tapOn(WindowOperation::Tap, static_cast<std::uint8_t>(kFirstChoice + choice)) +
                   taps(kFirstChoice, kLongestTalk);
        };
        std::string input;
        input += acceptable({kNewDisciple, kDownTheRiver});
        input += accepted({{kBanditChief, kDone}});
        for (std::uint8_t choice = 0; choice < 3; ++choice) input += followed(choice);
        for (const int task : {kNewDisciple, kDownTheRiver, kBanditChief}) {
            input += reply(encode(TaskFinishReply{.result = 0, .taskId = task}));
        }
        input += accepted({{kOldGate, 0}});
        input += followed(0);
        seeds.push_back({"quests-master-talks", *talk, input});
    }

    // Replies that open the talk panel of other people: an errand's acceptance offers what else its giver has, the
    // herbalist; a task handed in offers what its taker has next: the hermit, with a task to take and a hero to
    // recruit under way, whose talk opens the recruiting window at its end. Then the refusals.
    {
        constexpr std::uint8_t kFirstChoice = fromTheFront(1);
        constexpr int kBoarsInTheHerbs = 2;
        std::string input;
        input += acceptable({kBoarsInTheHerbs, kCinderPath});
        input += accepted({{kFriendForTheRoad, 0}});
        input += reply(encode(TaskAcceptReply{.result = 0, .taskId = kMoonleafTea}));
        input += tapOn(WindowOperation::Tap, kFirstChoice);
        input += taps(kFirstChoice, 4);
        input += reply(encode(TaskFinishReply{.result = 0, .taskId = kStolenFlame}));
        // The hermit's talk of the task to take has three lines; the hero to recruit has one, and then the window.
        input += tapOn(WindowOperation::Tap, kFirstChoice);
        input += taps(kFirstChoice, 3);
        input += reply(encode(TaskFinishReply{.result = 0, .taskId = kStolenFlame}));
        input += tapOn(WindowOperation::Tap, static_cast<std::uint8_t>(kFirstChoice + 1));
        input += taps(kFirstChoice, 1);
        for (const std::uint8_t refusal : {1, 2, 3, 4}) {
            input += reply(encode(TaskAcceptReply{.result = refusal, .taskId = kNewDisciple}));
            input += reply(encode(TaskFinishReply{.result = refusal, .taskId = kNewDisciple}));
        }
        seeds.push_back({"quests-others-talk", *talk, input});
    }

    // The full-screen talk of a story task, once to take it and once to hand it in: each line tapped while it is
    // typed, which shows it whole, and again, which goes on; some lines typed out by themselves. The talk's end asks
    // the server to accept or finish the task. Its only touch target is the panel, which takes every touch.
    {
        constexpr std::uint8_t kPanel = fromTheFront(0);
        std::string input;
        input += acceptable({kStolenFlame});
        input += operation(WindowOperation::Reopen);
        input += taps(kPanel, 3);
        input += frames(60);
        input += taps(kPanel, 6);
        input += accepted({{kStolenFlame, kDone}});
        input += operation(WindowOperation::Reopen);
        input += frames(90);
        input += taps(kPanel, 8);
        seeds.push_back({"quests-story-told", *story, input});
    }

    // The journal with many tasks, taken and to take, so that its list scrolls: the second tab and back, a drag down
    // the list each time, the first taken task dropped and the way shown to the next, which closes the journal.
    {
        constexpr std::uint8_t kTakenTab = fromTheFront(1);
        constexpr std::uint8_t kToTakeTab = fromTheFront(2);
        constexpr std::uint8_t kList = fromTheFront(3);
        constexpr std::uint8_t kFirstWay = fromTheFront(4);
        constexpr std::uint8_t kFirstDrop = fromTheFront(5);
        std::string input;
        input += acceptable({kNewDisciple, kDownTheRiver, kCinderPath, kMoonleafTea});
        input += accepted({{kOldGate, 0}, {kBanditChief, kDone}, {kFriendForTheRoad, 0}, {kLetterHome, 0}});
        input += operation(WindowOperation::Reopen);
        input += tapOn(WindowOperation::Tap, kToTakeTab);
        input += operation(WindowOperation::Drag, {kList, kMiddle, 0x20, kList, kMiddle, 0xE0});
        input += tapOn(WindowOperation::Tap, kTakenTab);
        input += operation(WindowOperation::Drag, {kList, kMiddle, 0x20, kList, kMiddle, 0xE0});
        // The list springs back into place before the taps.
        input += frames(40);
        input += tapOn(WindowOperation::Tap, kFirstDrop);
        input += tapOn(WindowOperation::Tap, kFirstWay);
        seeds.push_back({"quests-journal-long", *journal, input});
    }
    return seeds;
}

}  // namespace qiv::fuzz::seeds
