#pragma once

#include <optional>

#include "engine/Sprite.h"

namespace qiv {

/// A knob on a track, with a fill from the track's start up to the knob, that chooses a whole count from 1 to
/// `most`. The nodes come from a layout: the knob lies at the track's start there. The owner passes its touches on
/// and redraws with the count that they choose.
class CountSlider {
public:
    /// Reads the track's width and the knob's starting place.
    void bind(Node& track, NineSlice& fill, Node& knob);

    void setMost(int most) { most_ = most; }
    void setVisible(bool visible);
    /// Puts the knob where `count` lies, unless a drag holds it.
    void show(int count);

    /// A move of the finger that began on the owner. A move that misses the knob, or lies before the track's
    /// start, chooses nothing; beyond its end it chooses `most` and leaves the knob there.
    std::optional<int> drag(Vec2 world);
    /// The finger has lifted.
    void release() { dragging_ = false; }
    bool isDragging() const { return dragging_; }
    int knobOffset() const { return offset_; }

private:
    int offsetOf(int count) const;
    void place();

    Ref<Node> track_, knob_;
    Ref<NineSlice> fill_;
    float start_ = 0;
    float width_ = 0;
    int most_ = 0;
    int offset_ = 0;
    bool dragging_ = false;
};

}  // namespace qiv
