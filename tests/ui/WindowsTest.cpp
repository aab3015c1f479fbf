#include <gmock/gmock.h>

#include "app/Windows.h"
#include "configs/ConfigCenter.h"
#include "engine/Audio.h"
#include "model/user/CUserOwn.h"
#include "network/AnswerTimeLimit.h"
#include "services/Hints.h"
#include "tests/support/Stage.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialog.h"
#include "ui/CPanelManager.h"
#include "ui/CTooltipPanel.h"
#include "ui/HeldOpenings.h"
#include "ui/PagedList.h"
#include "ui/Pager.h"
#include "ui/RowList.h"
#include "ui/TabStrip.h"
#include "ui/TapCell.h"
#include "ui/UiHooks.h"
#include "ui/richtext/HtmlParser.h"
#include "util/Notes.h"

namespace qiv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Id = DialogTypeId;

// The node gives the frame its size, from which the places of dialogs side by side follow.
struct PlainDialog : CDialog {
    PlainDialog(Id type, float width, Modality modality) : CDialog(type, modality) {
        add<Node>()->setContentSize({width, 400});
    }
};

/// Runs something while `running` says so, as an automatic fight does.
struct RunningDialog : PlainDialog {
    // Holds a reference to the test's flag, so that the test can end the run while the dialog is
    // open.
    explicit RunningDialog(const bool& running)
        : PlainDialog(Id::FuBenOnhook, 500, Modality::Modeless), running(running) {}
    bool isRunningTask() const override { return running; }
    const bool& running;
};

// Records each argument it is opened with, which shows whether a second opening reused the panel
// or built a new one.
struct PlainPanel : CPanel {
    PlainPanel() {
        add<Node>()->setContentSize({200, 100});
        centerFrame();
    }
    static Ref<CPanel> createPanel() { return make<PlainPanel>(); }
    void fill(int number) { values.push_back(number); }
    void fillTip(RewardTipKind, std::int64_t argument) { fill(static_cast<int>(argument)); }
    // Counts every touch offered to the panel, then lets CPanel decide whether to keep it.
    bool onTouchBegan(const Touch& touch) override { return ++touches > 0 && CPanel::onTouchBegan(touch); }

    std::vector<int> values;
    int touches = 0;
};

/// Stands for the map: it hears of the touches that no window keeps.
struct Ground : Layer {
    // Takes every touch that reaches it, so its count shows what the windows above let through.
    Ground() { setTouchEnabled(true); }
    bool onTouchBegan(const Touch&) override { return ++touches > 0; }
    int touches = 0;
};

// The screen is 1366 by 768, so its middle is (683, 384). The managers are single instances shared
// by all tests, hence the init() calls before anything is registered. TianTi is the one modal
// dialog among the six.
class Windows : public test::Stage {
protected:
    Windows() : Stage({1366, 768}) {
        dialogs.init();
        panels.init();
        for (const auto& [type, width] : {std::pair{Id::Hero, 600},
                                          {Id::Shop, 450},
                                          {Id::Storage, 500},
                                          {Id::Package, 400},
                                          {Id::TianTi, 800},
                                          {Id::TianTiRank, 300}}) {
            // The factory runs long after the loop has ended, so type and width are captured by
            // value.
            dialogs.registerDialog(type, [type = type, width = width](int, int) {
                return make<PlainDialog>(type, width, type == Id::TianTi ? Modality::Modal : Modality::Modeless);
            });
        }
        panels.registerPanel<PanelSlot::NPCDialog, PlainPanel>(&PlainPanel::fill);
        panels.registerPanel<PanelSlot::Flowers, PlainPanel>(&PlainPanel::fill);
        panels.registerPanel<PanelSlot::InstanceWarLost, PlainPanel>(&PlainPanel::fill);
        panels.registerPanel<PanelSlot::RewardTip, PlainPanel>(&PlainPanel::fillTip);
        panels.registerPanel<PanelSlot::SkillList, PlainPanel>();
        panels.registerPanel<PanelSlot::ChatUseYu, PlainPanel>();
    }

    float centerOf(Id type) const { return dialogs.getDialog(type)->frame()->position().x; }
    Ref<PlainPanel> panel(PanelSlot slot) const { return panels.getPanel<PlainPanel>(slot); }

    CDialogManager& dialogs = CDialogManager::getInstance();
    CPanelManager& panels = CPanelManager::getInstance();
    // Added before any window, so it lies beneath them all. A scene with one child therefore has
    // no window open.
    Ref<Ground> ground = scene().add<Ground>();
};

