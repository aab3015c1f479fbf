#include "tests/support/JourneyTest.h"
#include "tools/drive/Rounds.h"

namespace qiv {
namespace {

struct Lifetime : test::JourneyTest {};

// The first round may fill caches that live as long as the game; after it, every window and every login must give
// back all that it took.
TEST_F(Lifetime, WindowsAndLoginsGiveBackWhatTheyTake) {
    logIn();
    const auto round = [&] {
        openAndCloseEveryWindow(*game);
        logOutAndIn(*game);
        return liveCounts();
    };
    const LiveCounts first = round();
    round();
    const LiveCounts third = round();
    EXPECT_EQ(third.objects, first.objects);
    EXPECT_EQ(third.textures, first.textures);
}

}  // namespace
}  // namespace qiv
