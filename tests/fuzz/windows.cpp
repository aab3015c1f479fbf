// Every window of the game, each opened in the town of the veteran's game against the development server of the
// process while replies reach their handlers: as a server sends them, garbled, cut short, with huge counts and
// indexes, and among the server's own answers, which come late. Then the window is opened again on the model that they
// left. The frames are drawn through the real renderer. Between the replies the player taps, drags and types on the
// window's own controls and cells, and on what they open.
//
// The game stays logged in from one input to the next, since a login takes many times as long as an input: each input
// closes what the last one left open, and only a game that has left the town or lost its connection logs in again.
// The model goes on from what the inputs before made of it, as a player's goes on from one reply to the next; a
// finding that needs an earlier input shows as one that its own input does not repeat.
#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <typeinfo>

#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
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
#include "ui/WindowLayer.h"

namespace qiv {
namespace {

using fuzz::WindowOperation;

/// Drawing costs by the pixel; the design size stays 768 high whatever the screen.
constexpr Size kScreen{800, 480};
/// So that an input stays fast, whatever its length.
constexpr int kMostOperations = 300;
constexpr int kMostDrawnFrames = 6;
/// Each run of extreme counts rebuilds the windows on lists as long as a message holds; a few show what they do.
constexpr int kMostExtremeRuns = 4;
constexpr int kMostFramesAtOnce = 8;
constexpr int kMostJoltsAtOnce = 8;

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

/// A drag's moves, and the frames that the finger then rests so that nothing keeps gliding.
constexpr int kDragMoves = 4;
constexpr int kDragRests = 2;
/// The longest that a gesture's switch of scenes may take before the game is taken to have left the town.
constexpr float kMostSwitchSeconds = 5;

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

bool isInTown(const GameDriver& game) {
    const GameServerChannel* channel = gameChannel();
    const bool connected = channel && channel->getState() == GameServerChannel::kChannelConnected;
    return connected && game.scene() == SceneTypeId::Main && !CDialogManager::getInstance().errorDialog();
}

/// Logs in again only when the game is no longer in the town with its connection.
void returnToTown(GameDriver& game) {
    if (isInTown(game)) return;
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

bool isInsideWindow(const Node& node) {
    for (const Node* at = &node; at; at = at->parent()) {
        if (dynamic_cast<const WindowLayer*>(at)) return true;
    }
    return false;
}

bool isDisabled(const Node& node) {
    if (const auto* button = dynamic_cast<const Button*>(&node)) return !button->isEnabled();
    if (const auto* box = dynamic_cast<const EditBox*>(&node)) return !box->isEnabled();
    return false;
}

/// The touch targets of the open windows, in drawing order; the windows of the town's own panels are not among them.
std::vector<Node*> touchTargets(const GameDriver& game) {
    std::vector<Node*> targets;
    for (Node* node : game.shownNodes()) {
        if (node->isTouchEnabled() && !isDisabled(*node) && isInsideWindow(*node)) targets.push_back(node);
    }
    return targets;
}

/// Whether each gesture is told on the standard error with the touch targets it chose among (QIV_FUZZ_TRACE set), so
/// that a seed can be written for a window's own controls.
bool isTracing() {
    static const bool tracing = std::getenv("QIV_FUZZ_TRACE") != nullptr;
    return tracing;
}

/// The first text shown inside a node, itself among them, for the trace.
std::string textInside(const Node& node) {
    if (const auto* label = nodeCast<Label>(&node); label && !label->text().empty()) return label->text();
    if (const auto* box = nodeCast<EditBox>(&node)) return box->text();
    for (const Ref<Node>& child : node.children()) {
        if (!child->isVisible()) continue;
        if (std::string text = textInside(*child); !text.empty()) return text;
    }
    return {};
}

void trace(std::string_view what, const std::vector<Node*>& targets) {
    if (!isTracing()) return;
    fmt::print(stderr, "{} among {} touch targets:\n", what, targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Node& node = *targets[i];
        const Rect box = Driver::visibleBox(node);
        int status = 0;
        char* kind = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
        fmt::print(stderr, "  {:3} (back {:3}) {} \"{}\" at {:.0f},{:.0f} {:.0f}x{:.0f} \"{}\"\n", i,
                   targets.size() - 1 - i, status == 0 ? kind : typeid(node).name(), node.name(), box.minX(),
                   box.minY(), box.size.width, box.size.height, textInside(node).substr(0, 40));
        std::free(kind);
    }
}

/// The one that a byte counts to, from the first or from the last; null past them.
template <class T>
T* chosen(const std::vector<T*>& among, std::uint8_t byte) {
    const bool fromTheFront = byte < 0x80;
    const std::size_t index = fromTheFront ? byte : 0xFF - byte;
    if (index >= among.size()) return nullptr;
    return fromTheFront ? among[index] : among[among.size() - 1 - index];
}

/// Carries out the operations of an input, one after the other.
class Operations {
public:
    Operations(GameDriver& game, fuzz::FuzzInput& input, const std::function<void()>& open)
        : game_(game), input_(input), open_(open) {}

    /// The window under test, opened, its requests answered and its first frame drawn.
    void open() {
        open_();
        answer();
    }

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
                if (last_.size() < kWireHeaderSize || extremeRuns_ >= kMostExtremeRuns) return;
                ++extremeRuns_;
                return peer().extremeCounts(fuzz::replyId(last_), fuzz::handleReply);
            case WindowOperation::Answers:
                return answer();
            case WindowOperation::Frames:
                for (std::size_t left = input_.choose(kMostFramesAtOnce); left > 0; --left) director().step();
                return frame();
            case WindowOperation::Tap: {
                const std::vector<Node*> targets = touchTargets(game_);
                trace("tap", targets);
                if (const auto point = place(targets)) tap(*point, targets);
                return;
            }
            case WindowOperation::TapBrought: {
                std::vector<Node*> targets = touchTargets(game_);
                trace("tap on what the last gesture brought", brought(targets));
                if (const auto point = place(brought(targets))) tap(*point, targets);
                return;
            }
            case WindowOperation::Drag: {
                const std::vector<Node*> targets = touchTargets(game_);
                trace("drag", targets);
                const auto from = place(targets);
                const auto to = place(targets);
                if (from && to) drag(*from, *to, targets);
                return;
            }
            case WindowOperation::Type:
                return type();
            case WindowOperation::Reopen:
                closeEverything();
                director().step();
                return open();
            case WindowOperation::Return:
                if (!touchTargets(game_).empty()) return;
                closeEverything();
                return open();
            case WindowOperation::Shake:
                return shake();
            case WindowOperation::Count:
                return;
        }
    }