TEST_F(Windows, DialogsOpenAndCloseByTheirListsAndShareTheRow) {
    dialogs.openDialog(Id::Hero);
    dialogs.openDialog(Id::Package);
    // Holding the closed dialog keeps its address from being used again, which makes the later
    // check for a new object reliable.
    const Ref<CDialog> bag = dialogs.getDialog(Id::Package);
    dialogs.openDialog(Id::Storage);
    EXPECT_THAT(dialogs.openDialogs(), ElementsAre(Id::Storage, Id::Package));
    EXPECT_EQ(dialogs.getDialog(Id::Package), bag);
    wait(0.3f);
    // The two widths make 900, which leaves (1366 - 900) / 2 = 233 on either side. The centres are
    // 233 + 250 = 483 and 733 + 200 = 933.
    EXPECT_NEAR(centerOf(Id::Storage), 483, 0.01);
    EXPECT_NEAR(centerOf(Id::Package), 933, 0.01);

    // The shop takes the place of the storage and brings a package dialog of its own, not the one
    // that was open.
    dialogs.openDialog(Id::Shop);
    EXPECT_THAT(dialogs.openDialogs(), ElementsAre(Id::Shop, Id::Package));
    EXPECT_NE(dialogs.getDialog(Id::Package), bag);
    dialogs.toggleDialog(Id::Package, 1, 2);
    EXPECT_THAT(dialogs.openDialogs(), IsEmpty());
}

TEST_F(Windows, ADialogKeepsTouchesInItsFrameAndAModalOneKeepsAll) {
    dialogs.openDialog(Id::Hero);
    // The first tap meets the dialog, the second falls beside it. After the dialog is hidden, the
    // same middle belongs to the ground: two touches in all.
    tap(Vec2(683, 384));
    tap(Vec2(20, 20));
    dialogs.hideDialog(Id::Hero);
    tap(Vec2(683, 384));
    EXPECT_EQ(ground->touches, 2);
    dialogs.openDialog(Id::Hero);
    EXPECT_TRUE(dialogs.getDialog(Id::Hero)->isVisible());

    int navigation = -1;
    const auto watching = addObserver(note::NAVMENU_SHOW, [&](const Payload& code) { navigation = code.integer(); });
    // The modal dialog keeps even a tap far from its frame. The two dialogs lie over each other in
    // the middle instead of sharing the row.
    dialogs.openDialog(Id::TianTi);
    dialogs.openDialog(Id::TianTiRank);
    tap(Vec2(20, 20));
    wait(0.3f);
    EXPECT_EQ(ground->touches, 2);
    EXPECT_EQ(navigation, 10);
    EXPECT_EQ(centerOf(Id::TianTi), 683);
    EXPECT_EQ(centerOf(Id::TianTiRank), 683);
}

TEST_F(Windows, ADialogThatFailsOrClosesItselfOnEntryEndsClosed) {
    // The base class must enter first; only then does the dialog close itself, while openDialog is
    // still at work.
    struct Shy : PlainDialog {
        Shy() : PlainDialog(Id::Task, 100, Modality::Modeless) {}
        void onEnter() override {
            CDialog::onEnter();
            close();
        }
    };
    // Counts the factory's calls: the two openings of Task must each build a dialog, so a failed
    // opening leaves nothing behind to be reused. The factory for About returns null, and Ranking
    // has no factory in this fixture.
    int built = 0;
    dialogs.registerDialog(Id::Task, [&](int, int) { return ++built, make<Shy>(); });
    dialogs.registerDialog(Id::About, [](int, int) { return nullptr; });
    for (const Id type : {Id::Task, Id::Task, Id::About, Id::Ranking, Id(4)}) {
        dialogs.openDialog(type);
        EXPECT_FALSE(dialogs.isOpen(type));
    }
    EXPECT_EQ(built, 2);
    EXPECT_EQ(scene().children().size(), 1u);
}

TEST_F(Windows, WhatAWindowDoesOnItsWayOutLeavesNoOrphan) {
    dialogs.openDialog(Id::Hero);
    // The hero dialog leaves because TianTi opens, and on its way out opens TianTi as well. Just
    // one may remain, or the closeDialog below would leave the other in the scene.
    dialogs.getDialog(Id::Hero)->atExit([&] { dialogs.openDialog(Id::TianTi); });
    dialogs.openDialog(Id::TianTi);
    dialogs.closeDialog(Id::TianTi);
    EXPECT_THAT(scene().children(), ElementsAre(ground));

    panels.openNPCDialog(501);
    // The panel's exit closes everything while openNPCDialog is still under way, and no panel may
    // stay in the scene.
    panel(PanelSlot::NPCDialog)->atExit([&] { panels.closeAll(); });
    panels.openNPCDialog(502);
    EXPECT_THAT(scene().children(), ElementsAre(ground));
}

