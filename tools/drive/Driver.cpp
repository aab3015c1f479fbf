/*
 * Plays the game without a window: it renders offscreen, advances the director frame by frame and
 * feeds it touches, keys and typed text. Lookups by name or text walk the running scene for nodes
 * that are visible and inside the screen and their clipping ancestors, and taps aim at the part
 * that can be seen. Gestures run a few frames before they return, so that the next lookup sees
 * their effect. Time passes for the game only through step(), so a caller that merely looks
 * changes nothing.
 */
#include "tools/drive/Driver.h"

#include <fmt/core.h>

#include "app/GameApplication.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/controls/Button.h"

namespace qiv {
namespace {

constexpr float kAfterGesture = 3 * kFrameSeconds;

int framesIn(float seconds) {
    // Rounded, not cut off, so that three frame lengths stay three frames even if the float
    // division lands just below 3. Less than half a frame gives none.
    return static_cast<int>(std::lround(seconds / kFrameSeconds));
}

// Lists a parent before its children and siblings in their stored order, so later entries lie
// further in front; find() and findText() rely on this by searching backwards. The clip is passed
// by value, so narrowing it for one node's children does not affect its siblings.
void collectShown(Node& node, const Transform& parentToWorld, Rect clip, std::vector<Node*>& shown) {
    if (!node.isVisible()) return;
    const Transform toWorld = parentToWorld * node.toParent();
    const Rect box = toWorld.apply(Rect({}, node.contentSize()));
    // A node outside the clip is left out, yet its children are still visited, because they may
    // lie beyond its box.
    if (clip.intersects(box)) shown.push_back(&node);
    if (node.clipsChildren()) clip = clip.intersection(box);
    if (clip.size.empty()) return;
    for (const auto& child : node.children()) collectShown(*child, toWorld, clip, shown);
}

// The full box's centre could be off screen or under a clip, as with a list row scrolled half out
// of view.
Vec2 visibleCenter(const Node& node) {
    return Driver::visibleBox(node).center();
}

bool isLegible(const TextNode* label) {
    return label->opacity() > 0 && !label->text().empty();
}

/// "X,Y WxH" in whole points, from the screen's top-left corner; the world's y points up.
std::string place(const Node& node) {
    const Rect box = node.worldBox();
    const auto whole = [](float points) { return std::lround(points); };
    // Flips y: on a screen 768 high, a box whose top is at 700 is reported at 68.
    return fmt::format("{},{} {}x{}", whole(box.minX()), whole(director().visibleSize().height - box.maxY()),
                       whole(box.size.width), whole(box.size.height));
}

/// In quotation marks, with the marks, backslashes and line breaks within it escaped, so that a text is one line.
std::string inQuotes(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c == '\n' ? std::string_view("\\n") : std::string_view(&c, 1);
    }
    return quoted + '"';
}

std::string frameName(const SpriteFrame* frame) {
    return frame->name.empty() ? "(made in memory)" : frame->name;
}

bool isLeftOut(const Node& node, const std::function<bool(const Node&)>& leftOut) {
    if (!leftOut) return false;
    // Starts at the node itself and climbs, so leaving out a container leaves out everything
    // within it.
    for (const Node* on = &node; on; on = on->parent()) {
        if (leftOut(*on)) return true;
    }
    return false;
}

}  // namespace

Driver::Driver(Size screen) {
    auto renderer = Renderer::offscreen(screen);
    if (!renderer) throw DriveError(fmt::format("cannot make a screen of {}x{}", screen.width, screen.height));
    director().setRenderer(std::move(renderer));
    // Comes after the renderer is installed, since the design size is fitted to its screen.
    fitDesignSizeToScreen();
}

// Applies the same limits as collectShown(), but from the node upwards. The node's own clipping
// does not count, as it limits only its children.
Rect Driver::visibleBox(const Node& node) {
    Rect box = node.worldBox().intersection({{}, director().visibleSize()});
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->clipsChildren()) box = box.intersection(ancestor->worldBox());
    }
    return box;
}

Scene& Driver::emptyScene() {
    director().replaceScene(make<Scene>());
    step();
    return *director().runningScene();
}

void Driver::step() {
    director().step();
}

void Driver::wait(float seconds) {
    for (int left = framesIn(seconds); left > 0; --left) step();
}

