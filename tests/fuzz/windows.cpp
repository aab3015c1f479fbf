// Every window of the game, each opened in the town of the veteran's game against the development server of the
// process while replies reach their handlers: as a server sends them, garbled, cut short, with huge counts and
// indexes, and among the server's own answers, which come late. Then the window is opened again on the model that they
// left. The frames are drawn through the real renderer.
//
// The game stays logged in from one input to the next, since a login takes many times as long as an input: each input
// closes what the last one left open, and only a game that has left the town or lost its connection logs in again.
// The model goes on from what the inputs before made of it, as a player's goes on from one reply to the next; a
// finding that needs an earlier input shows as one that its own input does not repeat.
#include <fmt/core.h>

#include <functional>
#include <limits>
#include <optional>

#include "engine/Director.h"
#include "engine/Input.h"
#include "network/GameServerChannel.h"
#include "protocol/Message.h"
#include "scene/CSceneManager.h"
#include "services/TextHintManager.h"
#include "tests/fuzz/support/Fuzzing.h"
#include "tests/fuzz/support/WindowOperations.h"
#include "tests/support/HostileReplies.h"
#include "tools/drive/GameDriver.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"

namespace qiv {
namespace {

using fuzz::WindowOperation;

/// Drawing costs by the pixel; the design size stays 768 high whatever the screen.
constexpr Size kScreen{800, 480};
/// So that an input stays fast, whatever its length.
constexpr int kMostOperations = 300;
constexpr int kMostDrawnFrames = 6;
constexpr int kMostFramesAtOnce = 8;

/// What the pokes write, besides the byte itself: the limits of each width, which make counts huge or negative and
/// indexes point past any list.
constexpr std::pair<std::int64_t, std::size_t> kPokedValues[] = {
    {-1, 4},
    {std::numeric_limits<std::int32_t>::min(), 4},
    {std::numeric_limits<std::int32_t>::max(), 4},
    {std::numeric_limits<std::int16_t>::min(), 2},
    {std::numeric_limits<std::uint16_t>::max(), 2},
    {std::numeric_limits<std::int64_t>::min(), 8},
    {std::numeric_limits<std::int64_t>::max(), 8},
    {0x100, 4},
};

void closeEverything() {
    CDialogManager::getInstance().closeAll();
    CPanelManager::getInstance().closeAll();
    CSceneManager::getInstance().removeChatChannel();
    input().setTextFocus(nullptr);
    TextHintManager::sharedManager().clear();
}

GameDriver& startGame() {
    static GameDriver* const game = [] {
        fuzz::startEngine();
        auto* driver = new GameDriver(LaunchOptions{.account = "veteran", .size = kScreen});
        driver->installResourcePack();
        driver->enterWorld();
        return driver;
    }();
    return *game;
}

/// Logs in again only when the game is no longer in the town with its connection.
void returnToTown(GameDriver& game) {
    const GameServerChannel* channel = gameChannel();
    const bool connected = channel && channel->getState() == GameServerChannel::kChannelConnected;
    if (connected && game.scene() == SceneTypeId::Main && !CDialogManager::getInstance().errorDialog()) return;
    closeEverything();
    if (game.scene() != SceneTypeId::Login) {
        CSceneManager::getInstance().logOut();
        game.waitForScene(SceneTypeId::Login);
    }
    game.enterWorld();
}

void put(WireBytes& message, std::size_t offset, std::int64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width && offset + i < message.size(); ++i) {
        message[offset + i] = static_cast<std::uint8_t>(value >> 8 * i);
    }
}

/// Carries out the operations of an input, one after the other.
class Operations {
public:
    Operations(GameDriver& game, fuzz::FuzzInput& input) : game_(game), input_(input) {}

    void run() {
        for (int done = 0; done < kMostOperations && !input_.restBytes().empty(); ++done) {
            perform(static_cast<WindowOperation>(input_.choose(static_cast<std::size_t>(WindowOperation::Count))));
        }
    }