TEST_F(Windows, ANameButtonAnswersBeforeItsDialogHoweverLateItComes) {
    std::vector<std::int64_t> ids;
    // The first name is added in the factory, before the dialog is in the scene, the second when
    // it is already open. Both have to hear the tap ahead of the dialog, which keeps touches in
    // its frame. The id needs more than 32 bits.
    const auto addName = [&](Node& frame, Vec2 position) {
        const auto text = HtmlParser::createParserHtml("<btn id=6442450944 name=Yun type=1>Yun</btn>", 200, false,
                                                       [&](int, std::int64_t id, auto&&...) { ids.push_back(id); });
        text->setPosition(position);
        frame.addChild(text);
    };
    dialogs.registerDialog(Id::Task, [&](int, int) {
        const auto dialog = make<PlainDialog>(Id::Task, 300, Modality::Modeless);
        addName(*dialog->frame(), {50, 100});
        return dialog;
    });
    dialogs.openDialog(Id::Task);
    tapText("Yun");
    addName(*dialogs.getDialog(Id::Task)->frame(), {50, 200});
    tapText("Yun");
    EXPECT_THAT(ids, ElementsAre(6442450944, 6442450944));
}

TEST_F(Windows, ClosingEverythingIsSilentForDialogsButNotForPanels) {
    ConfigCenter::sharedConfigCenter().init();
    int sounds = 0;
    const auto watching = audio().watchEffects([&](std::string_view) { ++sounds; });
    dialogs.openDialog(Id::Storage);
    panels.openSkillListPanel();
    // The exchange reads the sounds of the two openings and sets the count back to 0, so the
    // checks below count the closing alone.
    EXPECT_EQ(std::exchange(sounds, 0), 3);
    dialogs.closeAll();
    EXPECT_EQ(sounds, 0);
    panels.closeAll();
    // The second call finds nothing open and must stay silent, so the count is 1.
    panels.closeAll();
    EXPECT_EQ(sounds, 1);
}

TEST_F(Windows, AnAlertGoesWithItsOwner) {
    dialogs.openDialog(Id::Hero);
    CDialog* owner = dialogs.getDialog(Id::Hero);
    int runs = 0;
    // Adds 1 only if the owner is still running when the answer arrives.
    confirmThen(*owner, "Sure?", [&runs, owner] { runs += owner->isRunning(); });
    tap("mConfirmBtn");
    EXPECT_EQ(runs, 1);

    // A question about a window that has gone cannot be answered, so it goes too.
    confirmThen(*owner, "Sure?", [&runs] { runs += 10; });
    dialogs.closeDialog(Id::Hero);
    step();
    EXPECT_FALSE(dialogs.alertDialog());
    EXPECT_FALSE(find("mConfirmBtn"));

    // The second question is asked from within the answer to the first, and closing the first must
    // not take it along. The sum of 1 + 100 shows that the 10 of the question that went with its
    // window was never added.
    confirmThen("Sure?", [&runs] { confirmThen("Really?", [&runs] { runs += 100; }); });
    tap("mConfirmBtn");
    EXPECT_TRUE(sees("Really?"));
    tap("mConfirmBtn");
    EXPECT_EQ(runs, 101);
}

TEST_F(Windows, AlertButtonsFollowModeCallbacksAndTitles) {
    // Gives the x of each button, or -1 for one that is not there. Two buttons stand at 84 and
    // 336, a single one halfway between, at 210.
    const auto places = [&] {
        const auto x = [&](const char* name) { return find(name) ? find(name)->position().x : -1; };
        return std::pair(x("mConfirmBtn"), x("mCancelBtn"));
    };
    dialogs.openAlertDialog("x", closeAlert, closeAlert, AlertMode::ConfirmAndCancel, "Yes", "No", true);
    EXPECT_EQ(places(), std::pair(84.f, 336.f));
    EXPECT_TRUE(sees("Yes"));
    // Without an action to confirm, the confirm button is left out.
    dialogs.openAlertDialog("x", {}, closeAlert);
    EXPECT_EQ(places(), std::pair(-1.f, 210.f));
    dialogs.openAlertDialog("x", closeAlert, {}, AlertMode::ConfirmOnly);
    EXPECT_EQ(places(), std::pair(210.f, -1.f));

    std::string command;
    // In this mode the cancel title is not shown, yet the close button still runs the cancel
    // action, which can read it from the alert. That action does not call closeAlert, so the alert
    // stays open.
    dialogs.openAlertDialog(
        "x", closeAlert, [&](CAlertDialog& alert) { command = alert.cancelTitle; }, AlertMode::ConfirmOnly, {}, "2|7");
    EXPECT_FALSE(sees("2|7"));
    tap("mCloseBtn");
    tap(Vec2(20, 20));
    EXPECT_EQ(command, "2|7");
    EXPECT_TRUE(dialogs.alertDialog());
    EXPECT_EQ(ground->touches, 0);
}

