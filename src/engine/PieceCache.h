#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace qiv {

/// Copies of the parts of textures that a renderer without a graphics card draws again and again, each a texture of
/// its own and, where the draw stretches its part, already at the size it is drawn.
///
/// Blending costs what reading the pixels costs. A figure's frame in a sheet many times its width has its rows a page
/// apart, so each row of it costs a page of address translation and parts of cache lines at both of its ends; the same
/// rows in a piece of their own lie side by side. A stretched part, which SDL stretches into a surface made and freed
/// for every draw, is stretched once.
///
/// A piece is made the second time its part is asked within two frames, so that what is drawn once, as a window's
/// first frame, or at a new size every frame, as a zoom, is not copied for nothing. Pieces that have not been drawn for
/// a while are let go.
class PieceCache {
public:
    /// What a draw takes its pixels from.
    struct Source {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{};
    };

    explicit PieceCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Where to draw `source` of `texture` from at `size`: a piece, or the texture itself while there is none.
    /// `upload` tells uploads apart, so that a texture made where an old one was is never taken for it, and
    /// `texturePixels` is its size. `part`, which holds `source`, is what a piece of it copies: the same for every draw
    /// of the picture wherever rounding puts it.
    Source find(SDL_Texture* texture, std::uint64_t upload, SDL_Point texturePixels, SDL_Rect part, SDL_Rect source,
                SDL_Point size);
    /// Whether `find` would take `source` of that upload, drawn at `size` other than its own, from a piece that is
    /// stretched already, rather than have SDL stretch it.
    bool holdsStretched(std::uint64_t upload, SDL_Rect source, SDL_Point size) const;
    /// Counts the frame, and lets go of the pieces that have not been drawn for a while.
    void endFrame();
    /// Lets go of every piece that the last frame did not draw.
    void purge();
    std::size_t pieceCount() const;
    /// The pixels that the pieces hold.
    std::int64_t pixelCount() const { return pixels_; }

private:
    struct Key {
        std::uint64_t upload;
        SDL_Rect part;
        /// Zero for a piece at the part's own size.
        SDL_Point size;
        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, TextureDeleter> piece;
        std::int64_t lastFrame = 0;
    };

    /// Null where the texture cannot be read back.
    SDL_Texture* pieceFor(SDL_Texture* texture, const SDL_Rect& part, SDL_Point size);
    void forgetOlderThan(std::int64_t frame);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::int64_t frame_ = 1;
    std::int64_t pixels_ = 0;
};

}  // namespace qiv
