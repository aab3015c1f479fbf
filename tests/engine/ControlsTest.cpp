/*
 * Tests buttons, scrolling lists and text boxes by touching them as a player would, on the scene
 * that Stage provides. Touches go in through its helpers or straight to input(), and text goes to
 * whichever client holds the focus. Waiting lets springs and coasting run, so a check placed
 * before a wait shows what happened at once. Counters and recorded calls tell how often a control
 * reported something, and in which state.
 */
#include <gmock/gmock.h>

#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/ScrollView.h"
#include "tests/support/Stage.h"

namespace qiv {
namespace {

class Controls : public test::Stage {
protected:
    // Every button made here adds to the same counter, so a test with several of them checks the
    // total.
    Button* addButton(Node& parent, Vec2 position) {
        Button* button = parent.add<Button>();
        button->setContentSize({100, 40});
        button->setPosition(position);
        button->setAction([this](Button&) { ++clicks; });
        return button;
    }

    /// 200 by 200 at (100, 100), showing the top of 600.
    static ScrollView* addList() {
        ScrollView* view = scene().add<ScrollView>(Size(200, 200));
        view->setPosition({100, 100});
        view->setContainerSize({200, 600});
        // The offset is now 200 - 600 = -400. It rises to 0 as the bottom comes into view.
        view->scrollToTop();
        return view;
    }

