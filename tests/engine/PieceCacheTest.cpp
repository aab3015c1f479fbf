#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <memory>

#include "engine/PieceCache.h"

namespace qiv {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF;
constexpr SDL_Point kSheet{64, 8};
constexpr SDL_Rect kPart{10, 2, 6, 4};
constexpr SDL_Point kUnstretched{kPart.w, kPart.h};

/// A software renderer over a surface of its own, and a sheet that can be filled again as an upload would.
struct Pieces : testing::Test {
    Pieces()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface),
          renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer),
          sheet(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kSheet.x,
                                  kSheet.y),
                SDL_DestroyTexture),
          cache(std::make_unique<PieceCache>(renderer.get())) {
        fill(kRed);
    }
    void fill(std::uint32_t color) {
        void* pixels = nullptr;
        int pitch = 0;
        ASSERT_EQ(SDL_LockTexture(sheet.get(), nullptr, &pixels, &pitch), 0);
        for (int y = 0; y < kSheet.y; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(pixels) + y * pitch);
            std::fill(row, row + kSheet.x, color);
        }
        SDL_UnlockTexture(sheet.get());
    }
    PieceCache::Source find(std::uint64_t upload, SDL_Point size = kUnstretched) {
        return cache->find(sheet.get(), upload, kSheet, kPart, kPart, size);
    }
    /// The first pixel of what a draw takes.
    std::uint32_t firstPixel(const PieceCache::Source& source) {
        void* pixels = nullptr;
        int pitch = 0;
        EXPECT_EQ(SDL_LockTexture(source.texture, &source.rect, &pixels, &pitch), 0);
        const std::uint32_t pixel = *static_cast<std::uint32_t*>(pixels);
        SDL_UnlockTexture(source.texture);
        return pixel;
    }

    std::shared_ptr<SDL_Surface> surface;
    std::shared_ptr<SDL_Renderer> renderer;
    std::shared_ptr<SDL_Texture> sheet;
    /// Its pieces go before the renderer.
    std::unique_ptr<PieceCache> cache;
};

TEST_F(Pieces, AreMadeForAPartAskedInTwoFramesInARowAndNeverServeAnotherUpload) {
    EXPECT_EQ(find(1).texture, sheet.get()) << "a part drawn once is drawn from its sheet";
    cache->endFrame();
    const PieceCache::Source piece = find(1);
    ASSERT_NE(piece.texture, sheet.get());
    EXPECT_EQ(piece.rect.x, 0);
    EXPECT_EQ(piece.rect.y, 0);
    EXPECT_EQ(firstPixel(piece), kRed);

    // The texture is filled anew, as one uploaded where the old one was would be: its draws take the new pixels.
    fill(kBlue);
    EXPECT_EQ(firstPixel(find(2)), kBlue);
    cache->endFrame();
    EXPECT_EQ(firstPixel(find(2)), kBlue);
    EXPECT_EQ(cache->pieceCount(), 2u);

    // Stretched, the part has a piece of its drawn size.
    find(2, {12, 8});
    const PieceCache::Source stretched = find(2, {12, 8});
    int width = 0, height = 0;
    SDL_QueryTexture(stretched.texture, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 12);
    EXPECT_EQ(height, 8);

    // A part that reaches beyond its texture, or a piece beyond what pieces may hold, is drawn as SDL draws it.
    const SDL_Rect beyond{60, 6, 10, 8};
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(cache->find(sheet.get(), 2, kSheet, beyond, beyond, {20, 16}).texture, sheet.get());
        EXPECT_EQ(find(2, {3000, 3000}).texture, sheet.get());
    }
    EXPECT_EQ(cache->pieceCount(), 3u);
}

TEST_F(Pieces, ThatAreNotDrawnForAWhileOrByTheLastFrameBeforeAPurgeAreLetGo) {
    find(1);
    cache->endFrame();
    find(1);
    find(2);
    cache->endFrame();
    find(2);
    ASSERT_EQ(cache->pieceCount(), 2u);
    cache->endFrame();
    cache->purge();
    EXPECT_EQ(cache->pieceCount(), 1u) << "the last frame drew the second upload's part alone";

    for (int frame = 0; frame < 60; ++frame) cache->endFrame();
    EXPECT_EQ(cache->pieceCount(), 0u);
    EXPECT_EQ(cache->pixelCount(), 0);
}

}  // namespace
}  // namespace qiv