TEST_F(Windows, TheAlertsBoxKeepsTapsFromTheDialogBeneathButItsButtonsAndAPanelComeFirst) {
    int presses = 0;
    dialogs.registerDialog(Id::Task, [&](int, int) {
        auto dialog = make<PlainDialog>(Id::Task, 1300, Modality::Modeless);
        auto* cell = dialog->frame()->add<TapCell>();
        cell->setContentSize(dialog->frame()->contentSize());
        cell->setOnTap([&presses] { ++presses; });
        return dialog;
    });
    dialogs.openDialog(Id::Task);
    // Lets the dialog reach its place before its box is measured.
    wait(0.3f);
    const Vec2 middle = dialogs.getDialog(Id::Task)->frame()->worldBox().center();
    tap(middle);
    // The checks below expect that a tap does not arrive, which would prove nothing if the control
    // did not lie there.
    ASSERT_EQ(presses, 1) << "the dialog's control covers the middle of the screen";

    int answers = 0;
    dialogs.openAlertDialog(
        "Sure?",
        [&answers](CAlertDialog& alert) {
            // An answer does not close the alert by itself, so this callback does.
            ++answers;
            closeAlert(alert);
        },
        closeAlert);
    const Rect box = dialogs.alertDialog()->frame()->worldBox();
    ASSERT_TRUE(box.contains(middle));
    tap(middle);
    // Five pixels inside the top left corner, to show that the whole box keeps taps and not just
    // its middle.
    tap(Vec2(box.minX() + 5, box.maxY() - 5));
    EXPECT_EQ(presses, 1) << "a tap inside the box went through it";
    tap(Vec2(box.minX() - 20, middle.y));
    EXPECT_EQ(presses, 2) << "the dialog's controls beside the box still come before the alert";

    panels.openSkillListPanel();
    // The panel is 100 high and centred, so 120 above the middle lies outside its frame; it hears
    // the touch all the same.
    tap(middle + Vec2(0, 120));
    EXPECT_EQ(panel(PanelSlot::SkillList)->touches, 1) << "a panel shown with the alert hears the tap first";
    tap("mConfirmBtn");
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(dialogs.alertDialog());
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(ground->touches, 0);
}

TEST_F(Windows, ALongAlertIsCutBetweenCharacters) {
    // Each character takes three bytes and the "a" shifts them by one, so the text has 1501 bytes.
    // Whole characters end at 988 = 1 + 329 * 3 and next at 991; a cut at 990 would split one.
    std::string text = "a";
    for (int i = 0; i < 500; ++i) text += "鹤";
    confirmThen(text, [] {});
    std::string shown;
    // The alert wraps its text, so the shown part is joined again from the labels of its lines.
    for (const auto& line : dialogs.alertDialog()->findByName("mAlertText")->firstChild()->children()) {
        shown += dynamic_cast<Label&>(*line).text();
    }
    EXPECT_EQ(shown, text.substr(0, 988));
}

TEST_F(Windows, TheDownloadGateAndTheErrorBoxCallOnTheGame) {
    dialogs.registerDialog(Id::LevelDownload,
                           [](int, int) { return make<PlainDialog>(Id::LevelDownload, 300, Modality::Modal); });
    EXPECT_FALSE(dialogs.checkDownload());
    // The hook decides: once it says that the pack is needed, checkDownload returns true and asks,
    // and confirming opens the download dialog.
    uiHooks().needsResourcePack = [] { return true; };
    EXPECT_TRUE(dialogs.checkDownload());
    tap("mConfirmBtn");
    EXPECT_TRUE(dialogs.isOpen(Id::LevelDownload));

    // Confirming the error calls this hook, and closing all dialogs takes the error box away too.
    // The waiting panel opened after the box must not keep the tap from its button.
    uiHooks().logOut = [this] { dialogs.closeAll(); };
    dialogs.openErrorDialog("Connection lost");
    panels.openWaitingPanel();
    tap("onConfirm");
    EXPECT_FALSE(dialogs.errorDialog());
}

