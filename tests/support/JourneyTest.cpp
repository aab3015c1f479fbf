/*
 * Plays the game against a development server in the same process by finding nodes, tapping them
 * and letting frames pass. launch() creates the game that the other methods need, logIn() goes on
 * into the world, and goTo() builds on both to stop in a given scene or between two.
 * returnToPlay() makes one move at a time until isPlayable() agrees. Frames come in two kinds:
 * game->step() and the waits let the server answer, while game->Driver::step() advances the game
 * alone. TearDown() ends the game and turns what was logged as missing into failures.
 */
#include "tests/support/JourneyTest.h"

#include <fmt/ranges.h>

#include <thread>
#include <typeinfo>

#include "devserver/features/Scenes.h"
#include "engine/Input.h"
#include "model/actors/ScenePlayer.h"
#include "model/user/CUserManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/InstanceRequests.h"
#include "scene/CSceneManager.h"
#include "scene/login/CDialog_SelectServer.h"
#include "scene/map/ScrollBGLayer.h"
#include "ui/CDialogManager.h"
#include "ui/CPanel.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"
#include "windows/chat/CDialog_ChatChannel.h"

namespace qiv::test {
namespace {

constexpr int kTeamGate = 5;
constexpr float kLongestFight = 180;
/// Real milliseconds, one a frame; the loopback interface takes far less.
constexpr int kFramesToConnect = 2000;

}  // namespace

// The table is indexed by the value of the Spot, so it has to keep the order of the enum and gain
// a name with each new value.
std::string nameOf(Spot spot) {
    constexpr const char* kNames[] = {"LoggingIn", "Creation", "Town",       "TeamInstance",
                                      "Fight",     "Escort",   "SceneSwitch"};
    return kNames[static_cast<int>(spot)];
}

std::vector<std::string> overlapping(const std::vector<const Label*>& labels) {
    std::vector<std::string> pairs;
    for (auto one = labels.begin(); one != labels.end(); ++one) {
        if (!(*one)->isShown() || (*one)->text().empty()) continue;
        for (auto other = std::next(one); other != labels.end(); ++other) {
            if (!(*other)->isShown() || (*other)->text().empty()) continue;
            const Rect common = (*one)->worldBox().intersection((*other)->worldBox());
            // Boxes that only touch do not count: 0 to 10 and 10 to 20 share a width of 0.
            if (common.size.width > 0 && common.size.height > 0)
                pairs.push_back(fmt::format("{} / {}", (*one)->text(), (*other)->text()));
        }
    }
    return pairs;
}

void JourneyTest::launch(const std::string& account, const Start& start) {
    login_ = account;
    game.emplace(LaunchOptions{.account = account, .size = start.screen},
                 devserver::Options{.livelyBots = start.livelyBots});
    if (start.hasResourcePack) game->installResourcePack();
}

void JourneyTest::logIn(const std::string& account, const Start& start) {
    launch(account, start);
    game->enterWorld(start.heroId, account, start.daily);
}

devserver::Account& JourneyTest::account() {
    // Looked up on each call, since a new account has no character until one is created in the
    // game.
    devserver::Account* found = server().world().findByLogin(login_);
    if (!found) throw DriveError("the account has no character yet");
    return *found;
}

void JourneyTest::goTo(Spot spot) {
    if (spot == Spot::Creation) {
        launch("Hu");
        game->tap("OnClickEnterGameBtnCallBack");
        return game->waitForScene(SceneTypeId::CreateCharacter);
    }
    if (spot == Spot::LoggingIn) {
        launch();
        // The server takes the login only when it is next asked to.
        tapWithoutTheServer("OnClickEnterGameBtnCallBack");
        const auto sent = [] { return gameChannel() && !gameChannel()->isConnectUnderWay(); };
        // Sleeping a millisecond a frame gives the connection real time, at least two seconds in
        // all, before the attempt is given up.
        for (int frame = 0; frame < kFramesToConnect && !sent(); ++frame) {
            game->Driver::step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!sent()) throw DriveError("the game does not connect");
        // The frame after the connection sends the login.
        game->Driver::step();
        return;
    }
    logIn();
    switch (spot) {
        case Spot::TeamInstance:
            devserver::enterMap(account(), kTeamGate, {1000, 570});
            // Both are awaited, as the player's map number alone does not tell that the main scene
            // is up.
            if (!game->waitUntil(
                    [this] { return player().mapId == kTeamGate && game->scene() == SceneTypeId::Main; })) {
                throw DriveError("the team instance's map did not come");
            }
            return game->wait(0.1f);
        case Spot::Fight:
            CMessageHandlerCollection::CG_INSTANCE_FIGHT_Generator(gameChannel(), 1, 0, false, false);
            return game->waitForScene(SceneTypeId::Fight);
        case Spot::Escort:
            game->tap("mNGKeyBtn12");
            return game->waitForScene(SceneTypeId::Escort);
        case Spot::SceneSwitch: {
            // The tap, without the frames that a gesture is followed by.
            const Vec2 key = game->find("mNGKeyBtn12")->worldBox().center();
            input().touchBegan(key);
            game->step();
            input().touchEnded(key);
            // The scene is None while one scene gives way to the next, so the wait starts right at
            // the release; the frames after a full tap could run past that moment.
            if (!game->waitUntil([this] { return game->scene() == SceneTypeId::None; }, 1)) {
                throw DriveError("the way to the escort road is no switch of scenes");
            }
            return;
        }
        default:
            return;
    }
}

// Each round waits, then deals with one obstacle and looks again, because an answer can bring up
// the next box. The order counts: error boxes, alerts and text fields are dealt with before the
// scene below them is touched. After 40 rounds it returns without a word, so a caller has to ask
// isPlayable() whether it worked.
void JourneyTest::returnToPlay() {
    const CDialogManager& dialogs = CDialogManager::getInstance();
    for (int move = 0; move < 40; ++move) {
        game->wait(0.5f);
        if (dialogs.errorDialog()) {
            game->tap("onConfirm");
        } else if (dialogs.alertDialog()) {
            // Cancel wins where both buttons exist; confirm is for an alert that has no cancel.
            game->tap(game->find("mCancelBtn") ? "mCancelBtn" : "mConfirmBtn");
        } else if (input().textFocus()) {
            game->back();
        } else if (game->scene() == SceneTypeId::None) {
            (void)game->waitUntil([this] { return game->scene() != SceneTypeId::None; });
        } else if (game->scene() == SceneTypeId::Login) {
            if (!game->findAll<CDialog_SelectServer>().empty()) {
                game->tap("OnClickCloseBtn");
            } else if (game->find("OnClickLACancelBtnCallBack")) {
                game->tap("OnClickLACancelBtnCallBack");
            } else if (game->find("OnClickCancelBtnCallBack")) {
                game->tap("OnClickCancelBtnCallBack");
            } else {
                game->tap("OnClickEnterGameBtnCallBack");
                // A server that is shut is left for the first of the list.
                if (!game->waitUntil([this] { return game->scene() != SceneTypeId::Login; }, 2)) {
                    game->tap("OnClickEGServerBtnCallBack");
                    game->tapText("Willow Creek");
                }
            }
        } else if (game->scene() == SceneTypeId::CreateCharacter) {
            game->tap("CreateBtnClick");
            // The name that was offered may have been taken meanwhile.
            if (!game->waitUntil([this] { return game->scene() != SceneTypeId::CreateCharacter; }, 2)) {
                // The new name is submitted by the CreateBtnClick of the next round.
                game->tap("RandomBtnClick");
            }
        } else if (game->scene() == SceneTypeId::Fight) {
            if (game->waitUntil([this] { return game->find("mLeave") != nullptr; }, kLongestFight)) game->tap("mLeave");
        } else if (game->scene() == SceneTypeId::Escort && !game->findAll<CPanel>().empty()) {
            CPanelManager::getInstance().closeAll();
        } else if (game->scene() == SceneTypeId::Escort) {
            game->tap("OnClickLeaveBtnCallBack");
        } else if (isPlayable()) {
            // The check before this has tapped the ground, so the figure may still be walking on
            // return.
            return;
        } else if (!game->findAll<CDialog_ChatChannel>().empty()) {
            game->tap("OnClickLeaveBtnCallBack");
        } else {
            // isPlayable() has failed here with no chat window open, so whatever panel or window
            // is up gets closed.
            CPanelManager::getInstance().closeAll();
            CDialogManager::getInstance().closeDialog();
        }
    }
}

// Tests by doing: it lets the figure come to rest, rules out what could be in the way, then taps
// the ground and expects a walk. So it costs frames and moves the player. A failure names the
// first obstacle found and the texts on the screen.
testing::AssertionResult JourneyTest::isPlayable() {
    const CDialogManager& dialogs = CDialogManager::getInstance();
    const auto fails = [this](std::string_view why) {
        return testing::AssertionFailure() << why << " among " << testing::PrintToString(game->texts());
    };
    if (game->scene() != SceneTypeId::Main) return fails(fmt::format("scene {}", static_cast<int>(game->scene())));
    // Where the figure was going, a window may open.
    ScenePlayer* self = player().scenePlayer.get();
    // Coming to rest first also means that isMoving() after the tap below tells of that tap.
    if (self) (void)game->waitUntil([self] { return !self->isMoving(); }, 60);
    if (const auto open = dialogs.openDialogs(); !open.empty()) {
        std::vector<int> ids;
        for (const DialogTypeId type : open) ids.push_back(static_cast<int>(type));
        return fails(fmt::format("windows {}", fmt::join(ids, ", ")));
    }
    if (dialogs.alertDialog()) return fails("an alert");
    if (dialogs.errorDialog()) return fails("an error box");
    if (const auto shown = game->findAll<CPanel>(); !shown.empty()) {
        return fails(fmt::format("a panel ({})", typeid(*shown.front()).name()));
    }
    if (!game->findAll<CDialog_ChatChannel>().empty()) return fails("the chat window");
    if (input().textFocus()) return fails("an edit box");

    const auto maps = game->findAll<ScrollBGLayer>();
    if (!self || maps.size() != 1) return fails("no map with the figure");
    // A point that only the map would take, on the figure's line, and away from it and from the other figures.
    const auto isGround = [&](Vec2 point) {
        const auto nodes = game->shownNodes();
        // Figures are hit-tested in the map's coordinates, so the point is converted; 0 means that
        // no figure was hit.
        if (CUserManager::getInstance().hitTest(maps[0]->convertToNode(point)) != 0) return false;
        return std::ranges::none_of(nodes, [&](const Node* node) {
            return node != maps[0] && node->isTouchEnabled() && node->worldBox().contains(point);
        });
    };
    // The figure's own line first; a server may have put it outside the ground, under the heads-up display.
    const Vec2 feet = self->worldPosition();
    for (const float y : {feet.y, 150.f, 200.f, 250.f, 300.f}) {
        for (float x = 60; x < director().visibleSize().width - 60; x += 40) {
            const Vec2 point{x, y};
            // The target has to be at least 150 away to call for a clear walk: with the feet at x
            // = 500, the points 380 to 620 are passed over, while 340 and 660 are tried.
            if (std::abs(x - feet.x) < 150 || !isGround(point)) continue;
            game->tap(point);
            // Figures, doors and their names may take more room than their nodes.
            if (player().targetNpc != 0 || player().targetHotspot != 0) continue;
            if (self->isMoving()) return testing::AssertionSuccess();
            return fails("a tap on the ground does not walk");
        }
    }
    return fails("no ground is free to tap");
}

void JourneyTest::tapWithoutTheServer(std::string_view name) {
    const Node* node = game->find(name);
    if (!node) throw DriveError(fmt::format("nothing named {} is shown", name));
    const Vec2 point = node->worldBox().center();
    // Press and release fall in separate frames, so the game handles the one before it sees the
    // other.
    input().touchBegan(point);
    game->Driver::step();
    input().touchEnded(point);
    game->Driver::step();
}

testing::AssertionResult JourneyTest::shows(std::string_view key) {
    const std::string text = tr(key);
    if (game->comesToSee(text)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << text << "\" is not among " << testing::PrintToString(game->texts());
}

void JourneyTest::TearDown() {
    // The game goes first, so that what it logs on its way out is counted as well.
    game.reset();
    const auto missing = takeLog(LogLevel::Missing);
    // The set drops repeats: a text reported missing in fifty frames with the same line is one
    // failure.
    for (const std::string& line : std::set(missing.begin(), missing.end())) ADD_FAILURE() << line;
}

}  // namespace qiv::test