    const HandlerRegistration& handler() {
        const auto table = fuzz::windowReplyHandlers();
        return table[input_.choose(table.size())];
    }

    /// A touch target and a place in it (WindowOperations.h); none when the byte counts past the targets.
    std::optional<Vec2> place(const std::vector<Node*>& targets) {
        Node* const target = chosen(targets, input_.byte());
        const float across = input_.byte() / 255.0f;
        const float up = input_.byte() / 255.0f;
        if (!target) return std::nullopt;
        const Rect box = Driver::visibleBox(*target);
        return Vec2{box.minX() + box.size.width * across, box.minY() + box.size.height * up};
    }

    /// The touch targets that were not there before the last gesture. Only the addresses of those before are kept,
    /// and a node made anew where one of them was is taken for it.
    std::vector<Node*> brought(std::vector<Node*> targets) const {
        std::erase_if(targets, [this](const Node* node) { return std::ranges::binary_search(before_, node); });
        return targets;
    }

    /// `targets` are the touch targets as the gesture begins.
    void beginGesture(const std::vector<Node*>& targets) {
        before_.assign(targets.begin(), targets.end());
        std::ranges::sort(before_);
    }

    void tap(Vec2 point, const std::vector<Node*>& targets) {
        beginGesture(targets);
        input().touchBegan(point);
        frame();
        input().touchEnded(point);
        afterGesture();
    }