/// A panel whose button covers the middle of the screen, where the error box has its own.
struct CoveringPanel : CPanel {
    // The button fills the whole 600 by 400 frame, so any tap on the frame that gets through is
    // counted.
    CoveringPanel() {
        add<Node>()->setContentSize({600, 400});
        centerFrame();
        button = frame()->add<Button>();
        button->setContentSize(frame()->contentSize());
        button->setAction([this](Button&) { ++presses; });
    }
    static Ref<CPanel> createPanel() { return make<CoveringPanel>(); }
    Button* button = nullptr;
    int presses = 0;
};

TEST_F(Windows, TheErrorBoxIsAnsweredBeforeAPanelThatOpensBeneathItLater) {
    // The world map, for one, may still open when a journey is under way as the connection goes.
    panels.registerPanel<PanelSlot::Worldmap, CoveringPanel>();
    panels.openWorldmap();
    const Vec2 middle = director().visibleCenter();
    tap(middle);
    // Shows that the button works when no error box is up, so that the 0 expected later means
    // something.
    ASSERT_EQ(panels.getPanel<CoveringPanel>(PanelSlot::Worldmap)->presses, 1)
        << "the panel's button covers the middle";
    panels.closeAll();

    int logOuts = 0;
    uiHooks().logOut = [&logOuts] { ++logOuts; };
    dialogs.openErrorDialog("Connection lost");
    panels.openWorldmap();
    const auto map = panels.getPanel<CoveringPanel>(PanelSlot::Worldmap);
    // Makes sure that the two buttons really overlap.
    ASSERT_TRUE(map->button->worldBox().contains(find("onConfirm")->worldBox().center()));
    // Lies inside the panel's button, whose half size is 300 by 200, but away from the middle of
    // the screen. The box has to stop this tap as well.
    tap(middle + Vec2(250, 150));
    tap("onConfirm");
    EXPECT_EQ(map->presses, 0) << "the box above the panel let a tap through to it";
    EXPECT_EQ(logOuts, 1);
}

TEST_F(Windows, PanelsOpenByTheirSlotsPolicy) {
    // The second opening fills the same panel again, so both numbers are in one list.
    panels.openFlowersPanel(1);
    panels.openFlowersPanel(2);
    EXPECT_THAT(panel(PanelSlot::Flowers)->values, ElementsAre(1, 2));

    panels.openSkillListPanel();
    panels.openChatUseYu_Panel();
    // Both panels are open and are opened again: the skill list seen here goes on running, the
    // phrases panel seen here does not.
    const auto skills = panel(PanelSlot::SkillList), phrases = panel(PanelSlot::ChatUseYu);
    panels.openSkillListPanel();
    panels.openChatUseYu_Panel();
    EXPECT_TRUE(skills->isRunning());
    EXPECT_FALSE(phrases->isRunning());

    panels.openInstance_WarLost(1);
    EXPECT_EQ(scene().children().size(), 2u);
    const Node& frame = *panel(PanelSlot::InstanceWarLost)->frame();
    // The panel starts just above the screen, at 768 plus half its height of 100, and slides down
    // to the middle. The two children before it are the ground and this panel, so it has closed
    // the others.
    EXPECT_EQ(frame.position().y, 818);
    wait(0.3f);
    EXPECT_NEAR(frame.position().y, 384, 0.01);
}

TEST_F(Windows, TheNpcTalkClearsTheScreenButLeavesARewardTipStandingAboveIt) {
    dialogs.openDialog(Id::Hero);
    panels.openSkillListPanel();
    panels.openNPCDialog(501);
    // The ground and the talk are left; the dialog and the skill list have gone.
    EXPECT_EQ(scene().children().size(), 2u);
    panels.openSkillListPanel();
    panels.openNPCDialog(502);
    // The skill list was opened above the talk, so a new talk has to end up on top again.
    EXPECT_EQ(scene().children().back(), panel(PanelSlot::NPCDialog));

    uiHooks().levelUpTip = [](int before) { return RewardTip{RewardTipKind::Channel, before}; };
    post(note::SELF_MAIN_HERO_LEVELUP, 19);
    panels.openNPCDialog(503);
    // All three numbers are in one panel, which was therefore reused and not built anew.
    EXPECT_THAT(panel(PanelSlot::NPCDialog)->values, ElementsAre(501, 502, 503));
    EXPECT_EQ(scene().children().back(), panel(PanelSlot::RewardTip));

    panels.closeNPCDialog();
    panels.openFlowersPanel(0);
    panels.openNPCDialog(504);
    EXPECT_FALSE(panels.isOpen(PanelSlot::Flowers));
    // The ground, the talk and the reward tip, from bottom to top. The flowers panel was closed by
    // the talk, the tip was not, and its 19 is the level handed to the hook.
    ASSERT_EQ(scene().children().size(), 3u);
    EXPECT_EQ(scene().children()[1], panel(PanelSlot::NPCDialog));
    EXPECT_EQ(scene().children().back(), panel(PanelSlot::RewardTip));
    EXPECT_THAT(panel(PanelSlot::RewardTip)->values, ElementsAre(19));
    panels.closeAll();
    EXPECT_EQ(scene().children().size(), 1u);
}

