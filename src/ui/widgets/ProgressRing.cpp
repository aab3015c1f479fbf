/*
 * Shows a percentage as lit segments around a dimmed picture. The constructor places all the
 * segments once, hidden and in clockwise order, and setPercentage then switches their visibility,
 * so the order in the list decides how the ring fills.
 */
#include "ui/widgets/ProgressRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/widgets/TouchableSprite.h"

namespace qiv {
namespace {

/// How much of the picture shows through where the ring is not yet filled.
constexpr int kTrackOpacity = 90;

}  // namespace

Ref<ProgressRing> ProgressRing::replace(Sprite& sprite, std::string_view segmentFrame) {
    Node* parent = sprite.parent();
    if (!parent) return nullptr;
    auto ring = make<ProgressRing>(sprite.frame(), segmentFrame);
    // Everything the ring takes over is read before the sprite is removed, since its parent may
    // hold the last reference to it. The ring is centred on this position, whatever the sprite's
    // anchor.
    ring->setPosition(sprite.position());
    ring->setName(sprite.name());
    ring->setVisible(sprite.isVisible());
    parent->addChild(ring, sprite.zOrder());
    sprite.removeFromParent();
    return ring;
}

ProgressRing::ProgressRing(Ref<SpriteFrame> frame, std::string_view segmentFrame) {
    setAnchor(anchor::center);
    auto* track = add<Sprite>(std::move(frame));
    track->setOpacity(kTrackOpacity);
    setContentSize(track->contentSize());
    track->setPosition(contentSize().center());

    const float radius = std::min(width(), height()) / 2;
    const Ref<SpriteFrame> segment = widgetFrame(segmentFrame);
    for (int i = 0; i < kSegments; ++i) {
        // The half step aims at the middle of a segment: with 20 segments of 18 degrees they lie
        // at 9, 27 and so on up to 351.
        const float degrees = (static_cast<float>(i) + 0.5f) * 360.0f / kSegments;
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        auto* piece = add<Sprite>(segment);
        // Clockwise from the top, with y pointing up.
        const float inward = segment ? segment->size.height / 2 : 0;
        // Sine for x and cosine for y put 0 degrees at the top. Moving in by half the segment's
        // height lets its outer edge touch the circle.
        piece->setPosition(contentSize().center() + Vec2(std::sin(radians), std::cos(radians)) * (radius - inward));
        piece->setRotation(degrees);
        piece->setVisible(false);
        segments_.push_back(piece);
    }
}

void ProgressRing::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
    // Rounds to the nearest segment: 2 percent gives 0.4 and lights none, 50 lights 10, and 98
    // gives 19.6 and lights all 20.
    const auto lit = static_cast<int>(std::lround(percentage_ * kSegments / 100));
    for (int i = 0; i < kSegments; ++i) segments_[i]->setVisible(i < lit);
}

}  // namespace qiv