bool Driver::waitUntil(const std::function<bool()>& done, float seconds) {
    // The test comes before the first frame and again after the last: with three frames left it is
    // asked up to four times, and with 0 seconds once, without a step.
    for (int left = framesIn(seconds); !done(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

void Driver::tap(Vec2 point) {
    input().touchBegan(point);
    // One frame passes with the finger down, so that the game can react to the press before the
    // release.
    step();
    input().touchEnded(point);
    wait(kAfterGesture);
}

void Driver::tap(std::string_view name) {
    const Node* node = find(name);
    if (!node) throw DriveError(fmt::format("nothing named {} is shown", name));
    tap(visibleCenter(*node));
}

void Driver::tap(std::string_view name, std::size_t number) {
    std::vector<const Node*> named;
    for (const Node* node : shownNodes()) {
        if (node->hasName(name)) named.push_back(node);
    }
    // Zero must be caught here, because number - 1 would wrap around in an unsigned type.
    if (number == 0 || number > named.size())
        throw DriveError(fmt::format("{} shown nodes are named {}, not {}", named.size(), name, number));
    tap(visibleCenter(*named[number - 1]));
}

void Driver::tapText(std::string_view part) {
    const Node* label = findText(part);
    if (!label) throw DriveError(fmt::format("no text \"{}\" is shown", part));
    tap(visibleCenter(*label));
}

void Driver::drag(Vec2 from, Vec2 to, const std::function<void()>& whileHeld) {
    constexpr int kMoves = 12, kRests = 8;
    input().touchBegan(from);
    for (int i = 1; i <= kMoves + kRests; ++i) {
        step();
        // A drag of 120 points moves 10 a frame. From the twelfth move on, the exact end point is
        // sent, free of rounding, and the finger stays there for eight more frames before it
        // lifts.
        input().touchMoved(i < kMoves ? from + (to - from) * (static_cast<float>(i) / kMoves) : to);
    }
    // Called before the release, so the caller can examine the screen in the middle of a drag.
    if (whileHeld) whileHeld();
    input().touchEnded(to);
    wait(kAfterGesture);
}

void Driver::type(std::string_view text) {
    TextInputClient* focus = input().textFocus();
    if (!focus) throw DriveError("no edit box has the focus");
    const std::string_view line = text.substr(0, text.find('\n'));
    focus->insertText(line);
    // The line is shorter than the text only if a line break was found, so "abc\n" types abc and
    // presses Enter, while "abc" leaves the edit box as it is. Whatever follows the first break is
    // not typed.
    if (line.size() < text.size()) focus->onEditKey(EditKey::Enter);
    wait(kAfterGesture);
}

void Driver::shake() {
    // A stroke of 120 points to the right in four frames and one back: the turn counts as one jolt. The rest after it
    // lets the next shake begin afresh, rather than make a second turn of the way back.
    constexpr int kMoves = 4;
    constexpr float kStep = 30;
    const Vec2 start{director().visibleSize().width / 2, director().visibleSize().height / 2};
    Vec2 at = start;
    // Reports the resting place first, so that the first step to the right has a position to be
    // measured from.
    shake_.mouseMoved(at, wallClock());
    for (const float direction : {1.0f, -1.0f}) {
        for (int i = 0; i < kMoves; ++i) {
            step();
            at.x += direction * kStep;
            shake_.mouseMoved(at, wallClock());
        }
    }
    wait(static_cast<float>(DesktopShake::kStrokeSeconds) + kAfterGesture);
}

void Driver::back() {
    input().pressKey(Key::Back);
    wait(kAfterGesture);
}

// The last match in drawing order is the frontmost. Gives null when there is none, which the taps
// turn into an error.
Node* Driver::find(std::string_view name) const {
    const auto nodes = shownNodes();
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [name](Node* node) { return node->hasName(name); });
    return found != nodes.rend() ? *found : nullptr;
}

// Empty without a running scene. The pointers do not own their nodes, so look them up again after
// running frames, which may remove some.
std::vector<Node*> Driver::shownNodes() const {
    std::vector<Node*> shown;
    if (Scene* scene = director().runningScene()) collectShown(*scene, {}, {{}, director().visibleSize()}, shown);
    return shown;
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> texts;
    for (const TextNode* label : findAll<TextNode>()) {
        if (isLegible(label)) texts.push_back(label->text());
    }
    return texts;
}

std::vector<std::string> Driver::words(const std::function<bool(const Node&)>& leftOut) const {
    std::vector<std::string> words;
    for (const Node* node : shownNodes()) {
        // Opacity is asked of this node alone, whereas leftOut is also asked of its ancestors.
        if (node->opacity() == 0 || isLeftOut(*node, leftOut)) continue;
        // The first matching kind decides the line. An empty label yields nothing, and a sprite or
        // slice without a frame falls through to the later tests.
        if (const auto* label = nodeCast<TextNode>(node)) {
            if (!label->text().empty())
                words.push_back(fmt::format("label {} {}", place(*label), inQuotes(label->text())));
        } else if (const auto* sprite = nodeCast<Sprite>(node); sprite && sprite->frame()) {
            words.push_back(fmt::format("picture {} {}", place(*sprite), frameName(sprite->frame())));
        } else if (const auto* slice = nodeCast<NineSlice>(node); slice && slice->frame()) {
            words.push_back(fmt::format("picture {} {}", place(*slice), frameName(slice->frame())));
        } else if (const auto* button = nodeCast<Button>(node)) {
            std::string line =
                fmt::format("button {} {}", place(*button), button->isEnabled() ? "enabled" : "disabled");
            if (!button->name().empty()) line += " " + button->name();
            words.push_back(std::move(line));
        }
    }
    return words;
}

Node* Driver::findText(std::string_view part) const {
    const auto labels = findAll<TextNode>();
    const auto found = std::find_if(labels.rbegin(), labels.rend(), [part](const TextNode* label) {
        // An empty part is found in every text, so it would match the frontmost legible label.
        return isLegible(label) && label->text().find(part) != std::string::npos;
    });
    return found != labels.rend() ? *found : nullptr;
}

Image Driver::capture() {
    // Draws without stepping, so a picture shows the current state and does not move the game on.
    director().draw();
    return director().renderer()->capture();
}

void Driver::shot(const std::string& file) {
    if (!capture().savePng(file)) throw DriveError(fmt::format("cannot write {}", file));
}

}  // namespace qiv
