/*
 * Runs a second game as a child beside the journey's own, on the same server, and drives it with
 * lines of commands. What the commands print comes back from run() as a list, while a failed or
 * overlong run ends in a DriveError that carries the log.
 */
#include "scene/SceneTypeId.h"
#include "tests/support/JourneyTest.h"

namespace qiv {
namespace {

using SecondPlayerJourney = test::JourneyTest;

TEST_F(SecondPlayerJourney, PlaysAgainstTheJourneysServerAndEndsWithTheLogOfAFailedCommand) {
    logIn("anna");
    auto peer = secondPlayer("bob");
    peer.run("login 2 Bob");
    const devserver::Account* bob = server().world().findByLogin("bob");
    ASSERT_TRUE(bob);
    EXPECT_EQ(bob->name, "Bob");
    EXPECT_TRUE(bob->isOnline());
    const auto screen = peer.screen();
    EXPECT_EQ(screen.scene, static_cast<int>(SceneTypeId::Main));
    EXPECT_EQ(peer.run("echo one\necho two"), (std::vector<std::string>{"one", "two"}));

    try {
        peer.run("tap NoSuchKey");
        ADD_FAILURE() << "a failed command went unnoticed";
    } catch (const DriveError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("nothing named NoSuchKey is shown"));
    }
    // One failure ends the peer for good, so a further command throws as well.
    EXPECT_THROW(peer.run("dump"), DriveError);
    // The child has gone with its connection.
    EXPECT_TRUE(game->waitUntil([&] { return !server().world().findByLogin("bob")->isOnline(); }, 5));
}

TEST_F(SecondPlayerJourney, OneThatTakesTooLongIsKilled) {
    launch("anna");
    auto peer = secondPlayer("cora");
    try {
        // The wait asks for far more than the three seconds allowed, so the limit is what ends the
        // run.
        peer.run("wait 600", std::chrono::seconds(3));
        ADD_FAILURE() << "the commands did not take too long";
    } catch (const DriveError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("took longer than 3 seconds (status -1)"));
    }
}

}  // namespace
}  // namespace qiv
