#include "engine/PieceCache.h"

#include <cstring>
#include <functional>

#include "engine/Sdl.h"

namespace qiv {
namespace {

constexpr int kBytesPerPixel = 4;
/// About a second of frames at 60 a second: long enough for a figure's walk to come round again.
constexpr std::int64_t kKeptFrames = 60;
constexpr std::int64_t kFramesBetweenSweeps = 16;
/// At most 16 MB of pieces; beyond that, parts are drawn from their textures as they are.
constexpr std::int64_t kMostPixels = 4 << 20;

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

bool PieceCache::Key::operator==(const Key& other) const {
    return upload == other.upload && SDL_RectEquals(&part, &other.part) && size.x == other.size.x &&
           size.y == other.size.y;
}

std::size_t PieceCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::uint64_t>()(key.upload);
    for (const int value : {key.part.x, key.part.y, key.part.w, key.part.h, key.size.x, key.size.y}) {
        hash = hash * 1000003 ^ std::hash<int>()(value);
    }
    return hash;
}

void PieceCache::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

PieceCache::Source PieceCache::find(SDL_Texture* texture, std::uint64_t upload, SDL_Point texturePixels, SDL_Rect part,
                                    SDL_Rect source, SDL_Point size) {
    const Source direct{texture, source};
    const bool stretched = source.w != size.x || source.h != size.y;
    // A part nearly as wide as its texture has its rows side by side already.
    if (!stretched && (source.w * 2 > texturePixels.x || !contains(part, source))) return direct;
    const Key key{upload, stretched ? source : part, stretched ? size : SDL_Point{}};
    // SDL clips what it draws to the texture, and a piece must take no pixel from beyond it either.
    if (!contains({0, 0, texturePixels.x, texturePixels.y}, key.part)) return direct;
    auto [found, added] = entries_.try_emplace(key);
    Entry& entry = found->second;
    const bool again = !added && entry.lastFrame >= frame_ - 1;
    entry.lastFrame = frame_;
    const SDL_Point pieceSize = stretched ? size : SDL_Point{part.w, part.h};
    if (!entry.piece && again && pixels_ + static_cast<std::int64_t>(pieceSize.x) * pieceSize.y <= kMostPixels) {
        entry.piece.reset(pieceFor(texture, key.part, key.size));
    }
    if (!entry.piece) return direct;
    if (stretched) return {entry.piece.get(), {0, 0, size.x, size.y}};
    return {entry.piece.get(), {source.x - part.x, source.y - part.y, source.w, source.h}};
}

bool PieceCache::holdsStretched(std::uint64_t upload, SDL_Rect source, SDL_Point size) const {
    const auto found = entries_.find(Key{upload, source, size});
    return found != entries_.end() && found->second.piece;
}

SDL_Texture* PieceCache::pieceFor(SDL_Texture* texture, const SDL_Rect& part, SDL_Point size) {
    Uint32 format = 0;
    int access = 0;
    // Only a texture that is written in place can be read back.
    if (SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) != 0 || access != SDL_TEXTUREACCESS_STREAMING)
        return nullptr;
    const SDL_Point pixels = size.x ? size : SDL_Point{part.w, part.h};
    std::unique_ptr<SDL_Texture, TextureDeleter> piece(
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, pixels.x, pixels.y));
    void* from = nullptr;
    void* to = nullptr;
    int fromPitch = 0, toPitch = 0;
    if (!piece || SDL_LockTexture(texture, &part, &from, &fromPitch) != 0) return nullptr;
    bool copied = false;
    if (SDL_LockTexture(piece.get(), nullptr, &to, &toPitch) == 0) {
        if (!size.x) {
            for (int row = 0; row < part.h; ++row) {
                std::memcpy(static_cast<char*>(to) + static_cast<std::ptrdiff_t>(row) * toPitch,
                            static_cast<const char*>(from) + static_cast<std::ptrdiff_t>(row) * fromPitch,
                            static_cast<std::size_t>(part.w) * kBytesPerPixel);
            }
            copied = true;
        } else {
            // As SDL stretches a part that it blends, into a surface of the drawn size, so that it looks the same.
            const sdl::Surface whole(SDL_CreateRGBSurfaceWithFormatFrom(from, part.w, part.h, 32, fromPitch, format));
            const sdl::Surface stretched(SDL_CreateRGBSurfaceWithFormatFrom(to, size.x, size.y, 32, toPitch, format));
            copied = whole && stretched && SDL_SoftStretchLinear(whole.get(), nullptr, stretched.get(), nullptr) == 0;
        }
        SDL_UnlockTexture(piece.get());
    }
    SDL_UnlockTexture(texture);
    if (!copied) return nullptr;
    pixels_ += static_cast<std::int64_t>(pixels.x) * pixels.y;
    return piece.release();
}

void PieceCache::endFrame() {
    if (++frame_ % kFramesBetweenSweeps == 0) forgetOlderThan(frame_ - kKeptFrames);
}

void PieceCache::purge() {
    forgetOlderThan(frame_ - 1);
}

std::size_t PieceCache::pieceCount() const {
    std::size_t count = 0;
    for (const auto& [key, entry] : entries_) count += entry.piece != nullptr;
    return count;
}

void PieceCache::forgetOlderThan(std::int64_t frame) {
    std::erase_if(entries_, [&](const auto& item) {
        const auto& [key, entry] = item;
        if (entry.lastFrame >= frame) return false;
        if (entry.piece) {
            int width = 0, height = 0;
            SDL_QueryTexture(entry.piece.get(), nullptr, nullptr, &width, &height);
            pixels_ -= static_cast<std::int64_t>(width) * height;
        }
        return true;
    });
}

}  // namespace qiv
