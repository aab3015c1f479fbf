/*
 * Builds the nodes that a layout file describes into a root the caller already has, or makes a
 * single styled node. The markup comes expanded from a cache, and the Builder walks it depth
 * first: a node gets its children before its parent places it, because its size may depend on
 * them. Names gathered on the way are handed over through a LayoutBinder once the whole tree
 * stands. A MarkupError thrown during the build ends it, is reported and becomes false or null.
 */
#include "engine/layout/LayoutLoader.h"

#include <algorithm>
#include <filesystem>

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "engine/layout/Box.h"
#include "engine/layout/Elements.h"
#include "engine/layout/LayoutSkin.h"

namespace qiv {
namespace {

/// A finished node that its parent has yet to place.
struct Piece {
    Ref<Node> node;
    Placement placement;
    /// Takes the place of the alignment.
    std::optional<Vec2> position;

    void placeIn(Rect room) const {
        // An explicit position sets the node's anchor point within the room; alignment and margins
        // then play no part, but the offset still counts.
        if (position) return node->setPosition(room.origin + *position + placement.offset);
        placement.apply(*node, room);
    }
};

/// What the builder asks of a node's class.
struct Kind {
    // Goes by the class of the node rather than the tag, since the root is made by the caller and
    // its tag may be any name.
    explicit Kind(Node& node)
        : isLabel(nodeCast<Label>(&node) != nullptr), box(nodeCast<Box>(&node)), view(nodeCast<ScrollView>(&node)) {}

    bool isLabel;
    Box* box;
    ScrollView* view;
};

Placement readPlacement(ElementSource& source, Kind kind, Vec2 defaultAlign) {
    Attributes& attributes = source.attributes;
    Placement placement{.align = attributes.alignment("align", defaultAlign),
                        .margin = attributes.insets("margin"),
                        .offset = attributes.pair("offset").value_or(Vec2())};
    // The text may be narrower than the width asked for, so that width is kept as a slot. A text
    // 40 wide in a slot of 100 with "right" starts 60 in. Without "textAlign" the text follows the
    // label's own alignment.
    if (kind.isLabel) {
        placement.slotWidth = source.width.value_or(0);
        placement.slotAlign = attributes.alignment("textAlign", placement.align).x;
    }
    return placement;
}

/// Nodes whose size follows their content are anchored at the edge that is to stay where it is.
Vec2 naturalAnchor(const ElementSource& source, const Piece& piece, Kind kind) {
    const Placement& placement = piece.placement;
    // A label aligned right gets 1 as its anchor's x, so longer text grows to the left. With a
    // width or a position, the side within the slot decides instead.
    if (kind.isLabel) {
        return {source.width || piece.position ? placement.slotAlign : placement.align.x, placement.align.y};
    }
    return kind.box ? placement.align : piece.node->anchor();
}

void readLook(Attributes& attributes, Node& node) {
    // Tag, scale and clipping stay as the node has them when the attribute is absent. The others
    // are set to their defaults, which also holds for a root that the caller has prepared.
    node.setTag(attributes.integer("tag", node.tag()));
    node.setZOrder(attributes.integer("z"));
    node.setVisible(attributes.flag("visible", true));
    node.setRotation(attributes.number("rotation"));
    node.setOpacity(attributes.integer("opacity", kOpaque));
    if (const auto scale = attributes.pair("scale")) node.setScale(scale->x, scale->y);
    if (attributes.flag("clip")) node.setClipsChildren(true);
}

// Pieces are not stacked: the container takes the largest extent each way and all of them are
// placed in that same area. A piece 240 high with padding of 5 above and below makes it 250. All
// have to be measured before the first is placed.
void fillScrollView(ScrollView& view, const std::vector<Piece>& pieces, Insets padding) {
    Size size = view.viewSize();
    for (const Piece& piece : pieces) {
        const Size extent = piece.placement.extentOf(*piece.node);
        size = {std::max(size.width, extent.width + padding.left + padding.right),
                std::max(size.height, extent.height + padding.top + padding.bottom)};
    }
    view.setContainerSize(size);
    for (const Piece& piece : pieces) {
        view.addContent(piece.node);
        piece.placeIn(shrink({{}, size}, padding));
    }
    view.scrollToTop();
}

/// Turns expanded elements into nodes, and collects their names.
class Builder {
public:
    void buildRoot(const MarkupElement& element, Node& root) {
        const Size screen = director().visibleSize();
        ElementSource source(element, screen);
        // readLayout checks this attribute straight from the element. It is read here only to be
        // marked as read, or complete would reject it.
        source.attributes.text("loader");
        // Must come before complete, which takes the children's room from this size.
        root.setContentSize(source.sizeOr(screen));
        const Piece piece = complete(source, root, anchor::center);
        // The root is moved only when the layout says where; otherwise it stays where the caller
        // put it.
        if (source.attributes.has("align") || piece.position) piece.placeIn({director().visibleOrigin(), screen});
    }