TEST_F(Windows, ALevelUpOffersTheFirstRewardThatIsDue) {
    ConfigCenter::sharedConfigCenter().init();
    installWindows();
    struct Case {
        int level, placed, waiting, recruitable;
        std::optional<RewardTipKind> tip;
    };
    // A channel opens at level 20. The formation has two places at level 5, and all nine at level 99.
    const Case cases[] = {
        {20, 1, 1, 1, RewardTipKind::Channel},   {5, 1, 1, 1, RewardTipKind::Formation},
        {5, 2, 1, 1, RewardTipKind::Recruit},    {5, 1, 0, 0, std::nullopt},
        {99, 4, 1, 0, RewardTipKind::Formation}, {99, 5, 1, 0, std::nullopt},
    };
    // The rows show the order: a channel comes before the formation, and the formation before
    // recruiting. A free place offers nothing without a hero waiting for it. With five placed no
    // tip comes although nine places are open, while with four it does.
    for (const auto& [level, placed, waiting, recruitable, expected] : cases) {
        player().heroes.clear();
        // Ids run through the placed heroes first, then those recruited but waiting, then those
        // that can be recruited. With 1, 1 and 1 these are the ids 0, 1 and 2.
        for (int id = 0; id < placed + waiting + recruitable; ++id) {
            player().heroes[id] = {
                .isMain = id == 0,
                .recruitState = id < placed + waiting ? RecruitState::Recruited : RecruitState::Recruitable,
                .level = level,
                .position = id < placed ? id : CUserHero::kNotPlaced};
        }
        const auto tip = uiHooks().levelUpTip(level - 1);
        EXPECT_EQ(tip ? std::optional(tip->kind) : std::nullopt, expected) << level << " " << placed;
    }
}

TEST_F(Windows, ATooltipStaysOnScreenAndATapOutsideOnlyClosesIt) {
    panels.openSkillListPanel();
    const Ref<CTooltipPanel> tip = panels.openTooltip<CTooltipPanel>(TooltipKind::Text, {1300, 10});
    ASSERT_TRUE(tip);
    EXPECT_FALSE(panels.isOpen(PanelSlot::SkillList));
    // The point asked for is too near the corner, so the frame is pushed back inside: its left
    // edge is 1366 - 450 = 916 and its bottom edge is 0.
    EXPECT_EQ(tip->frame()->boundingBox(), Rect(916, 0, 450, 170));
    tap(*tip->frame());
    EXPECT_TRUE(tip->isRunning());
    tap(Vec2(20, 20));
    EXPECT_FALSE(panels.isOpen(PanelSlot::Tooltip));
    EXPECT_EQ(ground->touches, 0);
    // A kind that does not exist gives null.
    EXPECT_FALSE(panels.openTooltip(TooltipKind(6), {}));
}

TEST_F(Windows, RowsAddedToAnOpenPanelAnswerTapsButNotDragsOrHiddenTouches) {
    panels.openSkillListPanel();
    ScrollView* view = panel(PanelSlot::SkillList)->add<ScrollView>(Size(200, 200));
    view->setPosition({100, 100});
    std::vector<int> taps;
    fillRows(
        *view, std::views::iota(0, 6),
        [&](int index) {
            const auto row = make<TapCell>();
            row->setContentSize({180, 50});
            row->setOnTap([&taps, index] { taps.push_back(index); });
            return row;
        },
        9, 10);
    // Rows lie 60 apart, 50 high with a gap of 10, half of which is above the first: 300 - 5 - 50
    // = 245.
    EXPECT_EQ(view->container().children().front()->worldBox(), Rect(109, 245, 180, 50));

    // Row 1 spans 185 to 235 and takes the first tap. At 80 lies row 3, but below the view's edge
    // at 100, so it must not answer. The drag moves the rows up by 120 without counting as a tap
    // and brings row 2 to 245, where the next tap finds it.
    tap(Vec2(200, 210));
    tap(Vec2(200, 80));
    drag({200, 150}, {200, 270});
    tap(Vec2(200, 270));
    // The finger leaves the spot and comes back before it lifts, which must not count as a tap
    // either.
    pull({200, 270}, {260, 270});
    input().touchMoved({200, 270});
    input().touchEnded({200, 270});
    EXPECT_THAT(taps, ElementsAre(1, 2));
}

