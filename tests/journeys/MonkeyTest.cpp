#include <random>

#include "engine/Director.h"
#include "engine/Input.h"
#include "tests/support/JourneyTest.h"

namespace qiv::test {
namespace {

constexpr int kActions = 3000;
/// The last actions, which a failure lists so that it can be followed.
constexpr std::size_t kActionsShown = 12;

struct Hands {
    std::uint32_t seed;
    bool veteran = false;
    bool fromLogin = false;  ///< Starts at the login screen, and not in the world.
};

std::string nameOf(const Hands& hands) {
    return fmt::format("{}{}{}", hands.veteran ? "Veteran" : "Newcomer", hands.fromLogin ? "FromLogin" : "",
                       hands.seed);
}

[[maybe_unused]] void PrintTo(const Hands& hands, std::ostream* out) {
    *out << nameOf(hands);
}

/// Random taps, drags, back keys and pauses. Any soft assertion fails the test, and so does a game that the player
/// cannot then bring back into the world.
class Monkey : public JourneyTest, public testing::WithParamInterface<Hands> {
protected:
    void play() {
        random_.seed(GetParam().seed);
        for (int action = 0; action < kActions; ++action) {
            act();
            const auto asserted = takeLog(LogLevel::Assertion);
            ASSERT_THAT(asserted, testing::IsEmpty()) << "after " << testing::PrintToString(lastActions());
        }
    }

    std::vector<std::string> lastActions() const {
        const auto from = done_.size() > kActionsShown ? done_.end() - kActionsShown : done_.begin();
        return {from, done_.end()};
    }

private:
    void act() {
        const Rect screen{{}, director().visibleSize()};
        const int dice = below(100);
        if (dice < 50) {
            std::vector<Rect> targets;
            for (const Node* node : game->shownNodes()) {
                const Rect box = node->worldBox().intersection(screen);
                if (node->isTouchEnabled() && !box.size.empty()) targets.push_back(box);
            }
            if (!targets.empty()) return tap(pointIn(targets[below(static_cast<int>(targets.size()))]));
        }
        if (dice < 70) return tap(pointIn(screen));
        if (dice < 85) {
            const Vec2 from = pointIn(screen), to = pointIn(screen);
            done_.push_back(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
            return game->drag(from, to);
        }
        if (dice < 93) {
            done_.emplace_back("back");
            return game->back();
        }
        const float seconds = 0.5f + static_cast<float>(below(8)) / 2;
        done_.push_back(fmt::format("wait {}", seconds));
        game->wait(seconds);
    }

    void tap(Vec2 point) {
        done_.push_back(fmt::format("tap {} {}", point.x, point.y));
        game->tap(point);
    }

    Vec2 pointIn(const Rect& box) {
        const auto along = [this](float from, float length) {
            return std::floor(from + std::uniform_real_distribution<float>(0, std::max(length - 1, 0.f))(random_));
        };
        return {along(box.origin.x, box.size.width), along(box.origin.y, box.size.height)};
    }

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

    std::mt19937 random_;
    std::vector<std::string> done_;
};

TEST_P(Monkey, LeavesNoFaultAndAWayBackIntoTheWorld) {
    const Hands hands = GetParam();
    const std::string account = hands.veteran ? "veteran" : "Ma";
    hands.fromLogin ? launch(account) : logIn(account);
    ASSERT_NO_FATAL_FAILURE(play());
    returnToPlay();
    EXPECT_TRUE(isPlayable()) << "after " << testing::PrintToString(lastActions());
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey,
                         testing::Values(Hands{1, true}, Hands{2, true}, Hands{3, true}, Hands{4}, Hands{5}, Hands{6},
                                         Hands{7, false, true}),
                         [](const testing::TestParamInfo<Hands>& hands) { return nameOf(hands.param); });

}  // namespace
}  // namespace qiv::test
