/*
 * Drives the engine as a player would, through a driver that taps, steps frames and captures the
 * screen, and checks what nodes, actions, drawing, text and picture caches did. Most tests start
 * from the fixture's empty running scene, hang nodes in it and advance time only through the
 * driver or the director. Results come back as strings that spell out the order of calls, as
 * pixels, as counts of live objects or as log lines. Nodes and callbacks write into strings they
 * hold by reference, so those strings must outlive them.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/DesktopShake.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "tests/support/TestRun.h"
#include "tools/drive/Driver.h"

namespace qiv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes its life and its touches into a shared journal.
class Probe final : public Node {
public:
    Probe(std::string& journal, char letter, int priority = 0, bool swallows = false)
        : journal_(journal), letter_(letter) {
        setTouchPriority(priority);
        setSwallowsTouches(swallows);
        setTouchEnabled(true);
    }

    // The letter goes in before the hook runs, so a touch is on record even when the hook takes
    // this node out of the tree.
    bool onTouchBegan(const Touch&) override {
        journal_ += letter_;
        if (onBegan) onBegan();
        return true;
    }
    void onTouchEnded(const Touch&) override { journal_ += static_cast<char>(std::toupper(letter_)); }

    std::function<void()> onBegan;
    std::function<void()> onEntered;

private:
    void onEnter() override {
        // The base goes first, so that the hook finds the node already running and a child added
        // there runs at once.
        Node::onEnter();
        if (onEntered) onEntered();
    }

    std::string& journal_;
    char letter_;
};

struct SceneGraph : testing::Test {
    std::string tap() {
        journal.clear();
        driver.tap(Vec2(10, 10));
        return journal;
    }

    /// A frame of 3 by 3 pixels, each of a colour of its own.
    static Ref<SpriteFrame> nineColors() {
        Image image{3, 3};
        // Pixels go row by row with red at 20, 40 and so on to 180, so a red value tells its
        // pixel: 100 is i = 4, the middle one.
        for (std::uint32_t i = 0; i < 9; ++i) image.pixels.push_back(0xFF000000 | (20 * (i + 1)) << 16);
        return make<SpriteFrame>(make<Texture>(image));
    }

    // Must stand before the driver: members die in reverse order, and probes still in the scene
    // refer to this string. The driver in turn must stand before the scene it hands out.
    std::string journal;
    Driver driver;
    Scene& scene = driver.emptyScene();
};

TEST(NodeCast, AnswersAsADynamicCastForEveryClassAskedAgain) {
    const Ref<Node> nodes[] = {make<Node>(), make<Layer>(), make<ColorLayer>(), make<Sprite>(), make<Scene>()};
    // Twice, so that the second answer is the one kept for the class.
    for (int round = 0; round < 2; ++round) {
        for (const Ref<Node>& node : nodes) {
            // The language's own cast is the reference, so the expectations hold without spelling
            // out which class derives from which.
            EXPECT_EQ(nodeCast<Layer>(node.get()), dynamic_cast<Layer*>(node.get())) << typeid(*node).name();
            EXPECT_EQ(nodeCast<ColorLayer>(node.get()), dynamic_cast<ColorLayer*>(node.get()));
            EXPECT_EQ(nodeCast<Sprite>(static_cast<const Node*>(node.get())), dynamic_cast<Sprite*>(node.get()));
        }
    }
    EXPECT_EQ(nodeCast<Layer>(static_cast<Node*>(nullptr)), nullptr);
}

TEST_F(SceneGraph, TouchesGoByPriorityThenNewestFirstUntilSwallowed) {
    scene.add<Probe>(journal, 'a');
    scene.add<Probe>(journal, 'b');
    auto* swallower = scene.add<Probe>(journal, 's', 5, true);
    scene.add<Probe>(journal, 'z', 9);
    scene.add<Probe>(journal, 'c', -1)->setOpacity(0);
    auto* hidden = scene.add<Node>();
    hidden->setVisible(false);
    hidden->add<Probe>(journal, 'h');
    // Lower case is a touch's start, upper case its end. Priority -1 puts c first, opacity 0
    // notwithstanding; b is newer than a at 0; s at 5 swallows, so z at 9 hears nothing, nor does
    // h under its hidden parent.
    EXPECT_EQ(tap(), "cbasCBAS");

    // Now ahead of c at -1, the swallower keeps the touch from all the others.
    swallower->setTouchPriority(-2);
    EXPECT_EQ(tap(), "sS");
}

TEST_F(SceneGraph, AFrameRunsTheHookThenTimersThenDrawsThenReleases) {
    std::string order;
    struct Mortal : RefCounted {
        explicit Mortal(std::string& order) : order(order) {}
        ~Mortal() override { order += "release "; }
        std::string& order;
    };
    struct Painted : Node {
        explicit Painted(std::string& order) : order(order) {}
        void draw(Renderer&, const Transform&) override { order += "draw "; }
        std::string& order;
    };
    director().setFrameHook([&] {
        order += "hook ";
        // Made first in the frame but held to its end, so its destructor has to write the last
        // word.
        keepUntilFrameEnd(make<Mortal>(order));
    });
    scene.schedule("timer", 0, [&] { order += "timer "; });
    scene.add<Painted>(order)->runAction(action::call([&] { order += "action "; }));
    director().step(true);
    // The hook refers to the local string and would also run in the later step, so it is taken out
    // here.
    director().setFrameHook(nullptr);
    EXPECT_EQ(order, "hook timer action draw release ");

    // Holds the old scene past its replacement, so that it can still be asked whether it runs.
    const Ref<Scene> before = &scene, next = make<Scene>();
    director().replaceScene(next);
    // A replacement waits for the next step; until then the old scene is still the running one.
    EXPECT_EQ(director().runningScene(), &scene);
    EXPECT_FALSE(next->isRunning());
    driver.step();
    EXPECT_TRUE(next->isRunning());
    EXPECT_FALSE(before->isRunning());
}

TEST_F(SceneGraph, TheTouchHookSeesATouchBeforeAnyNode) {
    scene.add<Probe>(journal, 'a', -1000, true);
    input().setTouchHook([&](const Touch& touch) { journal += touch.location == Vec2(10, 10) ? "hook " : "?"; });
    // One "hook " for a whole tap shows that the hook is told of the start and not of the end.
    // Even a swallower at -1000 comes after it.
    EXPECT_EQ(tap(), "hook aA");
    input().setTouchHook(nullptr);
}

TEST_F(SceneGraph, AHandlerMayRemoveItsWindowAndOpenAnother) {
    auto* window = scene.add<Node>();
    window->add<Probe>(journal, 'a');
    // Being the newest, b hears the touch first. The hook is stored in b and reads its captures
    // after the removal, so b has to stay alive until the call returns.
    window->add<Probe>(journal, 'b')->onBegan = [&] {
        window->removeFromParent();
        scene.add<Probe>(journal, 'n', 1);
    };
    // The touch under way reaches neither a, which left with the window, nor n, which came during
    // the delivery, and b gets no end for it.
    EXPECT_EQ(tap(), "b");
    EXPECT_EQ(tap(), "nN");
}

TEST_F(SceneGraph, ANodeMovesBetweenScenesWithItsTimersButNotItsObservers) {
    const auto node = make<Probe>(journal, 'a');
    int entries = 0, ticks = 0, heard = 0;
    // Adds 1 only if the child is running as soon as it is added, so the sum counts sound entries.
    node->onEntered = [&] { entries += node->add<Node>()->isRunning(); };
    node->schedule("tick", 1, [&] { ++ticks; });
    scene.addChild(node);
    node->observe("N", [&] { ++heard; });
    // With false the timer stays with the node, but stands still outside a scene; the observer is
    // dropped.
    node->removeFromParent(false);
    post("N");
    driver.wait(2);
    EXPECT_EQ(ticks + heard, 0);

    driver.emptyScene().addChild(node);
    driver.wait(1);
    // Two entries, and one tick for the one second in the new scene: the two seconds spent outside
    // are not made up for.
    EXPECT_EQ(std::pair(entries, ticks), std::pair(2, 1));
    EXPECT_EQ(tap(), "aA");

    // Here the scene goes with the node still in it. The Ref keeps the node alive, but it loses
    // its parent and, unlike above, its timer.
    driver.emptyScene();
    EXPECT_EQ(node->parent(), nullptr);
    EXPECT_FALSE(node->isScheduled("tick"));
}

TEST_F(SceneGraph, AWindowHearsWhatItsBaseHearsAndAnObserverThatWouldBeLostIsReported) {
    struct Base : Node {
        explicit Base(std::string& journal) : journal(journal) {}
        void onEnter() override {
            Node::onEnter();
            observe("N", [this] { journal += "base "; });
        }
        void onExit() override {
            // Observes while the node is on its way out, which is the first of the two reports
            // expected below.
            observe("N", [this] { journal += "gone "; });
            Node::onExit();
        }
        std::string& journal;
    };
    struct Derived final : Base {
        using Base::Base;
        void onEnter() override {
            Base::onEnter();
            observe("N", [this] { journal += "derived "; });
        }
    };
    const auto window = make<Derived>(journal);
    scene.addChild(window);
    post("N");
    // Both observers of the same name on one node are called, in the order they were added; the
    // second does not replace the first.
    EXPECT_EQ(journal, "base derived ");
    EXPECT_THAT(test::takeLog(LogLevel::Assertion), testing::IsEmpty());

    window->removeFromParent();
    window->observe("N", [] {});
    post("N");
    EXPECT_EQ(journal, "base derived ");
    const auto reported = test::takeLog(LogLevel::Assertion);
    ASSERT_EQ(reported.size(), 2u) << "as it leaves, and outside the scene";
    // The report points to the file that called observe, here this one.
    EXPECT_THAT(reported[1], HasSubstr("SceneGraphTest.cpp"));
}

TEST_F(SceneGraph, ANodeThatMovesAwayAsItLeavesRunsInItsNewPlaceOnly) {
    struct Restless : Node {
        void onExit() override {
            Node::onExit();
            // The refuge is cleared before the move, so that a later exit, such as the end of the
            // scene, does not move the node again.
            if (Node* next = std::exchange(refuge, nullptr)) next->addChild(this);
        }
        Node* refuge = nullptr;
    };
    Node *refuge = scene.add<Node>(), *other = scene.add<Node>();
    auto* node = scene.add<Restless>();
    node->refuge = refuge;
    // The node gains a new parent in the middle of its own removal, and the rest of the removal
    // must not undo that.
    node->removeFromParent();
    EXPECT_TRUE(node->isRunning());

    scene.addChild(node);
    node->refuge = refuge;
    // Leaving the scene sends the node to the refuge before this call can take it in. The inner
    // move wins, and the outer one must give up rather than list the node under two parents.
    other->addChild(node);
    EXPECT_EQ(node->parent(), refuge);
    EXPECT_TRUE(other->children().empty());
}

TEST_F(SceneGraph, ActionsKeepTimeAcrossStepsAndZeroLengthOnesComplete) {
    auto* node = scene.add<Node>();
    node->setVisible(false);
    int rounds = 0, spins = 0;
    // The jump to (5, 5) takes no time, and 0.01 and 0.99 seconds fill the one second waited, so
    // the node ends at (105, 5).
    node->runAction(action::sequence({action::moveTo(0, {5, 5}), action::delay(0.01f),
                                      action::spawn({action::moveBy(0.99f, {100, 0}), action::fadeOut(0.5f)})}));
    // One second holds 40 rounds of 0.025 only if each passes its surplus time on. Rounded up to
    // whole frames, a round would take two of them and 30 would fit.
    node->runAction(action::repeat(action::sequence({action::delay(0.025f), action::call([&] { ++rounds; })}), 100));
    // A round of no length must still let the step end; one round a frame makes 60 in the second.
    node->runAction(action::forever(action::call([&] { ++spins; })));
    driver.wait(1);
    EXPECT_EQ(node->position(), Vec2(105, 5));
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(rounds, 40);
    EXPECT_GE(spins, 60);
}

TEST_F(SceneGraph, AnEndlessAnimationShowsTheFramesOfAnAnimationRepeatedForever) {
    // Frames of a length that sixty frames a second do not divide, so that each round starts in another place.
    const auto animation = make<Animation>(std::vector{nineColors(), nineColors(), nineColors()}, 0.07f);
    auto* endless = scene.add<Sprite>();
    auto* repeated = scene.add<Sprite>();
    endless->runAction(action::animateForever(animation));
    repeated->runAction(action::forever(action::animate(animation)));
    std::set<const SpriteFrame*> shown;
    for (int frame = 0; frame < 120; ++frame) {
        driver.step();
        ASSERT_EQ(endless->frame(), repeated->frame()) << "frame " << frame;
        shown.insert(endless->frame());
    }
    // Guards against two sprites that agree only because neither moves on. A round lasts 0.21
    // seconds, so 120 frames hold more than nine.
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(SceneGraph, ANodesActionsStepInTheOrderTheyRanWhileEarlierOnesEndOrAreStopped) {
    auto* node = scene.add<Node>();
    std::string frame;
    const auto writes = [&frame](float seconds, char letter) {
        return action::tween(seconds, [&frame, letter](Node&, float) { frame += letter; });
    };
    // 0.02 seconds end within the second frame, so a writes twice. The Ref to b is kept as the
    // handle by which it is stopped.
    const Ref<Action> soon = writes(0.02f, 'a'), stopped = writes(10, 'b');
    int calls = 0;
    node->runAction(soon);
    node->runAction(stopped);
    node->runAction(action::tween(10, [&](Node& self, float) {
        frame += 'c';
        if (++calls == 3) self.stopAction(stopped);
    }));
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
        if (i == 3) node->runAction(writes(10, 'd'));
        frame.clear();
        driver.step();
        frames.push_back(frame);
    }
    // In the third frame b has already written when c stops it, hence "bc". Ending a and stopping
    // b neither skips c nor changes its place, and d, added before the fourth step, comes after
    // it.
    EXPECT_THAT(frames, ElementsAre("abc", "abc", "bc", "cd"));
    EXPECT_TRUE(node->hasActions());
    node->stopAllActions();
    EXPECT_FALSE(node->hasActions());
}

TEST_F(SceneGraph, ASequenceEndsWhereItsCallbackRemovesTheNode) {
    auto* node = scene.add<Node>();
    bool wentOn = false;
    node->runAction(action::sequence({action::removeSelf(), action::call([&] { wentOn = true; })}));
    const int live = RefCounted::liveCount();
    driver.step();
    EXPECT_FALSE(wentOn);
    // Four counted objects go, which fits the node, its sequence and the two actions in it. The
    // raw node pointer must not be used after the step.
    EXPECT_EQ(RefCounted::liveCount(), live - 4);
}

TEST_F(SceneGraph, ChildrenDrawByZThenArrivalAndOpacityStaysWithItsNode) {
    constexpr Color kRed = colors::red, kGreen{0, 255, 0}, kBlack = colors::black;
    // Squares of 20 points along the bottom of the screen.
    const auto square = [&](Node& parent, Color color, Vec2 at) {
        const Image image{1, 1, {0xFF000000u | color.r << 16 | color.g << 8 | color.b}};
        auto* sprite = parent.add<Sprite>(make<SpriteFrame>(make<Texture>(image)));
        sprite->setScale(20);
        sprite->place(anchor::bottomLeft, at);
        return sprite;
    };
    // Row 760 counts from the top of 768, so it lies within the 20 points above the bottom edge.
    const auto colorAt = [&](int x) { return driver.capture().colorAt(x, 760); };
    Sprite* front = square(scene, kRed, {0, 0});
    front->setZOrder(1);
    square(scene, kGreen, {10, 0});
    Sprite* faint = square(scene, {0, 0, 255}, {40, 0});
    faint->setOpacity(0);
    // Inside a parent scaled by 20, half a point is 10 on the screen: this child starts at 50, so
    // 45 shows the faint square alone and 55 the child.
    square(*faint, kRed, {0.5, 0});
    EXPECT_EQ(colorAt(15), kRed);
    EXPECT_EQ(colorAt(45), kBlack);
    EXPECT_EQ(colorAt(55), kRed);

    front->setZOrder(0);
    // Red still covers green at an equal z, because setting the z made it the latest arrival.
    // Arrival 0 then puts it beneath.
    EXPECT_EQ(colorAt(15), kRed);
    front->setArrivalOrder(0);
    EXPECT_EQ(colorAt(15), kGreen);
}

TEST_F(SceneGraph, ADyingParentLetsItsChildrenGo) {
    Ref<Node> child = make<Node>();
    // The parent dies at the end of this statement. It must clear the child's link to it, or the
    // next addChild would meet a dangling parent.
    make<Node>()->addChild(child);
    EXPECT_EQ(child->parent(), nullptr);
    scene.addChild(child);
    EXPECT_TRUE(child->isRunning());
}

TEST_F(SceneGraph, NineSlicesKeepTheirBordersAndClippingCutsAtThePixel) {
    auto* window = scene.add<Node>();
    window->setPosition({100, 668});
    window->setContentSize({30, 100});
    window->setClipsChildren(true);
    auto* slice = window->add<NineSlice>(nineColors());
    slice->setAnchor(anchor::bottomLeft);
    slice->setContentSize({50, 100});

    const Image screen = driver.capture();
    // Borders stay one pixel wide while the middle stretches. Row 0 reads 20 and 40 from the top
    // pixels, and (101, 98) is the middle, 100. Clipping ends the window after x = 129, so the
    // bottom row there shows the bottom middle, 160, and never the right corner, 180.
    const std::tuple<int, int, int> expected[] = {{99, 0, 0},     {100, 0, 20},   {101, 0, 40},   {100, 1, 80},
                                                  {101, 98, 100}, {100, 99, 140}, {129, 99, 160}, {130, 50, 0}};
    for (const auto& [x, y, red] : expected) EXPECT_EQ(screen.colorAt(x, y).r, red) << x << "," << y;
}

TEST_F(SceneGraph, OnlyWhatCanBeSeenIsDrawnAndTextIsRasterisedOnce) {
    scene.add<Sprite>(nineColors())->setPosition({-50, 0});
    scene.add<Sprite>(nineColors())->setVisible(false);
    scene.add<Label>("far away")->setPosition({5000, 0});
    auto* label = scene.add<Label>("修仙 qiv");
    const int before = Texture::liveCount();
    director().draw();
    EXPECT_EQ(director().renderer()->drawCount(), 1u);
    // Only the visible label gains a texture; the one at 5000 is not even rasterised.
    EXPECT_EQ(Texture::liveCount(), before + 1);

    const Image first = driver.capture();
    label->setText("修仙 qiv");
    EXPECT_EQ(Texture::liveCount(), before + 1);
    label->setText("other");
    EXPECT_NE(driver.capture().pixels, first.pixels);
}

/// Keeps the accelerometer's readings that reach it.
class Tilt final : public Node {
public:
    Tilt() { setAccelerometerEnabled(true); }
    void onAcceleration(const Acceleration& sample) override { samples.push_back(sample.x); }
    std::vector<double> samples;
};

TEST_F(SceneGraph, OnTheDesktopAQuickStrokeOfTheMouseOrTheShakeKeyIsOneJoltForTheNodesThatListen) {
    const auto tilt = make<Tilt>();
    DesktopShake shake;
    const auto stroke = [&shake](double start, float from, float to, double seconds) {
        constexpr int kMoves = 6;
        for (int i = 0; i <= kMoves; ++i) {
            const float u = static_cast<float>(i) / kMoves;
            // Seven evenly spaced moves. 200 points in 0.1 seconds make a quick stroke; the same
            // way in 0.6 is too slow, and 30 points are too short at any of the speeds tried.
            shake.mouseMoved({from + (to - from) * u, 300}, start + seconds * u);
        }
    };
    stroke(0, 100, 300, 0.1);
    stroke(0.1, 300, 100, 0.1);
    shake.jolt(1);
    EXPECT_TRUE(tilt->samples.empty()) << "no node listens";

    scene.addChild(tilt);
    stroke(10, 100, 300, 0.6);  // slow
    stroke(10.6, 300, 100, 0.6);
    stroke(20, 100, 130, 0.05);  // short
    stroke(20.05, 130, 100, 0.05);
    EXPECT_TRUE(tilt->samples.empty());

    // The first reading is the device at rest; each jolt swings to the other side.
    stroke(30, 100, 300, 0.1);
    stroke(30.1, 300, 100, 0.1);
    EXPECT_THAT(tilt->samples, ElementsAre(0, testing::Lt(0)));
    stroke(30.2, 100, 300, 0.1);
    shake.jolt(31);
    EXPECT_THAT(tilt->samples, ElementsAre(0, testing::Lt(0), testing::Gt(0), testing::Lt(0)));

    // The accelerometer turned on again starts from rest again.
    tilt->removeFromParent();
    shake.jolt(40);
    scene.addChild(tilt);
    shake.jolt(41);
    // Four readings from before, none for the jolt outside the scene, then rest and one swing.
    EXPECT_EQ(tilt->samples.size(), 6u);
    EXPECT_EQ(tilt->samples[4], 0);
}

TEST(Font, WrapsLatinBetweenWordsAndChineseAnywhere) {
    const Font font(20);
    // The limit falls inside "sword", which moves down whole, and the doubled line break leaves an
    // empty line.
    EXPECT_THAT(font.wrap("jade sword\n\nof old", font.widthOf("jade swo")),
                ElementsAre("jade", "sword", "", "of old"));
    EXPECT_THAT(font.wrap("天地玄黄宇", 45), ElementsAre("天地", "玄黄", "宇"));
    // No letter fits into a width of 1, yet each line takes one, so wrapping still gets through
    // the text.
    EXPECT_THAT(font.wrap("ab", 1), ElementsAre("a", "b"));
}

TEST(Font, KeepsRenderedLinesApartBySizeAndWeightAndLetsTheOldestGo) {
    const auto pixels = [](Font font, std::string_view text) { return font.rasterize(text).pixels; };
    const auto plain = pixels(Font(20), "qiv");
    // Each of these three differs from the plain line in one respect only: weight, size or text.
    EXPECT_NE(pixels(Font(20, true), "qiv"), plain);
    EXPECT_NE(pixels(Font(21), "qiv"), plain);
    EXPECT_NE(pixels(Font(20), "qiw"), plain);
    // Far more lines than are kept, and then the first again.
    for (int i = 0; i < 300; ++i)
        pixels(Font(40), std::string(30, static_cast<char>('a' + i % 26)) + std::to_string(i));
    EXPECT_EQ(pixels(Font(20), "qiv"), plain);
}

TEST_F(SceneGraph, APurgeSparesFramesInUseAndTheRestComeBackOnDemand) {
    Image{2, 1, {0xFF000000, 0}}.savePng(test::tempFolder() / "s.png");
    const std::string sheet = test::tempFolder() / "s.plist";
    test::writeContent("../temp/s.plist", R"(<sheet image="s.png"><frame name="a.png" rect="0 0 2 1"/></sheet>)");
    ASSERT_TRUE(frameCache().addSheet(sheet));
    auto* sprite = scene.add<Sprite>("a.png");
    director().purgeCachedData();
    // The very same frame, not an equal one read again, since the sprite still holds it.
    EXPECT_EQ(frameCache().find("a.png").get(), sprite->frame());

    sprite->setFrame(nullptr);
    director().purgeCachedData();
    EXPECT_EQ(Texture::liveCount(), 0);
    // The name outlives the purged texture, so the sheet's picture is read again. The points asked
    // below are the centres of its opaque and its clear pixel.
    sprite->setPicture("a.png");
    EXPECT_EQ(sprite->alphaAt({0.5, 0.5}), 255);
    EXPECT_EQ(sprite->alphaAt({1.5, 0.5}), 0);
}

TEST_F(SceneGraph, AReplacedScenesOwnPicturesGoWithItWhileMovedNodesAndSheetsKeepTheirs) {
    const auto write = [](const std::string& name) {
        Image{1, 1, {0xFF000000}}.savePng(test::tempFolder() / name);
        return (test::tempFolder() / name).string();
    };
    const std::string backdrop = write("backdrop.png"), panel = write("panel.png");
    write("s.png");
    test::writeContent("../temp/s.plist", R"(<sheet image="s.png"><frame name="a.png" rect="0 0 1 1"/></sheet>)");
    ASSERT_TRUE(frameCache().addSheet((test::tempFolder() / "s.plist").string()));
    scene.add<Sprite>(backdrop);
    scene.add<Sprite>("a.png");
    const Ref<Sprite> moving = scene.add<Sprite>(panel);
    const int live = Texture::liveCount();

    Scene& next = driver.emptyScene();
    moving->removeFromParent();
    next.addChild(moving);
    // Only the backdrop goes: the moved sprite holds the panel, and the sheet keeps its own
    // texture though no node shows it.
    EXPECT_EQ(Texture::liveCount(), live - 1);
    EXPECT_EQ(textureCache().load(panel).get(), moving->frame()->texture.get());
    EXPECT_EQ(frameCache().find("a.png")->texture->size(), Size(1, 1));
    // The two lookups above found what was there and loaded no second copy.
    EXPECT_EQ(Texture::liveCount(), live - 1);
}

TEST_F(SceneGraph, MissingOrDamagedPicturesAreOneLineEachAndDrawNothing) {
    test::writeContent("images/bad.png", "\x89PNG\r\n\x1a\nrubbish");
    scene.add<Sprite>("images/bad.png");
    scene.add<NineSlice>("none.png");
    scene.add<BitmapLabel>("1", "none.fnt");
    director().draw();
    // The match is exact, so a second line about any of the three pictures would fail it.
    EXPECT_THAT(test::takeLog(LogLevel::Missing),
                ElementsAre(HasSubstr("bad.png"), HasSubstr("none.png"), HasSubstr("none.fnt")));
}

}  // namespace
}  // namespace qiv
