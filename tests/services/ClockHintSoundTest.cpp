/*
 * Checks the clock, the text hints and the sounds against a clock that moves only when a test
 * moves it. Running frames lets timers fire, while advancing the stepped clock alone imitates a
 * pause in which no frame ran. The managers are shared instances, so a test sets the time, scene,
 * table or settings it depends on before it asks for results.
 */
#include <gtest/gtest.h>

#include "configs/ConfigCenter.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Settings.h"
#include "services/SoundManager.h"
#include "services/TextHintManager.h"
#include "services/TimeManager.h"
#include "tests/support/TestRun.h"
#include "util/I18N.h"

namespace qiv {
namespace {

using Texts = std::vector<std::string>;

// Rounds to the nearest number of frames, since a quotient that falls slightly short of a whole
// number would otherwise lose a frame.
void runFor(float seconds) {
    for (long frame = std::lround(seconds / kFrameSeconds); frame > 0; --frame) director().step();
}

TEST(TimeManager, FollowsTheDeviceClockUntilCleared) {
    TimeManager& clock = TimeManager::sharedManager();
    clock.setGameTime(1000);
    // No frame runs during the jump. A clock that merely counted its own ticks would stand near
    // 1001 afterwards, not near 1600.
    advanceSteppedClock(600);  // As after ten minutes in the background.
    runFor(1.1f);
    const Seconds now = clock.getGameTime();
    EXPECT_NEAR(static_cast<double>(now), 1600, 1);
    EXPECT_EQ(clock.getTimeLeft(now + 5), 5);
    EXPECT_EQ(clock.getTimeLeft(now - 5), 0);
    EXPECT_EQ(clock.getTimePast(now - 5), 5);
    EXPECT_EQ(clock.getTimePast(now + 5), 0);
    // Zero stands for no time at all; taken as a moment it would give about 1600.
    EXPECT_EQ(clock.getTimePast(0), 0);

    clock.clear();
    advanceSteppedClock(10);
    runFor(2);
    // After clear() neither the jump nor the frames move the game time, which keeps its last
    // value.
    EXPECT_EQ(clock.getGameTime(), now);
}

TEST(TimeManager, WritesDurations) {
    I18N::preInit();
    // At most three units are written, so from a whole day on the seconds are dropped: 86400 gives
    // "1d0h0m".
    for (const auto& [seconds, text] : {std::pair{59, "59s"}, {60, "1m0s"}, {3661, "1h1m1s"}, {86400, "1d0h0m"}}) {
        EXPECT_EQ(TimeManager::getTimeLeftStr(seconds), text);
    }
    // Less than a minute counts as one, while longer spans are rounded down: 3599 seconds are 59
    // minutes, not an hour.
    for (const auto& [seconds, text] :
         {std::pair{30, "1m ago"}, {3599, "59m ago"}, {3600, "1h ago"}, {86400, "1d ago"}}) {
        EXPECT_EQ(TimeManager::getTimePastStr(seconds), text);
    }
}

TEST(TimeManager, KnowsTheLocalCalendar) {
    I18N::preInit();
    const Seconds midnight = TimeManager::getTimeValue("2013-5-7");
    // Nine hours and three minutes after midnight. The plain style writes the parts without
    // leading zeros, as 9:3:0.
    const Seconds morning = midnight + 9 * kSecondsPerHour + 3 * kSecondsPerMinute;
    EXPECT_EQ(TimeManager::toDate(morning, DateStyle::DateTime), "2013-5-7 9:3:0");
    // The day's word is a no-break space, so that the time of day stands apart from the date.
    EXPECT_EQ(TimeManager::toDate(morning, DateStyle::DateInWords), "2013/5/7\u00a0");
    EXPECT_EQ(TimeManager::toDate(morning, DateStyle::DateTimeInWords), "2013/5/7\u00a09h3m0s");
    // A date without its day cannot be read and gives 0, the value for no time. For the same
    // reason 0 is not on the same day as itself below.
    EXPECT_EQ(TimeManager::getTimeValue("2013-5"), 0);

    EXPECT_TRUE(TimeManager::isSameDay(midnight, morning));
    EXPECT_FALSE(TimeManager::isSameDay(midnight - 1, morning));
    EXPECT_FALSE(TimeManager::isSameDay(0, 0));
    // 2000 and 1900 differ by the century rule: a year divisible by 100 has a 29th of February
    // only if 400 divides it too.
    for (const auto& [date, days] : {std::pair{"2000-2-9", 29}, {"1900-2-9", 28}, {"2012-2-9", 29}, {"2013-4-9", 30}}) {
        EXPECT_EQ(TimeManager::getCurrentMonthDayNum(TimeManager::getTimeValue(date)), days) << date;
    }
}

// Lists the texts in the order of the scene's children. The cast is to a reference, so a child
// that is no label ends the test with an exception.
Texts hintsOnScreen() {
    Texts texts;
    for (const auto& child : director().runningScene()->children())
        texts.push_back(dynamic_cast<Label&>(*child).text());
    return texts;
}

TEST(TextHintManager, ShowsABurstOneAfterAnother) {
    director().replaceScene(make<Scene>());
    TextHintManager& hints = TextHintManager::sharedManager();
    // Hints come half a second apart and last about a second: "one" shows from 0.5 and is gone by
    // 1.6, when "two" and "three" are up.
    for (const char* text : {"one", "two", "three", "dropped"}) hints.pushText(text);

    runFor(0.6f);
    EXPECT_EQ(hintsOnScreen(), Texts{"one"});
    runFor(0.5f);
    EXPECT_EQ(hintsOnScreen(), (Texts{"one", "two"}));
    EXPECT_EQ(director().runningScene()->firstChild()->position(), director().visibleCenter());
    runFor(0.5f);
    // Empties the queue but leaves the hints already on the screen. The fourth was still waiting,
    // so it never appears.
    hints.clear();
    EXPECT_EQ(hintsOnScreen(), (Texts{"two", "three"}));
    runFor(1);
    EXPECT_EQ(hintsOnScreen(), Texts{});
}

TEST(TextHintManager, ALongHintWrapsInItsOwnSizeWithinTheWindowsItPasses) {
    director().replaceScene(make<Scene>());
    const std::string text = "An account name may hold only plain letters, digits and signs.";
    TextHintManager::sharedManager().pushText(text);
    runFor(0.6f);
    const auto& hint = dynamic_cast<const Label&>(*director().runningScene()->firstChild());
    EXPECT_LE(hint.width(), 600);
    // One and a half times the height of the unwrapped text proves a second line, and measuring in
    // the hint's own font shows that it was not shrunk to fit.
    EXPECT_GT(hint.height(), Label::measure(text, hint.font()).height * 1.5f);
}

TEST(SoundManager, PlaysWhatTheTableNames) {
    // Two rows share the id 12, and the first one, stamp, is played. A row may also have no file,
    // or go by a skill's name in place of an id.
    ConfigCenter::sharedConfigCenter().sound.loadText("header\n12,,,stamp\n12,,,again\n13,,,\n,,fire,skill_fire");
    Texts played;
    // Has to be kept for as long as the effects are to be noted. It is declared after the list it
    // writes to, so it ends first.
    const Subscription watching = audio().watchEffects([&](std::string_view file) { played.emplace_back(file); });

    SoundManager& sound = SoundManager::sharedManager();
    sound.playEffect(Sound::CheckIn);
    sound.playEffect(Sound::LevelUp);
    EXPECT_TRUE(sound.playSkillEffect("fire"));
    EXPECT_FALSE(sound.playSkillEffect("frost"));
    EXPECT_EQ(played, (Texts{"sound/stamp.mp3", "sound/skill_fire.mp3"}));
}

TEST(SoundManager, StartsATuneOnlyWhenItChanges) {
    SoundManager& sound = SoundManager::sharedManager();
    sound.playNormalMusic();
    EXPECT_EQ(audio().currentMusic(), "sound/bg.mp3");
    audio().stopMusic();  // So that a restart would show.
    sound.playNormalMusic();
    // The manager goes by the tune it last asked for, not by what is audible, so the silence stays
    // until another tune is wanted.
    EXPECT_EQ(audio().currentMusic(), "");
    sound.playFightMusic();
    EXPECT_EQ(audio().currentMusic(), "sound/fight.mp3");
}

TEST(SoundManager, RemembersOnlyWhetherItIsMuted) {
    // Stored volumes count only as muted or not: 0.05 reads as 0, and 0.8 as the fixed effect
    // volume 0.5. Music that is not muted has the fixed volume 0.3.
    userDefaults().setFloat("MUSIC_VOLUME", 0.05f);
    userDefaults().setFloat("EFFECT_VOLUME", 0.8f);
    EXPECT_EQ(SoundManager::sharedManager().getMusicVolume(), 0);
    EXPECT_EQ(SoundManager::sharedManager().getEffectVolume(), 0.5f);

    SoundManager::sharedManager().setMusicMute(false);
    SoundManager::sharedManager().setEffectMute(true);
    // Makes the manager start over from the stored settings, so the values below are those that
    // were saved.
    test::restartProcess();
    EXPECT_EQ(SoundManager::sharedManager().getMusicVolume(), 0.3f);
    EXPECT_TRUE(SoundManager::sharedManager().isEffectMute());
}

}  // namespace
}  // namespace qiv
