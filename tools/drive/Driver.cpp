#include "tools/drive/Driver.h"

#include <fmt/core.h>

#include "app/GameApplication.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Renderer.h"

namespace qiv {
namespace {

constexpr float kAfterGesture = 3 * kFrameSeconds;

int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / kFrameSeconds));
}

void collectShown(Node& node, const Transform& parentToWorld, Rect clip, std::vector<Node*>& shown) {
    if (!node.isVisible()) return;
    const Transform toWorld = parentToWorld * node.toParent();
    const Rect box = toWorld.apply(Rect({}, node.contentSize()));
    if (clip.intersects(box)) shown.push_back(&node);
    if (node.clipsChildren()) clip = clip.intersection(box);
    if (clip.size.empty()) return;
    for (const auto& child : node.children()) collectShown(*child, toWorld, clip, shown);
}

Vec2 visibleCenter(const Node& node) {
    return Driver::visibleBox(node).center();
}

bool isLegible(const TextNode* label) {
    return label->opacity() > 0 && !label->text().empty();
}

}  // namespace

Driver::Driver(Size screen) {
    auto renderer = Renderer::offscreen(screen);
    if (!renderer) throw DriveError(fmt::format("cannot make a screen of {}x{}", screen.width, screen.height));
    director().setRenderer(std::move(renderer));
    fitDesignSizeToScreen();
}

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
    for (int left = framesIn(seconds); !done(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

void Driver::tap(Vec2 point) {
    input().touchBegan(point);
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
    if (number == 0 || number > named.size())
        throw DriveError(fmt::format("{} shown nodes are named {}, not {}", named.size(), name, number));
    tap(visibleCenter(*named[number - 1]));
}

void Driver::tapText(std::string_view part) {
    const Node* label = findText(part);
    if (!label) throw DriveError(fmt::format("no text \"{}\" is shown", part));
    tap(visibleCenter(*label));
}

void Driver::drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 12, kRests = 8;
    input().touchBegan(from);
    for (int i = 1; i <= kMoves + kRests; ++i) {
        step();
        input().touchMoved(i < kMoves ? from + (to - from) * (static_cast<float>(i) / kMoves) : to);
    }
    input().touchEnded(to);
    wait(kAfterGesture);
}

void Driver::type(std::string_view text) {
    TextInputClient* focus = input().textFocus();
    if (!focus) throw DriveError("no edit box has the focus");
    const std::string_view line = text.substr(0, text.find('\n'));
    focus->insertText(line);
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

Node* Driver::find(std::string_view name) const {
    const auto nodes = shownNodes();
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [name](Node* node) { return node->hasName(name); });
    return found != nodes.rend() ? *found : nullptr;
}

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

Node* Driver::findText(std::string_view part) const {
    const auto labels = findAll<TextNode>();
    const auto found = std::find_if(labels.rbegin(), labels.rend(), [part](const TextNode* label) {
        return isLegible(label) && label->text().find(part) != std::string::npos;
    });
    return found != labels.rend() ? *found : nullptr;
}

Image Driver::capture() {
    director().draw();
    return director().renderer()->capture();
}

void Driver::shot(const std::string& file) {
    if (!capture().savePng(file)) throw DriveError(fmt::format("cannot write {}", file));
}

}  // namespace qiv