    /// A frame, drawn while the input has drawn fewer than its share.
    void frame() { director().step(/*drawing=*/drawn_++ < kMostDrawnFrames); }
    /// The server answers what it has been asked, and the next frame hands the answers on.
    void answer() {
        game_.step();
        frame();
    }

private:
    void perform(WindowOperation operation) {
        switch (operation) {
            case WindowOperation::Reply:
                return send(reply());
            case WindowOperation::Hostile: {
                const HandlerRegistration& row = handler();
                return send(peer().random(row.id));
            }
            case WindowOperation::Mutated: {
                test::HostileReplies seeded = peer();
                if (!last_.empty()) send(seeded.mutated(last_));
                return;
            }
            case WindowOperation::Poke:
                return poke();
            case WindowOperation::Cut:
                return cut();
            case WindowOperation::Extremes:
                if (last_.size() < kWireHeaderSize) return;
                return peer().extremeCounts(fuzz::replyId(last_), fuzz::handleReply);
            case WindowOperation::Answers:
                return answer();
            case WindowOperation::Frames:
                for (std::size_t left = input_.choose(kMostFramesAtOnce); left > 0; --left) director().step();
                return frame();
            case WindowOperation::Count:
                return;
        }
    }

    const HandlerRegistration& handler() {
        const auto table = fuzz::windowReplyHandlers();
        return table[input_.choose(table.size())];
    }

    /// The generator is seeded by the input, and knows the player's codes as they are now.
    test::HostileReplies peer() { return test::HostileReplies::aimedAtThePlayer(input_.byte()); }

    WireBytes reply() {
        const std::uint32_t id = handler().id;
        std::size_t length = input_.byte();
        length |= std::size_t{input_.byte()} << 8;
        const auto payload = input_.restBytes().first(
            std::min({length, input_.restBytes().size(), kWireMessageLimit - kWireHeaderSize}));
        WireBytes message(kWireHeaderSize);
        put(message, 4, id, 4);
        message.insert(message.end(), payload.begin(), payload.end());
        for (std::size_t i = 0; i < payload.size(); ++i) (void)input_.byte();
        return framed(std::move(message));
    }

    void poke() {
        const std::size_t offset = kWireHeaderSize + input_.byte();
        const std::uint8_t choice = input_.byte();
        if (offset >= last_.size()) return;
        WireBytes message = last_;
        if (choice < std::size(kPokedValues)) {
            put(message, offset, kPokedValues[choice].first, kPokedValues[choice].second);
        } else {
            message[offset] = choice;
        }
        send(std::move(message));
    }

    void cut() {
        const std::size_t length = input_.byte();
        if (last_.size() < kWireHeaderSize) return;
        const std::size_t payload = last_.size() - kWireHeaderSize;
        send(framed(
            {last_.begin(), last_.begin() + static_cast<std::ptrdiff_t>(kWireHeaderSize + length % (payload + 1))}));
    }

    static WireBytes framed(WireBytes message) {
        put(message, 0, std::ssize(message), 4);
        return message;
    }

    void send(WireBytes message) {
        fuzz::handleReply(message);
        last_ = std::move(message);
    }

    GameDriver& game_;
    fuzz::FuzzInput& input_;
    WireBytes last_;
    int drawn_ = 0;
};

}  // namespace
}  // namespace qiv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qiv;
    GameDriver& game = startGame();
    returnToTown(game);
    fuzz::FuzzInput input(data, size);
    const std::function<void()>& open = fuzz::windowOpenings()[input.choose(fuzz::windowOpenings().size())];
    Operations operations(game, input);

    open();
    // The requests that the window makes as it opens are answered, and it is drawn with what they brought.
    operations.answer();
    operations.run();
    operations.answer();

    // Again, on the model that the replies left.
    closeEverything();
    director().step();
    open();
    operations.answer();
    closeEverything();
    director().step();
    return 0;
}
