/*
 * Runs spell effects, bitmap animations and the sprite widgets on a small effect of two frames
 * that the fixture writes into the running test's own content folder. Each test puts nodes into
 * the fixture's empty scene, moves time on through the driver and reads positions, frames and
 * labels back. The garbling test overwrites those same files many times and ends by playing the
 * intact ones again. A soft assertion still in the log fails the test as it ends, so a test that
 * provokes one must take it out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/Windows.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "tests/support/TestRun.h"
#include "tools/drive/Driver.h"
#include "ui/animation/AnimatePacker.h"
#include "ui/animation/BitmapAnimation.h"
#include "ui/animation/SceneSpell.h"
#include "ui/widgets/ChoiceBox.h"
#include "ui/widgets/Progress.h"
#include "ui/widgets/TouchableSprite.h"

namespace qiv {
namespace {

// The lines hold the size, the anchor point counted from the top left, the number of frames and
// one offset for each frame. The anchor becomes 50/100 = 0.5 across and 1 - 110/120 = 0.0833 up.
constexpr const char* kOffsets = "100,120\n50,110\n2\n3,4\n5,6\n";
// The sheet holds no none.jpg, so this also plays a description that names a frame which cannot be
// found.
constexpr const char* kDescription =
    "<a><plist>glow.plist</plist><animation><name>glow</name><delay>0.5</delay><flipX>TRUE</flipX>"
    "<spriteFrame>a.jpg</spriteFrame><spriteFrame>none.jpg</spriteFrame><spriteFrame>b.jpg</spriteFrame></animation></"
    "a>";

/// An effect of two frames, each one pixel wide and two high, of which only the upper is opaque.
struct Sprites : testing::Test {
    // The order matters: writeContent creates images/spell in the first search path, savePng then
    // writes into that folder, and addSheet comes last because it needs both the sheet and its
    // picture.
    Sprites() {
        test::writeContent("images/spell/glow.pos", kOffsets);
        test::writeContent("images/spell/glow.xml", kDescription);
        test::writeContent(
            "images/spell/glow.plist",
            R"(<sheet image="glow.png"><frame name="b.jpg" rect="0 0 1 2"/><frame name="a.jpg" rect="1 0 1 2"/></sheet>)");
        Image{2, 2, {~0u, ~0u, 0, 0}}.savePng(files().searchPaths().front() / "images/spell/glow.png");
        frameCache().addSheet("images/spell/glow.plist");
    }

    Driver driver;
    // Must stay below `driver`, since members are initialised in the order of their declaration
    // and this one calls it.
    Scene& scene = driver.emptyScene();
};

TEST_F(Sprites, ASpellPlacesItsFramesByNameOrderAndLeavesAtItsEnd) {
    const auto spell = SceneSpell::create();
    scene.addChild(spell);
    spell->playAnimation("glow", true, 'b', false);
    EXPECT_EQ(spell->anchor().x, 0.5f);
    EXPECT_NEAR(spell->anchor().y, 0.0833, 0.0001);
    EXPECT_EQ(spell->body().position(), Vec2(3, 116));
    EXPECT_TRUE(spell->body().isAdditive());
    driver.wait(0.6f);
    EXPECT_EQ(spell->body().position(), Vec2(5, 114));
    spell->setMirrored(true);
    EXPECT_EQ(spell->body().position(), Vec2(94, 114));
    driver.wait(0.4f);
    EXPECT_EQ(spell->parent(), nullptr);
}

TEST_F(Sprites, WithoutOffsetsTheAnchorStaysAndAShortFileKeepsWhatItHas) {
    SceneSpell* spell = scene.add<SceneSpell>();
    spell->playAnimation("absent", false, 'f', true);
    EXPECT_EQ(spell->anchor(), anchor::bottom);

    // The file promises three offsets and holds two: loading reports failure but keeps the two it
    // has read.
    test::writeContent("short.pos", "1,1\n0,0\n3\n3,4\n5,6");
    PositionFile file;
    EXPECT_FALSE(file.loadFile("short.pos"));
    EXPECT_EQ(file.offsets.size(), 2u);

    // A blank frame line counts towards the number but gives no offset.
    test::writeContent("blank.pos", "  100,120\r\n50,110\r\n2\r\n\r\n5,6\r\n");
    EXPECT_TRUE(file.loadFile("blank.pos"));
    EXPECT_EQ(file.size, Size(100, 120));
    EXPECT_EQ(file.offsets, std::vector{Vec2(5, 6)});
}

TEST_F(Sprites, AnAnimationPlayedOnceCallsBackAndStaysOnItsLastFrame) {
    auto* sprite = scene.add<BitmapAnimation>();
    int calls = 0;
    sprite->setCallback([&](Node&) { ++calls; });
    sprite->playAnimation("images/spell/glow.xml", "glow", false, false);
    driver.wait(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sprite->frame()->name, "b.jpg");

    // The sequence sets the flip itself, so the one set by hand does not outlast its first step.
    AnimatePacker& packer = AnimatePacker::getInstance();
    sprite->setFlipX(true);
    sprite->runAction(packer.getSequence("glow"));
    driver.step();
    EXPECT_FALSE(sprite->isFlippedX());
    packer.freeAnimations("images/spell/glow.xml");
    EXPECT_FALSE(packer.getSequence("glow"));
}

TEST_F(Sprites, GarbledFilesNeverCrashOrHang) {
    const auto garble = [](std::string text) {
        // The position may equal the text's length, where replace appends; one more would throw. A
        // length that runs past the end is cut off by replace. The random numbers are seeded with
        // 1 before each test, so a failing round can be repeated.
        for (int left = randomInt(1, 4); left > 0; --left) {
            const char* const scraps[] = {"", "-", "9999999999", "e99", "nan", ",", "\n", "\r", "<", "<animation/>"};
            text.replace(randomInt(0, text.size()), randomInt(0, 4), scraps[randomInt(0, std::size(scraps) - 1)]);
        }
        return text;
    };
    auto* spell = scene.add<SceneSpell>();
    for (int round = 0; round < 200; ++round) {
        test::writeContent("images/spell/glow.pos", garble(kOffsets));
        test::writeContent("images/spell/glow.xml", round % 2 ? garble(kDescription) : kDescription);
        spell->playAnimation("glow", false, 'f', true);
        driver.step();
        // Numbers out of range are not taken, so the effect stays where it can be drawn.
        const Vec2 at = spell->body().position();
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << round;
        ASSERT_TRUE(std::isfinite(spell->anchor().x) && std::isfinite(spell->anchor().y)) << round;
    }
    // The last round, 199, is an odd one, so this also holds after a garbled description.
    EXPECT_TRUE(spell->hasActions());

    // Nothing of the damaged files stays behind: the sound ones play as they did before.
    test::writeContent("images/spell/glow.pos", kOffsets);
    test::writeContent("images/spell/glow.xml", kDescription);
    const auto fresh = SceneSpell::create();
    scene.addChild(fresh);
    fresh->playAnimation("glow", true, 'b', false);
    EXPECT_NEAR(fresh->anchor().y, 0.0833, 0.0001);
    EXPECT_EQ(fresh->body().position(), Vec2(3, 116));
}

// Touches count y from the bottom while the picture's rows run from the top, so y = 1.5 meets the
// opaque pixel and y = 0.5 the clear one. Row 2 lies outside a picture two pixels high and counts
// as clear.
TEST_F(Sprites, AMaskTestsThePixelUnderTheTouch) {
    const auto mask = CMaskSprite::createWithSpriteFrameName("a.jpg");
    mask->setAnchor(anchor::bottomLeft);
    EXPECT_TRUE(mask->onTouchBegan({{0.5, 1.5}}));
    EXPECT_FALSE(mask->onTouchBegan({{0.5, 0.5}}));
    EXPECT_FALSE(mask->hasAlpha(0, 2));
    EXPECT_FALSE(CMaskSprite::createWithSpriteFrameName("absent"));
    EXPECT_EQ(test::takeLog(LogLevel::Assertion).size(), 1u);
}

// The first width shows a starting maximum of 100: 200 * 1 / 100 = 2. With 250 of 100 the fill
// stops at the bar's 200, while the label still tells the real value.
TEST_F(Sprites, ABarFillsByItsShareAndNeverBeyond) {
    const auto bar = Progress::createWithSpriteFrameName("a.jpg", "b.jpg", true);
    bar->setContentSize({200, 10});
    EXPECT_FALSE(bar->fill().isVisible());
    bar->setValue(1);
    EXPECT_EQ(bar->fill().width(), 2);
    // A maximum of 0 empties the bar rather than keeping the last one.
    bar->setMaxValue(0);
    EXPECT_FALSE(bar->fill().isVisible());
    EXPECT_EQ(bar->fill().width(), 0);
    EXPECT_EQ(bar->label()->text(), "1/0");
    bar->setMaxValue(100);
    bar->setValue(250);
    EXPECT_EQ(bar->fill().width(), 200);
    EXPECT_EQ(bar->label()->text(), "250/100");
    EXPECT_FALSE(bar->onTouchBegan({{5, 5}}));
}

TEST_F(Sprites, ABarShowsItsTooltipUnlessItIsHidden) {
    installWindows();
    auto* bar = scene.add<Node>()->add<Progress>("a.jpg", "", false);
    bar->setContentSize({200, 10});
    bar->setTooltip("Energy returns with time");
    bar->parent()->setVisible(false);
    driver.tap(*bar);
    EXPECT_FALSE(driver.sees("Energy"));
    bar->parent()->setVisible(true);
    driver.tap(*bar);
    EXPECT_TRUE(driver.sees("Energy"));
}

// The second tap falls beside the box and must not count. The box calls its callback but leaves
// its own state unchecked.
TEST_F(Sprites, ACheckBoxLeavesTheTickToItsOwner) {
    auto* box = scene.add<ChoiceBox>("a.jpg", "b.jpg", "Music");
    int taps = 0;
    box->TouchCallbackFun([&] { ++taps; });
    driver.tap(*box);
    driver.tap(Vec2(500, 500));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(box->getChecked());
}

}  // namespace
}  // namespace qiv
