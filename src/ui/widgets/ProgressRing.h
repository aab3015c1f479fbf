#pragma once

#include <vector>

#include "engine/Sprite.h"

namespace qiv {

/// A ring that fills clockwise from the top: the picture of a sprite, dimmed, under as many lit segments as the
/// percentage asks for.
class ProgressRing final : public Node {
public:
    static constexpr int kSegments = 20;

    /// Takes the place of `sprite` in its parent, with its position, order and name; null when it has no parent.
    static Ref<ProgressRing> replace(Sprite& sprite, std::string_view segmentFrame);
    ProgressRing(Ref<SpriteFrame> frame, std::string_view segmentFrame);

    float percentage() const { return percentage_; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);

private:
    float percentage_ = 0;
    std::vector<Sprite*> segments_;
};

}  // namespace qiv
