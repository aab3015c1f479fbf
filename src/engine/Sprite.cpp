/*
 * Draws images from texture frames, either whole or as nine pieces whose borders keep their size
 * while the middle stretches. Local coordinates grow upwards and texture rows downwards, so both
 * drawing and hit-testing turn the vertical axis over. Without a frame, nothing is drawn.
 */
#include "engine/Sprite.h"

#include <array>

#include "engine/Renderer.h"

namespace qiv {
namespace {

/// The four lines that cut a length into border, middle and border. Borders that do not fit shrink alike.
std::array<float, 4> cuts(float length, float first, float last) {
    // Borders of 10 and 30 in a length of 20 shrink by half, giving cuts at 0, 5, 5 and 20, with
    // no middle left.
    const float shrink = first + last > length && length >= 0 ? length / (first + last) : 1;
    return {0, first * shrink, length - last * shrink, length};
}

}  // namespace

Sprite::Sprite(Ref<SpriteFrame> frame) : Sprite() {
    Sprite::setFrame(std::move(frame));
}

void Sprite::setFrame(Ref<SpriteFrame> frame) {
    frame_ = std::move(frame);
    setContentSize(frame_ ? frame_->size : Size());
}

// Needs a frame; the callers check for one. Flipping mirrors the area within the frame's full
// size: from 10 to 40 in a width of 100 becomes 60 to 90.
Rect Sprite::drawnArea() const {
    Rect area = frame_->drawnArea();
    if (flipX_) area.origin.x = frame_->size.width - area.maxX();
    if (flipY_) area.origin.y = frame_->size.height - area.maxY();
    return area;
}

int Sprite::alphaAt(Vec2 local) const {
    if (!frame_) return 0;
    const Rect area = drawnArea();
    // With an area from 10 to 50 in height, a point at 45 is in row 5 from the top, or in row 35
    // when flipped.
    const Vec2 inPixels(flipX_ ? area.maxX() - local.x : local.x - area.minX(),
                        flipY_ ? local.y - area.minY() : area.maxY() - local.y);
    // Beyond the area, the texture may hold other frames' pixels.
    if (inPixels.x < 0 || inPixels.y < 0 || inPixels.x >= area.size.width || inPixels.y >= area.size.height) return 0;
    const Vec2 pixel = frame_->source.origin + inPixels;
    return frame_->texture->alphaAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

void Sprite::draw(Renderer& renderer, const Transform& toScreen) {
    if (!frame_) return;
    renderer.draw(*frame_->texture, frame_->source, toScreen, drawnArea(),
                  {color(), opacity(), flipX_, flipY_, additive_});
}

NineSlice::NineSlice(Ref<SpriteFrame> frame) : NineSlice() {
    setFrame(std::move(frame));
}

void NineSlice::setFrame(Ref<SpriteFrame> frame) {
    frame_ = std::move(frame);
    // A size that was already set stays, unlike in `Sprite`, which takes on the size of each new
    // frame.
    if (frame_ && contentSize() == Size()) setContentSize(frame_->size);
}

// Insets set on the object come first, then the frame's own, then thirds of the source in whole
// pixels: a width of 32 gives borders of 10 and a middle of 12.
Insets NineSlice::insets() const {
    if (insets_ || !frame_) return insets_.value_or(Insets());
    if (frame_->insets != Insets()) return frame_->insets;
    const float across = std::floor(frame_->source.size.width / 3), down = std::floor(frame_->source.size.height / 3);
    return {across, down, across, down};
}

void NineSlice::draw(Renderer& renderer, const Transform& toScreen) {
    if (!frame_ || !renderer.isOnScreen(toScreen, {{}, contentSize()})) return;
    const auto [left, top, right, bottom] = insets();
    const Rect& source = frame_->source;
    const auto fromX = cuts(source.size.width, left, right), fromY = cuts(source.size.height, top, bottom);
    const auto toX = cuts(width(), left, right), toY = cuts(height(), top, bottom);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect from(source.minX() + fromX[column], source.minY() + fromY[row],
                            fromX[column + 1] - fromX[column], fromY[row + 1] - fromY[row]);
            // Rows count from the top, so with a height of 50 and a top border of 10, row 0 starts
            // at y = 40.
            const Rect to(toX[column], height() - toY[row + 1], toX[column + 1] - toX[column], toY[row + 1] - toY[row]);
            renderer.draw(*frame_->texture, from, toScreen, to, {color(), opacity()});
        }
    }
}

}  // namespace qiv
