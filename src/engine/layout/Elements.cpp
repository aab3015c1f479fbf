/*
 * Turns a markup element into a node of the matching kind, without its children or its place.
 * ElementSource works out the size asked for, makeElement looks the tag up in a table, and the
 * maker found there reads the attributes of its kind. The caller reads the common ones and then
 * rejects whatever is still unread, so a maker has to read each attribute that it supports.
 * Timelines take a separate path: their steps become actions, and each step is checked for unread
 * attributes on the spot.
 */
#include "engine/layout/Elements.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/ScrollView.h"
#include "engine/layout/Box.h"
#include "engine/layout/LayoutSkin.h"

namespace qiv {
namespace {

/// A sprite that keeps its size and scales whatever picture it is given to that.
class FittedSprite final : public Sprite {
public:
    enum class Fit { Inside, Cover, Stretch };

    FittedSprite(Size size, Fit fit) : fit_(fit) { Node::setContentSize(size); }

    // The size is saved and put back because Sprite::setFrame may take on that of the picture,
    // while layout relies on the one given at construction.
    void setFrame(Ref<SpriteFrame> frame) override {
        const Size size = contentSize();
        Sprite::setFrame(std::move(frame));
        setContentSize(size);
    }

private:
    void draw(Renderer& renderer, const Transform& toScreen) override {
        // An empty picture would lead to a division by zero below.
        if (!frame() || frame()->size.empty()) return;
        const Size natural = frame()->size;
        Vec2 scale(width() / natural.width, height() / natural.height);
        // A 100 by 50 picture in a 60 by 60 sprite has the scales 0.6 and 1.2. Inside takes 0.6
        // and draws 60 by 30; Cover takes 1.2 and draws 120 by 60, beyond the sides; Stretch keeps
        // both.
        if (fit_ == Fit::Inside) scale.x = scale.y = std::min(scale.x, scale.y);
        if (fit_ == Fit::Cover) scale.x = scale.y = std::max(scale.x, scale.y);
        // Centres the scaled picture: in the Inside case above the corner is (30, 30) - (30, 15) =
        // (0, 15).
        const Vec2 corner = contentSize().center() - natural.at(scale) / 2;
        Sprite::draw(renderer, toScreen * Transform{scale.x, 0, 0, scale.y, corner.x, corner.y});
    }