TEST_F(Windows, ThePagerSnapsToTheNearestPage) {
    ScrollView* view = scene().add<ScrollView>(Size(300, 200));
    view->setPosition({500, 100});
    const auto dots = PageDots::createIn(scene());
    dots->setCount(3);
    Pager pager;
    pager.attach(*view, [&](int page) { dots->select(page); });
    pager.setPageCount(3);
    const auto cell = make<TapCell>();
    cell->setContentSize({72, 72});
    // Three columns by two rows make six cells a page, so cell 10 is on page 1 in the middle of
    // the lower row. That place starts at 300 + 100, and (100 - 72) / 2 = 14 centres the cell:
    // 414, 14.
    pager.addCell(cell, 10, 3, 2);
    EXPECT_EQ(cell->boundingBox(), Rect(414, 14, 72, 72));

    // A page turns once more than half its width of 300 is passed: 130 goes back, 160 turns.
    // Longer pulls stop at the first or the last page.
    for (const auto& [distance, page] : {std::pair{130, 0}, {-900, 0}, {160, 1}, {3000, 2}}) {
        flick({650, 200}, {650 - distance, 200});
        wait(0.5f);
        EXPECT_EQ(dots->selected(), page) << distance;
        EXPECT_EQ(view->contentOffset().x, -300 * page) << distance;
    }
}

TEST_F(Windows, APagesHintsStandBesideItsFirstAndTenthRows) {
    ScrollView* view = scene().add<ScrollView>(Size(300, 400));
    PagedList list(
        *view, {}, [](int) {}, [](int pageNumber) { return std::to_string(pageNumber); });
    // Pages count from 0 but hints from 1, so page 1 points to "1" above and "3" below. The lower
    // hint needs a tenth row to stand beside: with four rows it is missing, and with none there is
    // no hint at all.
    struct Case {
        int page, total, rows;
        std::vector<std::string> hints;  // From the top.
    };
    // In the last two, the server sent fewer rows than its total promised.
    for (const auto& [page, total, rowCount, expected] :
         {Case{0, 25, 10, {"2"}}, Case{1, 25, 10, {"1", "3"}}, Case{2, 25, 5, {"2"}}, Case{1, 30, 4, {"1"}},
          Case{1, 30, 0, {}}}) {
        // Tells the list which page the rows passed to show() belong to.
        list.expect(page);
        std::vector<Ref<Node>> rows;
        for (int row = 0; row < rowCount; ++row) rows.push_back(make<Node>());
        list.show(total, std::move(rows), 50);
        std::vector<std::pair<float, std::string>> hints;
        for (const Ref<Node>& child : view->container().children()) {
            // The rows are plain nodes, so the labels among the children are the hints. Sorting by
            // falling y puts the upper one first.
            if (const auto* label = dynamic_cast<const Label*>(child.get()))
                hints.emplace_back(label->position().y, label->text());
        }
        std::ranges::sort(hints, std::ranges::greater{});
        std::vector<std::string> texts;
        for (const auto& [y, text] : hints) texts.push_back(text);
        EXPECT_EQ(texts, expected) << "page " << page << " of " << total << " with " << rowCount << " rows";
    }
}

