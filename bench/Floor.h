#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/Renderer.h"

namespace qiv {

/// The least that a frame can cost: the pictures of a collected frame, each made once at the size it shows on screen
/// with its colour and opacity in its pixels, so that drawing the frame is bare SDL that blends every picture once,
/// in the same order and onto the same surface. Nothing of the game runs while it draws.
class FloorFrame {
public:
    /// Takes apart what `renderer` collected last; `renderer` must outlive this.
    explicit FloorFrame(const Renderer& renderer);

    void draw() const;
    std::size_t pictureCount() const { return pictures_.size(); }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    struct Picture {
        /// Null for a plain fill.
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        SDL_Rect target;
        SDL_Color fill;
    };

    /// Null when SDL cannot take the draw apart.
    static std::unique_ptr<SDL_Texture, TextureDeleter> bake(const Renderer& renderer, const Renderer::Draw& draw,
                                                             const SDL_Rect& shown, bool solid);

    SDL_Renderer* renderer_;
    std::vector<Picture> pictures_;
};

}  // namespace qiv
