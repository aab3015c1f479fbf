/*
 * Draws bars whose fill covers the share that a value has of its maximum. A changed value or
 * maximum goes through redraw, which resizes the fill and rewrites the label, while a new size
 * goes through setContentSize, which also fits the background and centres the label. Progress adds
 * a tooltip on touch, and ExpProgress lays a row of segments over the fill.
 */
#include "ui/widgets/Progress.h"

#include <fmt/core.h>

#include <algorithm>

#include "ui/widgets/TouchableSprite.h"

namespace qiv {
namespace {

constexpr int kLabelSize = 14;
constexpr Insets kThinBorder{1, 1, 1, 1};
constexpr Insets kExpBorder{1, 1, 3, 3};

/// `border` serves for frames that do not bring their own.
void setBorder(NineSlice& slice, Insets border) {
    // Insets that the frame brings are kept, and a slice whose frame was not found is left alone.
    if (slice.frame() && slice.frame()->insets == Insets()) slice.setInsets(border);
}

NineSlice* addSlice(Node& bar, std::string_view frame) {
    auto* slice = bar.add<NineSlice>(widgetFrame(frame));
    // Anchored here, a slice keeps its left end in place when its width changes, so the fill grows
    // to the right.
    slice->setAnchor(anchor::bottomLeft);
    return slice;
}

}  // namespace

ProgressBar::ProgressBar(std::string_view fillFrame, std::string_view backgroundFrame, bool withLabel,
                         std::string_view separator)
    : separator_(separator) {
    if (!backgroundFrame.empty()) background_ = addSlice(*this, backgroundFrame);
    fill_ = addSlice(*this, fillFrame);
    if (withLabel) {
        label_ = add<Label>(fmt::format("{}/{}", value_, maximum_), kLabelSize);
        label_->setOutline(colors::black);
        // Keeps the numbers above slices that are added later, such as the segments of
        // ExpProgress.
        label_->setZOrder(1);
    }
    // The bar starts at the size of its background, or of its fill when it has none. Named in full
    // because an override in a derived class cannot run yet: its members do not exist during this
    // constructor.
    ProgressBar::setContentSize((background_ ? background_ : fill_)->contentSize());
}

void ProgressBar::setValue(int value) {
    // exchange hands back the old value, so setting the same value again costs no redraw.
    if (std::exchange(value_, value) != value) redraw();
}

void ProgressBar::setMaxValue(int maximum) {
    if (std::exchange(maximum_, maximum) != maximum) redraw();
}

void ProgressBar::setContentSize(Size size) {
    Node::setContentSize(size);
    if (background_) background_->setContentSize(size);
    if (label_) label_->setPosition(size.center());
    resizeFill(size.height);
}

void ProgressBar::resizeFill(float height) {
    // Nothing can be had of a maximum of 0 (a level without experience, say), so the bar is empty then.
    const float share =
        maximum_ > 0 ? std::clamp(static_cast<float>(value_) / static_cast<float>(maximum_), 0.0f, 1.0f) : 0.0f;
    // A value of 30 out of 120 fills a quarter, 50 of a width of 200, and 150 out of 120 is held
    // to the full width. A value of 0 or less hides the fill, so no borders of an empty slice
    // remain.
    fill_->setVisible(value_ >= 1 && maximum_ > 0);
    fill_->setContentSize({width() * share, height});
}

void ProgressBar::redraw() {
    resizeFill(height());
    if (label_) label_->setText(fmt::format("{}{}{}", value_, separator_, maximum_));
}

Ref<Progress> Progress::createWithSpriteFrameName(std::string_view fillFrame, std::string_view backgroundFrame,
                                                  bool withLabel) {
    return make<Progress>(fillFrame, backgroundFrame, withLabel);
}

Progress::Progress(std::string_view fillFrame, std::string_view backgroundFrame, bool withLabel)
    : ProgressBar(fillFrame, backgroundFrame, withLabel, "/") {
    setBorder(fill(), kThinBorder);
    setTouchEnabled(true);
}

bool Progress::onTouchBegan(const Touch& touch) {
    return showTooltipOnTouch(*this, touch, tooltip_);
}

Ref<ExpProgress> ExpProgress::createWithSpriteFrameName(std::string_view fillFrame, std::string_view backgroundFrame,
                                                        std::string_view segmentFrame, int segments, bool withLabel) {
    return make<ExpProgress>(fillFrame, backgroundFrame, segmentFrame, segments, withLabel);
}

ExpProgress::ExpProgress(std::string_view fillFrame, std::string_view backgroundFrame, std::string_view segmentFrame,
                         int segments, bool withLabel)
    : ProgressBar(fillFrame, backgroundFrame, withLabel, " / ") {
    setBorder(fill(), kExpBorder);
    for (int i = 0; i < segments; ++i) setBorder(*segments_.emplace_back(addSlice(*this, segmentFrame)), kExpBorder);
}

void ExpProgress::setContentSize(Size size) {
    ProgressBar::setContentSize(size);
    resizeFill(size.height - 8);
    float x = 0;
    for (NineSlice* segment : segments_) {
        // A width of 200 with 10 segments gives a step of 20: the segments start at 0, 20, 40 and
        // so on, and each is 22 wide. Dividing inside the loop keeps a bar without segments from
        // dividing by zero.
        const float step = size.width / static_cast<float>(segments_.size());
        // Neighbours overlap, so that they share one dividing line.
        segment->setContentSize({step + 2, size.height + 2});
        // With the 2 added to the height, this lets the segment stand out by 1 below and above the
        // bar.
        segment->setPosition({x, -1});
        x += step;
    }
}

}  // namespace qiv