    int clicks = 0;
};

TEST_F(Controls, ButtonClicksOnlyWhenReleasedInsideEnabledAndShown) {
    Button* button = addButton(scene(), {300, 300});
    // Pressed inside and released outside, which is no click. The disabled and the hidden button
    // must not count either, and one check covers all three.
    drag({300, 300}, {600, 300});
    button->setEnabled(false);
    tap(*button);
    button->setEnabled(true);
    button->setVisible(false);
    tap(*button);
    EXPECT_EQ(clicks, 0);

    button->setVisible(true);
    // Full transparency does not hide a button from touches, unlike setVisible(false).
    button->setOpacity(0);
    tap(*button);
    EXPECT_EQ(clicks, 1);

    button->setTrigger(ButtonTrigger::TouchDown);
    // With this trigger the press itself counts, and the release must not count a second time.
    input().touchBegan({300, 300});
    EXPECT_EQ(clicks, 2);
    input().touchEnded({300, 300});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, ButtonMayDestroyItsOwnWindow) {
    for (const auto trigger : {ButtonTrigger::Click, ButtonTrigger::TouchDown}) {
        Node* window = scene().add<Node>();
        Button* button = addButton(*window, {300, 300});
        button->setTrigger(trigger);
        // The action destroys its button and replaces itself while it is running. The word is long
        // enough to be stored outside the string object, so using it afterwards shows that the
        // captures are still alive. Two triggers with 40 letters each make 80.
        button->setAction([window, word = std::string(40, 'x'), this](Button& sender) {
            window->removeFromParent();
            sender.setAction({});
            releaseFrameObjects();
            clicks += static_cast<int>(word.size());
        });
        // With TouchDown the button is already gone when the finger is lifted, and the release
        // must cope with that.
        tap(Vec2(300, 300));
    }
    EXPECT_EQ(clicks, 80);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(Controls, ButtonInAListIsClippedAndGivesWayToADrag) {
    ScrollView* view = addList();
    // A height of 450 in the container is 100 + 450 - 400 = 150 in the scene, inside the view. The
    // button at 350 lands at 50, below the edge at 100, and takes no touch.
    Button* shown = addButton(view->container(), {100, 450});
    tap(*addButton(view->container(), {100, 350}));
    EXPECT_EQ(clicks, 0);
    tap(*shown);
    EXPECT_EQ(clicks, 1);

    // It reaches from 590 to 630 and the container ends at 600, so a strip of ten is visible. A
    // tap there must still count.
    addButton(view->container(), {100, 610})->setName("peeping");
    tap("peeping");
    EXPECT_EQ(clicks, 2);

    // The flick starts on the shown button. The list takes the touch over, moves by 100 and no
    // click follows.
    flick({200, 150}, {200, 250});
    EXPECT_FLOAT_EQ(view->contentOffset().y, -300);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, ScrollOffsetsSetInCodeAreKeptAndAnnouncedAtOnce) {
    ScrollView* view = addList();
    int calls = 0;
    view->setDelegate([&] { ++calls; });
    // Both values lie outside the range a finger could leave the list in. An offset set in code is
    // neither limited nor sprung back, and is reported once.
    view->setContentOffset({30, 77});
    EXPECT_EQ(calls, 1);
    wait(1);
    EXPECT_EQ(view->contentOffset(), Vec2(30, 77));

    view->setContainerSize({200, 50});
    // Content shorter than the view is held at its top: 200 - 50 = 150.
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, 150));
    EXPECT_EQ(view->boundingBox(), Rect(100, 100, 200, 200));
}

TEST_F(Controls, ScrollViewSpringsBackCoastsAndStops) {
    ScrollView* view = addList();
    std::vector<bool> fingerDown;
    view->setDelegate([&] { fingerDown.push_back(view->isDragging()); });

    tap(*view);
    wait(1);
    // A tap that moves nothing is still reported once, with the finger already up.
    EXPECT_THAT(fingerDown, testing::ElementsAre(false));

    flick({200, 280}, {200, 120});
    EXPECT_LT(view->contentOffset().y, -400);
    // Two entries are needed for the look at the last but one.
    ASSERT_GE(fingerDown.size(), 2u);
    EXPECT_TRUE(fingerDown.end()[-2]) << "the drag was heard";
    EXPECT_FALSE(fingerDown.back()) << "and the release, before any frame";
    // The flick pulled the top edge away from its place, so the spring brings the offset back to
    // -400.
    wait(2);
    EXPECT_EQ(view->contentOffset(), Vec2(0, -400));

    flick({200, 120}, {200, 220});
    wait(0.1f);
    const Vec2 coasted = view->contentOffset();
    // The finger moved the list by 100, from -400 to -300. Anything above that is coasting, which
    // stopAtEnd() must halt where it is.
    EXPECT_GT(coasted.y, -280);
    view->stopAtEnd();
    wait(1);
    EXPECT_EQ(view->contentOffset(), coasted);

    flick({200, 120}, {200, 760});
    // Setting an offset also ends the spring that the long flick started, otherwise the list would
    // return to 0.
    view->setContentOffset({0, 40});
    wait(1);
    EXPECT_EQ(view->contentOffset(), Vec2(0, 40));
}

TEST_F(Controls, ContentPastTheEndLagsTheFingerAndTheReleaseIsToldWhereItWasLeft) {
    ScrollView* view = addList();
    std::vector<std::pair<float, bool>> heard;
    view->setDelegate([&] { heard.emplace_back(view->contentOffset().y, view->isDragging()); });

    // 400 brings the bottom, and the 150 beyond it move the content by 127.5, a step across the end included.
    pull({200, 120}, {200, 670});
    EXPECT_FLOAT_EQ(view->contentOffset().y, 127.5f);
    // Back from beyond, the content follows the finger in full again once inside.
    input().touchMoved({200, 570});
    // Past the end the content moves 0.85 for each unit of the finger, so 100 back is 85: 127.5 -
    // 85 = 42.5.
    EXPECT_FLOAT_EQ(view->contentOffset().y, 42.5f);
    input().touchMoved({200, 420});
    // Of these 150, the first 50 use up the 42.5 beyond the end and the other 100 count in full.
    EXPECT_FLOAT_EQ(view->contentOffset().y, -100);
    input().touchMoved({200, 690});
    // Up 270: 100 to reach the end, then 170 at 0.85, which is 144.5.
    ASSERT_FLOAT_EQ(view->contentOffset().y, 144.5f);

    heard.clear();
    input().touchEnded({200, 690});
    // The release is reported once, with the offset the finger left and the drag already over.
    EXPECT_THAT(heard, testing::ElementsAre(std::pair(144.5f, false))) << "before any frame of the spring";
    wait(2);
    EXPECT_EQ(view->contentOffset(), Vec2(0, 0));
    EXPECT_GT(heard.size(), 2u);
}

TEST_F(Controls, EditBoxCountsAndEditsWholeCharacters) {
    EditBox* box = scene().add<EditBox>(Size(300, 40));
    box->setPosition({400, 400});
    box->setMaxLength(4);
    std::string events;
    box->setOnBegan([&] { events += "began "; });
    box->setOnConfirm([&] { events += box->text(); });

    tap(*box);
    TextInputClient* keyboard = input().textFocus();
    ASSERT_TRUE(keyboard);
    // The line break is dropped, and the limit of four counts characters and not bytes. The three
    // Chinese ones take nine bytes, and xyz no longer fits.
    keyboard->insertText("a\n云中鹤xyz");
    EXPECT_EQ(box->text(), "a云中鹤");
    keyboard->onEditKey(EditKey::Left);
    // The caret stands before the last character, so this erases the one in the middle.
    keyboard->onEditKey(EditKey::Backspace);
    keyboard->setComposition("bai");
    // While a composition is open, this key belongs to it and must leave the text alone.
    keyboard->onEditKey(EditKey::Backspace);
    EXPECT_EQ(box->text(), "a云鹤");
    keyboard->insertText("白");
    keyboard->onEditKey(EditKey::Enter);
    EXPECT_EQ(events, "began a云白鹤");
    EXPECT_FALSE(input().textFocus());

    tap(*box);
    // A box that goes away while it has the focus must give it up, or the keyboard would write to
    // a destroyed client.
    box->removeFromParent();
    EXPECT_FALSE(input().textFocus());
}

TEST_F(Controls, ASelectedTextIsReplacedByWhatIsTypedAndErasedByOneKey) {
    EditBox* box = scene().add<EditBox>(Size(300, 40));
    box->setPosition({400, 400});
    // Selecting everything when editing begins is what each case below starts from.
    box->setOnBegan([box] { box->selectAll(); });
    // Runs one case from a fresh text and gives the text it ends with. Editing is closed at the
    // end, so that the next tap begins it anew and selects again.
    const auto edit = [&](const std::function<void(TextInputClient&)>& keys) {
        box->setText("Type here");
        tap(*box);
        TextInputClient* keyboard = input().textFocus();
        if (!keyboard) return std::string("no focus");
        keys(*keyboard);
        box->endEditing();
        return box->text();
    };
    const auto typing = [](std::string text) { return [text](TextInputClient& keys) { keys.insertText(text); }; };
    // Presses a key and then types, so the place of the typed text shows where the key left the
    // caret. An empty text adds nothing.
    const auto pressing = [](EditKey key, std::string text = "") {
        return [key, text](TextInputClient& keys) {
            keys.onEditKey(key);
            keys.insertText(text);
        };
    };
    EXPECT_EQ(edit(typing("WILLOW")), "WILLOW");
    EXPECT_EQ(edit(pressing(EditKey::Backspace)), "");
    EXPECT_EQ(edit(pressing(EditKey::Delete, "x")), "x");
    EXPECT_EQ(edit(pressing(EditKey::Home, ">")), ">Type here");
    // Left drops the selection and goes to its start, not one character back from its end.
    EXPECT_EQ(edit(pressing(EditKey::Left, ">")), ">Type here");
    EXPECT_EQ(edit(pressing(EditKey::End, "!")), "Type here!");
    // The composition already takes the place of the selection, and the final character then takes
    // the place of the composition.
    EXPECT_EQ(edit([](TextInputClient& keys) {
                  keys.setComposition("y");
                  keys.insertText("云");
              }),
              "云");
    EXPECT_EQ(edit([&](TextInputClient& keys) {
                  tap(*box);  // a second tap puts the caret where it lands
                  keys.insertText("!");
              }),
              "Type here!");
    EXPECT_EQ(edit(typing("")), "Type here") << "nothing typed replaces nothing";
}

TEST_F(Controls, TheCaretStandsBeforeThePlaceholder) {
    EditBox* box = scene().add<EditBox>(Size(300, 40));
    box->setPosition({400, 400});
    box->setPlaceholder("Say something");
    tap(*box);
    // The box is the only thing in the scene, and the first colour layer in it is the caret.
    const Node* caret = findAll<ColorLayer>().at(0);
    ASSERT_TRUE(caret->isShown());
    const auto labels = findAll<Label>();
    const auto placeholder =
        std::ranges::find_if(labels, [](const Label* label) { return label->text() == "Say something"; });
    // Without a match the iterator must not be followed, as the last check does.
    ASSERT_NE(placeholder, labels.end());
    EXPECT_LE(caret->worldBox().maxX(), (*placeholder)->worldBox().minX());
}

}  // namespace
}  // namespace qiv