    Piece build(const MarkupElement& element, Size room, Vec2 defaultAlign) {
        ElementSource source(element, room);
        // The temporary reference keeps the new node alive until complete has stored one in the
        // Piece.
        return complete(source, *makeElement(source), defaultAlign);
    }

    // Moves the lists out, so the builder is used up afterwards.
    LayoutBinder finish(std::string file) && { return {std::move(file), std::move(members_), std::move(selectors_)}; }

private:
    // The order counts. Children come before the placement because a box has its size only once
    // they are in, the anchor is set before the parent places the node, and the check for unread
    // attributes comes last.
    Piece complete(ElementSource& source, Node& node, Vec2 defaultAlign) {
        Attributes& attributes = source.attributes;
        const Kind kind(node);
        readNames(attributes, node);
        readLook(attributes, node);
        addChildren(source, node, kind);

        Piece piece{&node, readPlacement(source, kind, defaultAlign)};
        // Both coordinates are needed; if either is absent or "auto", the alignment decides.
        if (const auto [x, y] = attributes.lengths("pos", source.room); x && y) piece.position = Vec2(*x, *y);
        node.setAnchor(attributes.pair("anchor").value_or(naturalAnchor(source, piece, kind)));
        attributes.rejectUnread();
        return piece;
    }

    void readNames(Attributes& attributes, Node& node) {
        if (const std::string member = attributes.text("member"); !member.empty()) {
            // A second node with the same name could never be found, as the binder returns the
            // first. Selectors may repeat.
            if (std::ranges::count(members_, member, &LayoutBinder::Named::name) > 0) {
                throw MarkupError(attributes.element(), "the member " + member + " is named twice");
            }
            members_.push_back({member, &node});
            node.addName(member);
        }
        // On anything but a button "selector" stays unread, and complete rejects it.
        if (!nodeCast<Button>(&node)) return;
        if (const std::string selector = attributes.text("selector"); !selector.empty()) {
            selectors_.push_back({selector, &node});
            node.addName(selector);
        }
    }

    void addChildren(ElementSource& source, Node& node, Kind kind) {
        Box* box = kind.box;
        ScrollView* view = kind.view;
        const Insets padding = source.attributes.insets("padding");
        // A box that has no size before it has its items offers them its own parent's room.
        const Rect room = shrink({{}, box ? source.sizeOr(source.room) : node.contentSize()}, padding);
        // What a child without "align" falls back on.
        const Vec2 align = box ? box->rules().itemAlign : view ? anchor::topLeft : anchor::center;

        std::vector<Piece> pieces;
        for (const MarkupElement& child : source.attributes.element().children) {
            // Sheets load as they are met, so one has to stand before the elements that use its
            // pictures.
            if (child.tag == "sheet") {
                loadSheet(child);
            } else if (child.tag == "timeline") {
                // The action runs on the parent itself; neither a timeline nor a sheet becomes a
                // child node.
                node.runAction(makeTimeline(child));
            } else {
                pieces.push_back(build(child, room.size, align));
            }
        }

        if (view) return fillScrollView(*view, pieces, padding);
        for (const Piece& piece : pieces) {
            // A child with a position is no item, so the box leaves it alone when it arranges the
            // rest.
            if (box && !piece.position) {
                box->addItem(piece.node, piece.placement);
            } else {
                node.addChild(piece.node);
                piece.placeIn(room);
            }
        }
    }