    void drag(Vec2 from, Vec2 to, const std::vector<Node*>& targets) {
        beginGesture(targets);
        input().touchBegan(from);
        for (int i = 1; i <= kDragMoves + kDragRests; ++i) {
            frame();
            input().touchMoved(from + (to - from) * (static_cast<float>(std::min(i, kDragMoves)) / kDragMoves));
        }
        input().touchEnded(to);
        afterGesture();
    }

    /// Readings of the accelerometer, as a phone shaken from side to side gives them while it lies flat: each jolt
    /// throws it the other way along two axes, far more than a shake needs.
    void shake() {
        constexpr double kRestZ = -1.0, kJoltX = 1.5, kJoltY = 0.8;
        for (std::size_t left = input_.choose(kMostJoltsAtOnce) + 1; left > 0; --left) {
            side_ = -side_;
            input().accelerate({.x = kJoltX * side_, .y = -kJoltY * side_, .z = kRestZ});
        }
        frame();
    }

    void type() {
        const std::vector<Node*> targets = touchTargets(game_);
        std::vector<EditBox*> boxes;
        for (Node* node : targets) {
            if (auto* box = dynamic_cast<EditBox*>(node)) boxes.push_back(box);
        }
        // Held, since the tap may close the box's window.
        const Ref<EditBox> box = chosen(boxes, input_.byte());
        const std::uint8_t length = input_.byte();
        std::string text;
        for (int i = 0; i < (length & 0x7F); ++i) {
            const std::uint8_t byte = input_.byte();
            if (byte < 0x80) {
                text += static_cast<char>(byte);
            } else {
                text += fuzz::kTypedCharacters[(byte - 0x80) % std::size(fuzz::kTypedCharacters)];
            }
        }
        if (!box) return;
        tap(Driver::visibleBox(*box).center(), targets);
        // The tap may have reached something in front of the box.
        if (!input().textFocus() || !box->isEditing()) return;
        beginGesture(touchTargets(game_));
        box->selectAll();
        input().textFocus()->insertText(text);
        if (length & 0x80) input().textFocus()->onEditKey(EditKey::Enter);
        afterGesture();
    }

    /// The server answers what the gesture asked of it. A gesture that ended the game, a switch of character or a
    /// fight for example, is followed by a new login and the window under test opened again.
    void afterGesture() {
        answer();
        // A new map of the town comes as a switch of scenes.
        if (game_.scene() == SceneTypeId::None) {
            (void)game_.waitUntil([this] { return game_.scene() != SceneTypeId::None; }, kMostSwitchSeconds);
        }
        if (isInTown(game_)) return;
        returnToTown(game_);
        open();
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
    const std::function<void()>& open_;
    /// The touch targets before the last gesture, in the order of their addresses.
    std::vector<const Node*> before_;
    WireBytes last_;
    int drawn_ = 0;
    int extremeRuns_ = 0;
    /// The side that the last jolt threw the device to.
    double side_ = 1;
};

}  // namespace
}  // namespace qiv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qiv;
    GameDriver& game = startGame();
    returnToTown(game);
    fuzz::FuzzInput input(data, size);
    const std::size_t window = input.choose(fuzz::windowOpenings().size());
    if (isTracing()) fmt::print(stderr, "window {}\n", window);
    const std::function<void()>& open = fuzz::windowOpenings()[window];
    Operations operations(game, input, open);

    // The requests that the window makes as it opens are answered, and it is drawn with what they brought.
    operations.open();
    operations.run();
    operations.answer();

    // Again, on the model that the replies left.
    closeEverything();
    director().step();
    operations.open();
    closeEverything();
    director().step();
    return 0;
}
