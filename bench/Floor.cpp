/*
 * Turns the draws that a renderer has collected into a flat list of textures and plain fills, then
 * plays that list back with bare SDL calls. The constructor does the costly part: it cuts each
 * draw to what shows on the screen, and `bake` renders that part of a textured one into a canvas,
 * reads it back and uploads it at exactly that size. `draw` then makes one copy or one fill per
 * entry, in the order collected. Both use the same SDL renderer and change its state.
 */
#include "bench/Floor.h"

#include <cstdint>

namespace qiv {
namespace {

// In SDL both ARGB8888 and RGB888 take four bytes a pixel, so one pitch serves the reading and
// either upload.
constexpr int kBytesPerPixel = 4;

}  // namespace

FloorFrame::FloorFrame(const Renderer& renderer) : renderer_(renderer.sdlRenderer().get()) {
    const Size output = renderer.outputSize();
    const SDL_Rect screen{0, 0, static_cast<int>(output.width), static_cast<int>(output.height)};
    for (const Renderer::Draw& draw : renderer.draws()) {
        // Only what the clip leaves on screen is made, so that nothing is clipped while the frame is drawn.
        const SDL_Rect target = toPixels(draw.target);
        const SDL_Rect clip = toPixels(draw.clip);
        SDL_Rect clipped{}, shown{};
        // With a clip that covers it, a target 100 wide at x = -30 leaves 70 columns from x = 0.
        // Empty results are dropped, so `bake` gets a size above zero.
        if (!SDL_IntersectRect(&target, &clip, &clipped) || !SDL_IntersectRect(&clipped, &screen, &shown)) continue;
        const Paint& paint = draw.paint;
        if (!draw.texture) {
            pictures_.push_back(
                {nullptr, shown, {paint.color.r, paint.color.g, paint.color.b, static_cast<Uint8>(paint.opacity)}});
            continue;
        }
        // A turned picture leaves corners uncovered, so even an opaque one must be blended then.
        const bool solid = draw.texture->isOpaque() && paint.opacity == SDL_ALPHA_OPAQUE && draw.degrees == 0;
        auto texture = bake(renderer, draw, shown, solid);
        if (!texture) continue;
        SDL_SetTextureBlendMode(texture.get(), paint.additive ? SDL_BLENDMODE_ADD
                                               : solid        ? SDL_BLENDMODE_NONE
                                                              : SDL_BLENDMODE_BLEND);
        pictures_.push_back({std::move(texture), shown, {}});
    }
    // `bake` aims the renderer at its own canvas; null gives it back its default target.
    SDL_SetRenderTarget(renderer_, nullptr);
}

std::unique_ptr<SDL_Texture, FloorFrame::TextureDeleter> FloorFrame::bake(const Renderer& owner,
                                                                          const Renderer::Draw& draw,
                                                                          const SDL_Rect& shown, bool solid) {
    SDL_Renderer* renderer = owner.sdlRenderer().get();
    // The pixels that the game's renderer takes of the texture as it uploaded it.
    const Renderer::Copy copy = owner.copyOf(draw);
    SDL_Texture* source = copy.texture;
    const std::unique_ptr<SDL_Texture, TextureDeleter> canvas(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, shown.w, shown.h));
    if (!source || !canvas || SDL_SetRenderTarget(renderer, canvas.get()) != 0) return nullptr;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(renderer);

    // Copied rather than blended, the picture keeps straight alpha, with the paint's colour and opacity in it.
    const Paint& paint = draw.paint;
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, paint.color.r, paint.color.g, paint.color.b);
    SDL_SetTextureAlphaMod(source, static_cast<Uint8>(paint.opacity));
    const SDL_Rect from{copy.x, copy.y, copy.width, copy.height};
    // The target keeps its full size, and so its scale and centre of rotation; the canvas's edges
    // cut it. With target.x = -30 and shown.x = 0, thirty columns fall off on the left.
    SDL_Rect to = toPixels(draw.target);
    to.x -= shown.x;
    to.y -= shown.y;
    // A copy that is already mirrored must not be flipped across a second time.
    const int flip = (paint.flipX && !copy.mirrored ? SDL_FLIP_HORIZONTAL : 0) | (paint.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(renderer, source, &from, &to, draw.degrees, nullptr, static_cast<SDL_RendererFlip>(flip));

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(shown.w) * shown.h);
    const int pitch = shown.w * kBytesPerPixel;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch) != 0) return nullptr;
    std::unique_ptr<SDL_Texture, TextureDeleter> picture(
        SDL_CreateTexture(renderer, solid ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                          shown.w, shown.h));
    if (!picture || SDL_UpdateTexture(picture.get(), nullptr, pixels.data(), pitch) != 0) return nullptr;
    return picture;
}

void FloorFrame::draw() const {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    for (const Picture& picture : pictures_) {
        if (picture.texture) {
            SDL_RenderCopy(renderer_, picture.texture.get(), nullptr, &picture.target);
        } else {
            SDL_SetRenderDrawColor(renderer_, picture.fill.r, picture.fill.g, picture.fill.b, picture.fill.a);
            SDL_RenderFillRect(renderer_, &picture.target);
        }
    }
    // SDL may queue its commands, so without the flush the caller's clock could stop before they
    // are carried out.
    SDL_RenderFlush(renderer_);
}

}  // namespace qiv