    std::vector<LayoutBinder::Named> members_;
    std::vector<LayoutBinder::Named> selectors_;
};

// The layout's own definitions are taken up before its children are expanded. The result has the
// skin's definitions worked into it, so when only those change, it takes purgeLayouts to renew a
// kept layout; recheckLayouts looks at the file alone.
void expand(MarkupElement& root) {
    MarkupDefinitions definitions(&layoutSkin().definitions);
    definitions.takeFrom(root);
    root.children = definitions.expandChildren(root);
}

/// The layouts read so far, expanded, by name: a list reads the layout of its cells once for every cell, and a window
/// its own each time it opens. Shared, so that a purge during a build leaves the element in use alone.
struct ExpandedLayout {
    std::filesystem::path path;
    FileStamp stamp;
    std::shared_ptr<const MarkupElement> element;
    /// Whether it has been compared with its file since the caches were last purged. A file that is written anew, or
    /// that a download brings, is so read anew after the next purge, which comes before every window.
    bool checked = true;
};
using ExpandedLayouts = std::map<std::string, ExpandedLayout, std::less<>>;

ExpandedLayouts& expandedLayouts() {
    return singleton<ExpandedLayouts>();
}

/// Null, and reported, when the file is missing or damaged; a fault is not kept, so it is reported each time.
std::shared_ptr<const MarkupElement> expandedLayout(const std::string& file) {
    ExpandedLayouts& layouts = expandedLayouts();
    const auto found = layouts.find(file);
    // The usual case, which does not touch the file system.
    if (found != layouts.end() && found->second.checked) return found->second.element;
    const auto path = files().fullPath(file);
    const auto stamp = path ? FileStamp::of(*path) : std::nullopt;
    if (found != layouts.end()) {
        // The path is compared too, because the same name can come to lead to another file.
        if (stamp && found->second.path == *path && found->second.stamp == *stamp) {
            found->second.checked = true;
            return found->second.element;
        }
        layouts.erase(found);
    }
    auto element = readMarkup(file);
    if (!element) return nullptr;
    expand(*element);
    auto expanded = std::make_shared<const MarkupElement>(std::move(*element));
    // The stamp was taken before reading, so a file that changes in between no longer matches it
    // at the next check. Without a stamp the layout is used but not kept.
    if (path && stamp) layouts[file] = {*path, *stamp, expanded};
    return expanded;
}

}  // namespace

void purgeLayouts() {
    expandedLayouts().clear();
}

void recheckLayouts() {
    // Only marks the entries; each is compared with its file when it is next asked for.
    for (auto& [file, layout] : expandedLayouts()) layout.checked = false;
}

bool readLayout(Node& root, const std::string& file, std::string_view loaderName) {
    std::shared_ptr<const MarkupElement> element;
    Builder builder;
    try {
        element = expandedLayout(file);
        if (!element) return false;
        // Without a loader name the file's stem is expected: "ui/Shop.xml" needs a root with the
        // tag "Shop" or with loader="Shop".
        const std::string wanted =
            loaderName.empty() ? std::filesystem::path(file).stem().string() : std::string(loaderName);
        const std::string* loader = element->find("loader");
        if ((loader ? *loader : element->tag) != wanted) throw MarkupError(*element, "the root should be " + wanted);
        // From here on the root is altered, so it may already have names and attributes when false
        // is returned.
        root.addName(wanted);
        builder.buildRoot(*element, root);
    } catch (const MarkupError& error) {
        reportMissing("layout", error.what());
        return false;
    }

    // Any node can be a root; one that is no LayoutTarget is built just the same, and the
    // collected names are dropped.
    if (auto* target = dynamic_cast<LayoutTarget*>(&root)) {
        LayoutBinder binder = std::move(builder).finish(file);
        target->bind(binder);
        target->onLoaded();
    }
    return true;
}

Ref<Node> buildStyled(std::string_view tag, std::string_view style) {
    // Expansion works on the children of an element, so the one wanted is wrapped in a holder.
    MarkupElement holder;
    holder.children.push_back({std::string(tag), {{"style", {std::string(style)}}}, {}, "(made in code)"});
    try {
        expand(holder);
        // Expansion may leave nothing, which gives null. The room is empty, so a size in percent
        // comes to 0.
        return holder.children.empty() ? nullptr : Builder().build(holder.children.front(), {}, anchor::center).node;
    } catch (const MarkupError& error) {
        reportMissing("style", error.what());
        return nullptr;
    }
}

}  // namespace qiv
