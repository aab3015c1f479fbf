#include <random>

#include "engine/Director.h"
#include "engine/Input.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CErrorDialog.h"

namespace qiv::test {
namespace {

constexpr int kActions = 3000;
/// The last actions, which a failure lists so that it can be followed.
constexpr std::size_t kActionsShown = 12;

struct Hands {
    std::uint32_t seed;
    bool veteran = false;
    bool fromLogin = false;  ///< Starts at the login screen, and not in the world.
    bool wide = false;       ///< On a screen of 1280x720 rather than 1024x768.
    bool lively = false;     ///< Among bots that walk, chat and form teams.
};

std::string nameOf(const Hands& hands) {
    return fmt::format("{}{}{}{}{}", hands.veteran ? "Veteran" : "Newcomer", hands.fromLogin ? "FromLogin" : "",
                       hands.wide ? "Wide" : "", hands.lively ? "AmongBots" : "", hands.seed);
}

[[maybe_unused]] void PrintTo(const Hands& hands, std::ostream* out) {
    *out << nameOf(hands);
}

/// Random taps, drags, back keys and pauses, and now and then a cut connection. Any soft assertion fails the test, and
/// so do a window that its manager holds open off the screen, a doubled box, and a game that the player cannot then
/// bring back into the world.
class Monkey : public JourneyTest, public testing::WithParamInterface<Hands> {
protected:
    void play() {
        random_.seed(GetParam().seed);
        for (int action = 0; action < kActions; ++action) {
            act();
            const auto asserted = takeLog(LogLevel::Assertion);
            ASSERT_THAT(asserted, testing::IsEmpty()) << "after " << testing::PrintToString(lastActions());
            ASSERT_NO_FATAL_FAILURE(expectWindowsOnScreen());
        }
    }

    std::vector<std::string> lastActions() const {
        const auto from = done_.size() > kActionsShown ? done_.end() - kActionsShown : done_.begin();
        return {from, done_.end()};
    }

private:
    /// What the managers hold open is on the screen, and no box is doubled.
    void expectWindowsOnScreen() {
        if (game->scene() == SceneTypeId::None) return;
        const auto onScreen = [](const Node* node) {
            while (node && node != director().runningScene()) node = node->parent();
            return node != nullptr;
        };
        const CDialogManager& dialogs = CDialogManager::getInstance();
        const auto where = [this] { return testing::PrintToString(lastActions()); };
        ASSERT_LE(game->findAll<CErrorDialog>().size(), 1u) << where();
        ASSERT_LE(game->findAll<CAlertDialog>().size(), 1u) << where();
        ASSERT_TRUE(!dialogs.errorDialog() || onScreen(dialogs.errorDialog())) << where();
        ASSERT_TRUE(!dialogs.alertDialog() || onScreen(dialogs.alertDialog())) << where();
        for (const DialogTypeId type : dialogs.openDialogs()) {
            ASSERT_TRUE(onScreen(dialogs.getDialog(type))) << static_cast<int>(type) << " after " << where();
        }
    }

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
        if (dice < 95) {
            done_.emplace_back("cut");
            server().dropConnections();
            return game->step();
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
    const Start start{.screen = hands.wide ? Size{1280, 720} : Size{1024, 768}, .livelyBots = hands.lively};
    hands.fromLogin ? launch(account, start) : logIn(account, start);
    ASSERT_NO_FATAL_FAILURE(play());
    returnToPlay();
    EXPECT_TRUE(isPlayable()) << "after " << testing::PrintToString(lastActions());
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey,
                         testing::Values(Hands{1, true}, Hands{2, true, false, true, true},
                                         Hands{3, true, false, false, true}, Hands{4},
                                         Hands{5, false, false, true, true}, Hands{6, false, false, false, true},
                                         Hands{7, false, true}, Hands{8, false, true, true, true}),
                         [](const testing::TestParamInfo<Hands>& hands) { return nameOf(hands.param); });

}  // namespace
}  // namespace qiv::test
