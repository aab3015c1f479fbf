#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace qiv {

/// A fill over an optional background, with an optional label of value and maximum.
class ProgressBar : public Node {
public:
    int value() const { return value_; }
    int maxValue() const { return maximum_; }
    void setValue(int value);
    /// With 0 or less the bar is empty, whatever the value.
    void setMaxValue(int maximum);
    void setContentSize(Size size) override;

    NineSlice& fill() const { return *fill_; }
    /// Null for a bar without one.
    Label* label() const { return label_; }

protected:
    /// An empty name leaves the background out. `separator` goes between the label's numbers once one has changed.
    ProgressBar(std::string_view fillFrame, std::string_view backgroundFrame, bool withLabel,
                std::string_view separator);

    void resizeFill(float height);

private:
    void redraw();

    NineSlice* background_ = nullptr;
    NineSlice* fill_;
    Label* label_ = nullptr;
    std::string_view separator_;
    int value_ = 0;
    int maximum_ = 100;
};

class Progress final : public ProgressBar {
public:
    static Ref<Progress> createWithSpriteFrameName(std::string_view fillFrame, std::string_view backgroundFrame,
                                                   bool withLabel);
    Progress(std::string_view fillFrame, std::string_view backgroundFrame, bool withLabel);

    /// Without a tooltip the bar lets touches pass.
    void setTooltip(std::string text) { tooltip_ = std::move(text); }

    bool onTouchBegan(const Touch& touch) override;

private:
    std::string tooltip_;
};

/// The experience bar, framed by a row of equal segments.
class ExpProgress final : public ProgressBar {
public:
    static Ref<ExpProgress> createWithSpriteFrameName(std::string_view fillFrame, std::string_view backgroundFrame,
                                                      std::string_view segmentFrame, int segments, bool withLabel);
    ExpProgress(std::string_view fillFrame, std::string_view backgroundFrame, std::string_view segmentFrame,
                int segments, bool withLabel);

    void setContentSize(Size size) override;

private:
    std::vector<NineSlice*> segments_;
};

}  // namespace qiv
