/*
 * Tests notifications, timers, saved settings and XML loading without any scene. A Scope owns the
 * observers and timers made through it; post calls observers before it returns, while timers move
 * only when runFrames advances the shared scheduler. Settings are checked across a simulated
 * restart.
 */
#include <gmock/gmock.h>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Scheduler.h"
#include "engine/Scope.h"
#include "engine/Settings.h"
#include "engine/Xml.h"
#include "tests/support/TestRun.h"

namespace qiv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void runFrames(int count) {
    while (count-- > 0) scheduler().update(kFrameSeconds);
}

TEST(Notifications, ObserversMayComeAndGoDuringAPost) {
    std::string heard;
    Scope first, late;
    auto second = std::make_unique<Scope>();
    first.observe("N", [&](const Payload& payload) {
        heard += fmt::format("first{} ", payload.isInteger());
        first.stopObserving("N");
        second.reset();
        late.observe("N", [&] { heard += "late "; });
    });
    first.observe("N", [&] { heard += "twice "; });
    second->observe("N", [&] { heard += "second "; });

    // The first observer stops both of its scope's observers and destroys the second scope, so
    // neither "twice" nor "second" is heard. The one added meanwhile waits for the next post.
    post("N", 0);
    EXPECT_EQ(heard, "firsttrue ");
    post("N");
    EXPECT_EQ(heard, "firsttrue late ");
}

TEST(Timers, CarryTheirRemainderAndAreReplacedByKey) {
    Scope scope;
    int replaced = 0, ticks = 0;
    scope.schedule("tick", 0.01f, [&] { ++replaced; });
    scope.schedule("tick", 0.025f, [&] { ++ticks; });
    runFrames(60);
    EXPECT_EQ(replaced, 0);
    // 60 frames make one second, which holds 40 ticks of 0.025 only if each tick's surplus counts
    // towards the next.
    EXPECT_EQ(ticks, 40);
}

TEST(Timers, MayEndAndStartTimersWhileTheyRun) {
    Scope scope;
    std::string calls;
    scope.scheduleOnce("a", 1, [&] {
        calls += "a";
        // Both timers fall due in the same frame, and a, started first, ends b before its turn.
        scope.unschedule("b");
        scope.scheduleOnce("a", 0, [&] { calls += "c"; });
    });
    scope.schedule("b", 1, [&] { calls += "b"; });
    runFrames(60);
    EXPECT_EQ(calls, "a");
    runFrames(120);
    EXPECT_EQ(calls, "ac");
    EXPECT_FALSE(scope.isScheduled("a"));
}

TEST(Timers, ThoseAddedByACallbackWaitForTheNextFrameAndEndedOnesDieAfterIt) {
    Scope scope;
    int ticks = 0;
    std::string calls;
    // A capture that schedules when it dies, as a node released with its timer may.
    auto schedulesWhenDying = std::shared_ptr<int>(new int(0), [&](int* value) {
        delete value;
        scope.scheduleOnce("after", 0, [&] { calls += "after "; });
    });
    scope.scheduleOnce("grow", 0, [&, tag = std::string(64, 'g'), keep = std::move(schedulesWhenDying)] {
        // Enough to move every timer, while this one still runs.
        for (int i = 0; i < 100; ++i) scope.schedule(fmt::format("t{}", i), 0, [&] { ++ticks; });
        // Reads a capture after the growth, so a callback that had been moved or freed while
        // running would show.
        calls += tag.substr(0, 4) + " ";
    });
    scope.schedule("steady", 0, [&] { calls += "steady "; });
    runFrames(1);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(calls, "gggg steady ");
    runFrames(1);
    EXPECT_EQ(ticks, 100);
    // The ended timer's capture died after the first frame, and the timer it scheduled then runs
    // in the second, behind the older steady one.
    EXPECT_EQ(calls, "gggg steady steady after ");
    EXPECT_FALSE(scope.isScheduled("grow"));
}

TEST(UserDefaults, SurviveARestartAndADamagedFileGivesTheDefaults) {
    userDefaults().setString("name", "<云&>");
    userDefaults().setFloat("volume", 0.25f);
    userDefaults().setBool("hide", true);
    // The values must now come from the file, markup characters included.
    test::restartProcess();
    EXPECT_EQ(userDefaults().getString("name"), "<云&>");
    EXPECT_EQ(userDefaults().getFloat("volume", 1), 0.25f);
    EXPECT_TRUE(userDefaults().getBool("hide"));

    writeFileAtomically(files().writablePath() / "settings.plist", "<plist><dict><key>volume</key><str");
    test::restartProcess();
    EXPECT_EQ(userDefaults().getFloat("volume", 1), 1);
}

TEST(Xml, ADamagedFileIsOneLineThatNamesThePlace) {
    test::writeContent("bad.xml", "<a>\n<b>\n</a>");
    EXPECT_FALSE(loadXml("bad.xml"));
    EXPECT_THAT(test::takeLog(LogLevel::Missing), ElementsAre(HasSubstr("bad.xml:3")));
}

}  // namespace
}  // namespace qiv