    Fit fit_;
};

// The first match wins: a frame already in the cache, a file beside the layout, a file under the
// skin's resource root, and last the bare name. A frame from a sheet thus hides a file of the same
// name. An empty name means no picture and gives null.
Ref<SpriteFrame> findPicture(const std::string& name, const MarkupElement& element) {
    if (name.empty()) return nullptr;
    if (auto frame = frameCache().find(name)) return frame;
    for (const std::string& file : {pathBeside(name, element.file), layoutSkin().resourceRoot + name}) {
        if (files().exists(file)) return picture(file);
    }
    return picture(name);
}

Ref<SpriteFrame> readPicture(Attributes& attributes, std::string_view name) {
    return findPicture(attributes.text(name), attributes.element());
}

// A leading @ marks a key to translate: "@ok" looks up "ok", while "ok" is shown as it is.
std::string readCaption(Attributes& attributes, std::string_view name) {
    const std::string text = attributes.text(name);
    return text.starts_with('@') ? layoutSkin().translate(text.substr(1)) : text;
}

Font readFont(Attributes& attributes) {
    return {attributes.number("fontSize", Font().size), attributes.flag("bold")};
}

void readLettering(Attributes& attributes, Label& label) {
    label.setFont(readFont(attributes));
    label.setOutline(attributes.color("outlineColor").value_or(colors::black), attributes.number("outline"));
}

template <class Group>
Ref<Node> makeGroup(ElementSource& source) {
    // A group that is neither aligned nor positioned fills its room less the margin: 180 by 80 in
    // a room of 200 by 100 with a margin of 10. One that is placed has no size beyond what it asks
    // for, so its alignment puts a point in the room.
    const bool isPlaced = source.attributes.has("align") || source.attributes.has("pos");
    const Size whole = shrink({{}, source.room}, source.attributes.insets("margin")).size;
    const auto group = make<Group>();
    group->setContentSize(source.sizeOr(isPlaced ? Size() : whole));
    return group;
}

template <Box::Flow flow>
Ref<Node> makeBox(ElementSource& source) {
    Attributes& attributes = source.attributes;
    Box::Rules rules{.flow = flow,
                     .width = source.width,
                     .height = source.height,
                     .padding = attributes.insets("padding"),
                     .gap = attributes.pair("gap").value_or(Vec2()),
                     .itemAlign = attributes.alignment("items"),
                     .collapses = attributes.flag("collapse")};
    // Each flow reads only its own attributes, so "columns" on a row or "justify" on a grid stays
    // unread and is rejected later.
    if (flow == Box::Flow::Grid) {
        // Kept at 1 or more because the grid divides by it.
        rules.columns = std::max(attributes.integer("columns"), 1);
        if (const auto cell = attributes.pair("cell")) rules.cell = Size(cell->x, cell->y);
    } else {
        // The index of the word is cast, so the words must stand in the order of Box::Justify. An
        // absent attribute gives 0, which is Center.
        rules.justify = Box::Justify(attributes.choice("justify", {"center", "start", "end", "between", "even"}));
    }
    const auto box = make<Box>(rules);
    if (auto background = readPicture(attributes, "image")) box->setBackground(std::move(background));
    return box;
}

/// A side that the element leaves out follows the picture's proportions.
Size fittedSize(const ElementSource& source, const SpriteFrame* frame) {
    // Without a usable picture the proportions are those of a square. A 200 by 100 picture has the
    // aspect 2, so a width of 50 alone gives a height of 25.
    const float aspect = frame && !frame->size.empty() ? frame->size.width / frame->size.height : 1;
    return source.sizeOr({source.height.value_or(0) * aspect, source.width.value_or(0) / aspect});
}

Ref<Node> makeSprite(ElementSource& source) {
    Attributes& attributes = source.attributes;
    const auto frame = readPicture(attributes, "image");
    auto sprite = make<Sprite>();
    // Only a sprite that asks for a size needs fitting; any other stays a plain Sprite and never
    // reads "fit".
    if (source.width || source.height) {
        const auto fit = FittedSprite::Fit(attributes.choice("fit", {"inside", "cover", "stretch"}));
        sprite = make<FittedSprite>(fittedSize(source, frame), fit);
    }
    sprite->setFrame(frame);
    sprite->setColor(attributes.color("color").value_or(colors::white));
    // The index serves as two bits: 1 flips x, 2 flips y, 3 flips both.
    const std::size_t flip = attributes.choice("flip", {"none", "x", "y", "xy"});
    sprite->setFlipX(flip % 2 == 1);
    sprite->setFlipY(flip >= 2);
    sprite->setAdditive(attributes.flag("additive"));
    return sprite;
}

Ref<Node> makeFrame(ElementSource& source) {
    const auto frame = make<NineSlice>(readPicture(source.attributes, "image"));
    // The picture goes in first, so that a side left out can come from the size the node then has.
    frame->setContentSize(source.sizeOr(frame->contentSize()));
    frame->setColor(source.attributes.color("color").value_or(colors::white));
    return frame;
}

Ref<Node> makeFill(ElementSource& source) {
    const auto fill = make<ColorLayer>(source.attributes.color("color").value_or(colors::black));
    fill->setContentSize(source.sizeOr(source.room));
    return fill;
}

Ref<Node> makeLabel(ElementSource& source) {
    Attributes& attributes = source.attributes;
    const auto label = make<Label>();
    readLettering(attributes, *label);
    label->setColor(attributes.color("color").value_or(colors::white));
    // Both indices are cast, so the order of the words has to match the values of HAlign and
    // VAlign.
    label->setAlignment(HAlign(attributes.choice("textAlign", {"left", "center", "right"})),
                        VAlign(attributes.choice("verticalAlign", {"top", "center", "bottom"})));
    // A wrapped label is given its width as a dimension, by default that of the room. Otherwise
    // the width is only a maximum, and the height is passed on if there is one.
    if (attributes.flag("wrap")) {
        label->setDimensions(source.sizeOr({source.room.width, 0}));
    } else {
        label->setDimensions({0, source.height.value_or(0)});
        label->setMaxWidth(source.width.value_or(0));
    }
    label->setText(readCaption(attributes, "text"));
    return label;
}

template <class Kind>
Ref<Node> makeButton(ElementSource& source) {
    static constexpr std::pair<std::string_view, ButtonState> kStates[] = {{"pressed", ButtonState::Highlighted},
                                                                           {"disabled", ButtonState::Disabled},
                                                                           {"selected", ButtonState::Selected}};
    Attributes& attributes = source.attributes;
    const Ref<Button> button = make<Kind>();
    readLettering(attributes, button->titleLabel());
    button->setFrame(readPicture(attributes, "image"));
    button->setTitleColor(attributes.color("color").value_or(colors::white));
    // One name serves twice: "pressed" is the picture of the state and "pressedColor" its title
    // colour. The colour is set only when given, so that a state without one is left alone.
    for (const auto& [name, state] : kStates) {
        // The style's other pictures would not go with a picture of the button's own.
        if (attributes.isOwn(name) || !attributes.isOwn("image"))
            button->setFrame(readPicture(attributes, name), state);
        if (const auto color = attributes.color(std::string(name) + "Color")) button->setTitleColor(*color, state);
    }
    button->setTitle(readCaption(attributes, "text"));
    // Comes after pictures and title, because the fallback is the size that the button has by now.
    // Only a button without a width of its own is widened to its title.
    button->setContentSize(source.sizeOr(button->contentSize()));
    if (!source.width) button->widenToTitle();
    // Set only when present, so that each kind of button otherwise keeps its own default.
    if (attributes.has("zoom")) button->setZoomOnPress(attributes.flag("zoom"));
    button->setEnabled(attributes.flag("enabled", true));
    button->setTrigger(ButtonTrigger(attributes.choice("on", {"click", "down"})));
    return button;
}

Ref<Node> makeScrollView(ElementSource& source) {
    const auto direction = ScrollDirection(source.attributes.choice("direction", {"vertical", "horizontal", "both"}));
    // Like a group, the view fills the room less its margin, but it does so even when it is
    // aligned.
    const Size whole = shrink({{}, source.room}, source.attributes.insets("margin")).size;
    const auto view = make<ScrollView>(source.sizeOr(whole), direction);
    view->setThumb(readPicture(source.attributes, "thumb"));
    return view;
}

Ref<Node> makeEditBox(ElementSource& source) {
    Attributes& attributes = source.attributes;
    const auto box = make<EditBox>(source.sizeOr(source.room));
    box->setBackground(readPicture(attributes, "image"));
    box->setFont(readFont(attributes));
    box->setTextColor(attributes.color("color").value_or(colors::white));
    box->setPlaceholderColor(attributes.color("placeholderColor").value_or(colors::gray));
    box->setPlaceholder(readCaption(attributes, "placeholder"));
    box->setMaxLength(attributes.integer("maxLength"));
    box->setPassword(attributes.flag("password"));
    return box;
}

// Tags are compared in turn, and a new kind of element needs an entry here. "sheet" and "timeline"
// are absent because the layout builder handles them before it asks for a node.
constexpr std::pair<std::string_view, Ref<Node> (*)(ElementSource&)> kElements[] = {
    {"node", makeGroup<Node>},
    {"row", makeBox<Box::Flow::Row>},
    {"column", makeBox<Box::Flow::Column>},
    {"grid", makeBox<Box::Flow::Grid>},
    {"sprite", makeSprite},
    {"frame", makeFrame},
    {"fill", makeFill},
    {"label", makeLabel},
    {"button", makeButton<Button>},
    {"menu", makeGroup<Menu>},
    {"item", makeButton<MenuItem>},
    {"scroll", makeScrollView},
    {"input", makeEditBox},
};

Ref<Action> makeFrameStep(Attributes& attributes, float seconds) {
    constexpr int kMostFrames = 256;
    const std::string pattern = attributes.required("images");
    // A missing count reads as 0 and becomes 1; a very large one is cut off.
    const int count = std::clamp(attributes.integer("count"), 1, kMostFrames);
    std::vector<Ref<SpriteFrame>> frames;
    for (int i = 0; i < count; ++i) {
        // Pictures are numbered from 0 to count - 1, and those that cannot be found are left out.
        auto frame = findPicture(substitute(pattern, {{"i", std::to_string(i)}}), attributes.element());
        if (frame) frames.push_back(std::move(frame));
    }
    // With no picture at all the step still takes its time, so the steps after it start when they
    // should.
    if (frames.empty()) return action::delay(seconds);
    // The time is shared among the frames asked for: 10 frames in 2 seconds last 0.2 each.
    return action::animate(make<Animation>(std::move(frames), seconds / static_cast<float>(count)));
}

// Every kind reads only the attributes it uses, and "by" is a pair for a move but one number for a
// rotation. Missing values fall back to no movement, opacity 0 or scale 1. "scale" comes last, so
// that any other tag fails just before it.
Ref<Action> makeStep(Attributes& attributes) {
    const std::string& kind = attributes.element().tag;
    const float seconds = attributes.number("time");
    if (kind == "move") return action::moveBy(seconds, attributes.pair("by").value_or(Vec2()));
    if (kind == "rotate") return action::rotateBy(seconds, attributes.number("by"));
    if (kind == "fade") return action::fadeTo(seconds, attributes.integer("to"));
    if (kind == "wait") return action::delay(seconds);
    if (kind == "frames") return makeFrameStep(attributes, seconds);
    if (kind != "scale") throw MarkupError(attributes.element(), "is no step of a timeline");
    const Vec2 scale = attributes.pair("to").value_or(Vec2(1, 1));
    return action::scaleTo(seconds, scale.x, scale.y);
}

}  // namespace

// The element is held by reference and must outlive this object. "size" is read first and the
// single sides then refine it: "100 50" with an own width of "50%" in a room 300 wide gives 150 by
// 50.
ElementSource::ElementSource(const MarkupElement& element, Size room) : attributes(element), room(room) {
    std::tie(width, height) = attributes.lengths("size", room);
    const auto refine = [this](std::string_view name, std::optional<float>& side, float whole) {
        const auto length = attributes.length(name, whole);
        // The element's own width or height always wins, and "auto" there clears the side. One
        // that comes from a style only fills a side that "size" left open.
        if (attributes.isOwn(name) || !side) side = length;
    };
    refine("width", width, room.width);
    refine("height", height, room.height);
}

Ref<Node> makeElement(ElementSource& source) {
    const MarkupElement& element = source.attributes.element();
    for (const auto& [tag, maker] : kElements) {
        if (tag == element.tag) return maker(source);
    }
    throw MarkupError(element, "no such element");
}

Ref<Action> makeTimeline(const MarkupElement& timeline) {
    std::vector<Ref<Action>> steps;
    for (const MarkupElement& step : timeline.children) {
        // Steps never pass through the builder, so their unread attributes have to be rejected
        // here.
        Attributes attributes(step);
        steps.push_back(makeStep(attributes));
        attributes.rejectUnread();
    }
    return action::forever(action::sequence(std::move(steps)));
}

void loadSheet(const MarkupElement& sheet) {
    const std::string file = Attributes(sheet).required("file");
    // A bare name is looked for under the skin's resource root; one with a slash is taken as it
    // stands.
    frameCache().addSheet(file.find('/') == std::string::npos ? layoutSkin().resourceRoot + file : file);
}

}  // namespace qiv
