/*
 * Keeps one tab of a strip selected and shades the ends of a scroll view whose content runs on. A
 * press goes through the button's action to select, which marks the tab, and then to the callback.
 * The edges keep no scroll state: update derives their visibility from the view's current offset,
 * so it has to be called after each change.
 */
#include "ui/TabStrip.h"

#include <algorithm>
#include <tuple>

#include "engine/layout/LayoutLoader.h"

namespace qiv {
namespace {

constexpr float kEdgeWidth = 34;
constexpr Color kEdgeShade{24, 12, 14};
constexpr int kEdgeShadeOpacity = 190;
/// Less than this beyond an end is no more to see.
constexpr float kEdgeSlack = 0.5f;

}  // namespace

TabStrip::TabStrip(std::function<void(int)> onSelect, std::optional<Size> tabSize, float gap, Flow flow)
    : Box({.flow = flow, .gap = flow == Flow::Row ? Vec2(gap, 0) : Vec2(0, gap)}),
      onSelect_(std::move(onSelect)),
      tabSize_(tabSize) {}

Button& TabStrip::addTab(std::string_view caption, int tag) {
    const auto button = makeStyled<Button>("button", "tab");
    button->setName("tab" + std::to_string(tabs_.size()));
    button->setTag(tag);
    button->setTitle(caption);
    tabSize_ ? button->setContentSize(*tabSize_) : button->widenToTitle();
    button->setAction([this, tag](Button& sender) {
        // Read before select runs, because select marks the sender as selected and every press
        // would then look like a repeat.
        const bool again = sender.isSelected();
        // The selection has already moved when the callback runs, so selectedTag() gives the new
        // tag there.
        if ((!again || callsBackOnSelected_) && select(tag)) onSelect_(tag);
    });
    tabs_.push_back(button);
    addItem(button);
    // Goes through select and not the button's action, so the first tab is marked without a
    // callback.
    if (selected_ < 0) select(tag);
    return *button;
}

void TabStrip::clearTabs() {
    clearItems();
    tabs_.clear();
    // Lets the next tab added become the selected one, and keeps selectedTag from indexing the
    // emptied list.
    selected_ = -1;
}

bool TabStrip::select(int tag) {
    // Where tabs share a tag, the first one added is found. An unknown tag leaves the selection as
    // it was.
    const auto found = std::ranges::find(tabs_, tag, &Button::tag);
    if (found == tabs_.end()) return false;
    selected_ = static_cast<int>(found - tabs_.begin());
    for (const Ref<Button>& button : tabs_) button->setSelected(button == *found);
    return true;
}

int TabStrip::selectedTag() const {
    return selected_ < 0 ? -1 : tabs_[static_cast<std::size_t>(selected_)]->tag();
}

Button* TabStrip::tab(int tag) const {
    const auto found = std::ranges::find(tabs_, tag, &Button::tag);
    return found == tabs_.end() ? nullptr : found->get();
}

void TabStripEdges::attach(ScrollView& view) {
    view_ = &view;
    before_ = make<ColorLayer>(kEdgeShade, kEdgeShadeOpacity);
    after_ = make<ColorLayer>(kEdgeShade, kEdgeShadeOpacity);
    for (const auto& [edge, name, arrow] : {std::tuple{before_, "moreBefore", "skin_arrow_left_normal.png"},
                                            {after_, "moreAfter", "skin_arrow_right_normal.png"}}) {
        edge->setName(name);
        edge->setContentSize({kEdgeWidth, view.height()});
        const auto sign = edge->add<Sprite>(arrow);
        sign->place(anchor::center, edge->contentSize().center());
        // The view clips: an arrow wider than its shade or taller than the strip would lose its point.
        const float room = std::min(kEdgeWidth, view.height());
        const float largest = std::max(sign->width(), sign->height());
        // Only ever shrinks the arrow: one 68 long in a room of 34 is drawn at half size.
        if (largest > room) sign->setScale(room / largest);
        // In front of the container, which the view holds first.
        view.addChild(edge, 1);
    }
    update();
}

void TabStripEdges::update() {
    // Does nothing until a view has been attached.
    if (!view_) return;
    const float offset = view_->contentOffset().x;
    before_->setPosition({0, 0});
    after_->setPosition({view_->width() - kEdgeWidth, 0});
    before_->setVisible(offset < -kEdgeSlack);
    // The offset falls from 0 to the minimum as the strip scrolls on. With a minimum of -200, both
    // arrows show at -100, and only the left one at -200.
    after_->setVisible(offset > view_->minContainerOffset().x + kEdgeSlack);
}

}  // namespace qiv