TEST_F(Windows, APageThatNeverComesIsGivenUpAndOneThatComesLateIsThePageAskedFor) {
    ScrollView* view = scene().add<ScrollView>(Size(300, 400));
    std::vector<int> asked;
    PagedList list(
        *view, {}, [&](int page) { asked.push_back(page); }, [](int pageNumber) { return std::to_string(pageNumber); });
    const auto fullPage = [] {
        std::vector<Ref<Node>> rows;
        for (int row = 0; row < PagedList::kRows; ++row) rows.push_back(make<Node>());
        return rows;
    };
    const auto pullPastTheBottom = [&] {
        // Moves the content beyond its lower end, which makes the list ask for the next page.
        view->setContentOffset({0, 150});
        list.onScroll();
    };
    list.request(0);
    list.show(30, fullPage(), 50);
    pullPastTheBottom();
    ASSERT_THAT(asked, ElementsAre(0, 1));
    // Half a second before the limit the page is still awaited; after one more second, half a
    // second past the limit, it has been given up.
    wait(static_cast<float>(kAnswerTimeLimit) - 0.5f);
    EXPECT_TRUE(list.isPending());
    pullPastTheBottom();
    EXPECT_THAT(asked, ElementsAre(0, 1)) << "nothing more is asked while the page may still come";
    wait(1);
    EXPECT_FALSE(list.isPending());
    EXPECT_EQ(list.page(), 0) << "the list pages on from the page it shows";
    wait(0.6f);
    EXPECT_TRUE(sees(tr(kUnknownError)));

    // Though given up, the request is remembered: rows that come now count as page 1, and the next
    // pull asks for page 2.
    list.show(30, fullPage(), 50);
    EXPECT_EQ(list.page(), 1) << "the late page is the one asked for";
    pullPastTheBottom();
    EXPECT_THAT(asked, ElementsAre(0, 1, 2));
    wait(static_cast<float>(kAnswerTimeLimit) + 0.5f);
    pullPastTheBottom();
    EXPECT_THAT(asked, ElementsAre(0, 1, 2, 2)) << "a pull after a page given up asks again";
}

TEST_F(Windows, WhatARepliesOpensWaitsOutAFightAndARunningWindowAndThenTheNewestOfEachKindOpens) {
    bool inTheWorld = false;
    uiHooks().windowsMayOpen = [&] { return inTheWorld; };
    HeldOpenings& held = HeldOpenings::getInstance();
    std::vector<std::string> opened;
    // Two tips and a bag are held while the hook forbids windows. Of the two tips the later one,
    // 2, is shown, and the bag does not push it out because it is another kind.
    panels.openRewardTipPanel(RewardTipKind::Item, 1);
    held.open("bag", [&] { opened.push_back("bag"); });
    panels.openRewardTipPanel(RewardTipKind::Item, 2);
    wait(1);
    EXPECT_FALSE(panels.isOpen(PanelSlot::RewardTip));
    EXPECT_THAT(opened, IsEmpty());
    inTheWorld = true;
    // One step is enough once the hook allows windows.
    step();
    ASSERT_TRUE(panels.isOpen(PanelSlot::RewardTip));
    EXPECT_THAT(panel(PanelSlot::RewardTip)->values, ElementsAre(2));
    EXPECT_THAT(opened, ElementsAre("bag"));
    panels.closeRewardTipPanel();

    // A running window keeps them away while it is shown and runs.
    bool running = true;
    dialogs.registerDialog(Id::FuBenOnhook, [&running](int, int) { return make<RunningDialog>(running); });
    dialogs.openDialog(Id::FuBenOnhook);
    panels.openRewardTipPanel(RewardTipKind::Item, 3);
    wait(1);
    EXPECT_FALSE(panels.isOpen(PanelSlot::RewardTip));
    dialogs.hideDialog(Id::FuBenOnhook);
    step();
    EXPECT_TRUE(panels.isOpen(PanelSlot::RewardTip)) << "a hidden window is not in the way";
    panels.closeRewardTipPanel();
    dialogs.showDialog(Id::FuBenOnhook);
    panels.openRewardTipPanel(RewardTipKind::Item, 4);
    // The dialog stays shown here; the end of its run alone lets the tip through.
    running = false;
    step();
    ASSERT_TRUE(panels.isOpen(PanelSlot::RewardTip));
    EXPECT_THAT(panel(PanelSlot::RewardTip)->values, ElementsAre(4));

    // What is held when the player leaves is not shown to the next.
    inTheWorld = false;
    held.open("bag", [&] { opened.push_back("bag"); });
    // Drops what is held, so "bag" stays in the list once, from the first opening.
    held.clear();
    inTheWorld = true;
    wait(0.5f);
    EXPECT_THAT(opened, ElementsAre("bag"));
}

TEST_F(Windows, TabsReportOnlyAChange) {
    std::vector<int> chosen;
    TabStrip* tabs = scene().add<TabStrip>([&](int tag) { chosen.push_back(tag); });
    tabs->addTab("Accepted", 11);
    tabs->addTab("A caption far too long for a tab", 12);
    // The first tab is chosen from the start without a report, so tapping it says nothing. The
    // second tab reports 12 once, although it is tapped twice, and going back reports 11.
    for (const char* name : {"tab0", "tab1", "tab1", "tab0"}) tap(name);
    EXPECT_THAT(chosen, ElementsAre(12, 11));
    // The long caption widens its tab, and the strip's width takes that in.
    EXPECT_GT(tabs->width(), 400);
}

}  // namespace
}  // namespace qiv
