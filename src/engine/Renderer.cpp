#include "engine/Renderer.h"

#include <algorithm>
#include <numbers>

#include "engine/Log.h"
#include "engine/PieceCache.h"
#include "engine/Sdl.h"

namespace qiv {

SDL_Rect toPixels(const Rect& rect) {
    // Edges are rounded rather than sizes, so that neighbours meet without a seam.
    const auto round = [](float value) { return static_cast<int>(std::floor(value + 0.5f)); };
    const int x = round(rect.minX()), y = round(rect.minY());
    return {x, y, round(rect.maxX()) - x, round(rect.maxY()) - y};
}

std::unique_ptr<Renderer> Renderer::offscreen(Size pixels) {
    const SDL_Rect size = toPixels({{}, pixels});
    const std::shared_ptr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
    if (!renderer) return nullptr;
    const auto destroy = [surface](SDL_Renderer* old) { SDL_DestroyRenderer(old); };
    return std::make_unique<Renderer>(std::shared_ptr<SDL_Renderer>(renderer, destroy), nullptr);
}

namespace {

/// What glGetString is asked for to learn the renderer's name.
constexpr unsigned kGlRenderer = 0x1F01;

OfferedRenderer describe(SDL_Renderer* renderer) {
    OfferedRenderer offered;
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return offered;
    offered.driver = info.name;
    offered.accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    // SDL's OpenGL renderers leave their context current once they are made.
    if (SDL_GL_GetCurrentContext()) {
        using GetString = const unsigned char* (*)(unsigned);
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        if (const unsigned char* name = getString ? getString(kGlRenderer) : nullptr) {
            offered.glRenderer = reinterpret_cast<const char*>(name);
        }
    }
    return offered;
}

SDL_Renderer* makeSoftwareRenderer(SDL_Window* window) {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::string_view(info.name) == "software") {
            return SDL_CreateRenderer(window, index, SDL_RENDERER_SOFTWARE);
        }
    }
    SDL_SetError("SDL has no software renderer");
    return nullptr;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::forWindow(std::shared_ptr<SDL_Window> window, RendererForcing forcing) {
    // Otherwise SDL shows a software renderer's pixels through OpenGL, which may be the very rasteriser that it
    // stands in for. An accelerated renderer has no use for the hint.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = nullptr;
    OfferedRenderer offered;
    if (forcing != RendererForcing::Software) {
        // Asked for an accelerated one, SDL still makes what its hints name, the software renderer among them.
        renderer = SDL_CreateRenderer(window.get(), -1,
                                      forcing == RendererForcing::Accelerated
                                          ? SDL_RENDERER_PRESENTVSYNC
                                          : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        offered = describe(renderer);
    }
    const RendererChoice choice = chooseRenderer(offered, forcing);
    if (choice.kind == RendererKind::Software && !(renderer && offered.driver == "software")) {
        if (renderer) SDL_DestroyRenderer(renderer);
        renderer = makeSoftwareRenderer(window.get());
    }
    if (!renderer) return nullptr;
    const OfferedRenderer made = describe(renderer);
    if (choice.kind == RendererKind::Accelerated && !made.accelerated) {
        logInfo("the window is drawn by {}: an accelerated renderer was asked for, and SDL made none", made.driver);
    } else {
        logInfo("the window is drawn by {}, since {}", made.driver, choice.why);
    }
    const auto destroy = [window](SDL_Renderer* old) { SDL_DestroyRenderer(old); };
    return std::make_unique<Renderer>(std::shared_ptr<SDL_Renderer>(renderer, destroy), window.get());
}

Renderer::Renderer(std::shared_ptr<SDL_Renderer> renderer, SDL_Window* window)
    : renderer_(std::move(renderer)), window_(window) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        pieces_ = std::make_unique<PieceCache>(renderer_.get());
    }
}

Renderer::~Renderer() = default;

Size Renderer::outputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

void Renderer::beginFrame(Rect viewport, float pixelScale) {
    draws_.clear();
    clip_ = viewport;
    pixelScale_ = pixelScale;
}

void Renderer::draw(Texture& texture, Rect source, const Transform& toScreen, Rect area, const Paint& paint) {
    if (!source.size.empty()) add(&texture, source, toScreen, area, paint);
}

void Renderer::fill(const Transform& toScreen, Rect area, const Paint& paint) {
    add(nullptr, {}, toScreen, area, paint);
}

void Renderer::add(Texture* texture, Rect source, const Transform& toScreen, Rect area, Paint paint) {
    // Beyond this a picture is a fault in the content, and the software renderer would allocate all of it.
    constexpr float kLargestPicture = 16384;
    Rect target = toScreen.apply(area);
    if (paint.opacity <= 0 || area.size.empty() || !clip_.intersects(target)) return;
    if (!texture) target = target.intersection(clip_);
    if (target.size.width > kLargestPicture || target.size.height > kLargestPicture) return;

    float degrees = 0;
    if (toScreen.b == 0 && toScreen.c == 0) {
        paint.flipX ^= toScreen.a < 0;
        paint.flipY ^= toScreen.d > 0;
    } else if (texture) {
        const Size size{area.size.width * std::hypot(toScreen.a, toScreen.b),
                        area.size.height * std::hypot(toScreen.c, toScreen.d)};
        target = {target.center() - size.center(), size};
        degrees = std::atan2(toScreen.b, toScreen.a) * 180 / std::numbers::pi_v<float>;
        paint.flipY ^= toScreen.a * toScreen.d - toScreen.b * toScreen.c > 0;
    }
    draws_.push_back({texture, source, target, clip_, degrees, paint});
}

void Renderer::upload() {
    for (const Draw& draw : draws_) {
        copyOf(draw);
    }
}

void Renderer::submit() {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    Rect clip;
    for (const Draw& draw : draws_) {
        const SDL_Rect pixels = toPixels(draw.clip);
        if (SDL_RectEmpty(&pixels)) continue;
        if (std::exchange(clip, draw.clip) != draw.clip) SDL_RenderSetClipRect(renderer_.get(), &pixels);
        submit(draw);
    }
    SDL_RenderFlush(renderer_.get());
    if (pieces_) pieces_->endFrame();
}

void Renderer::purge() {
    if (pieces_) pieces_->purge();
}

void Renderer::submit(const Draw& draw) {
    const auto& [color, opacity, flipX, flipY, additive] = draw.paint;
    const SDL_Rect target = toPixels(draw.target);
    if (SDL_RectEmpty(&target)) return;
    if (!draw.texture) {
        SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, static_cast<Uint8>(opacity));
        SDL_RenderFillRect(renderer_.get(), &target);
        return;
    }

    const Copy copy = copyOf(draw);
    if (!copy.texture) return;
    const bool solid = draw.texture->isOpaque() && opacity == SDL_ALPHA_OPAQUE && draw.degrees == 0;
    PieceCache::Source source{copy.texture, {copy.x, copy.y, copy.width, copy.height}};
    // A turned picture is turned through a surface of SDL's own anyway.
    if (pieces_ && draw.degrees == 0) {
        source = pieces_->find(copy.texture, copy.upload,
                               {static_cast<int>(copy.uploaded.width), static_cast<int>(copy.uploaded.height)},
                               toPixels(copy.part), source.rect, {target.w, target.h});
    }
    SDL_SetTextureBlendMode(source.texture, additive ? SDL_BLENDMODE_ADD
                                            : solid  ? SDL_BLENDMODE_NONE
                                                     : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(source.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(source.texture, static_cast<Uint8>(opacity));
    const int flip = (flipX && !copy.mirrored ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(renderer_.get(), source.texture, &source.rect, &target, draw.degrees, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
}

Renderer::Copy Renderer::copyOf(const Draw& draw) const {
    if (!draw.texture) return {};
    const SDL_Rect target = toPixels(draw.target);
    // A software renderer flips through a copy of the picture for every draw, so a picture drawn mirrored is kept
    // mirrored as well.
    Upload upload;
    bool mirrored = draw.paint.flipX && draw.degrees == 0;
    if (mirrored) upload = draw.texture->mirroredUpload(renderer_, pixelScale_);
    if (!upload.texture) {
        mirrored = false;
        upload = draw.texture->upload(renderer_, pixelScale_);
    }
    if (!upload.texture) return {};
    Rect uploaded(draw.source.origin.x * upload.scale.x, draw.source.origin.y * upload.scale.y,
                  draw.source.size.width * upload.scale.x, draw.source.size.height * upload.scale.y);
    if (mirrored) uploaded.origin.x = upload.pixels.width - uploaded.maxX();
    SDL_Rect source = toPixels(uploaded);
    // Textures are uploaded at the size that the screen shows them, so a sprite that nothing scales is copied pixel
    // for pixel. The target keeps its rounded edges, so that neighbours still meet; a pixel more or less of the
    // picture comes from the ring of edge pixels that sheets have around every frame.
    if (draw.degrees == 0 && std::abs(uploaded.size.width - static_cast<float>(target.w)) <= 1 &&
        std::abs(uploaded.size.height - static_cast<float>(target.h)) <= 1) {
        const auto start = [](float at, int length, float limit) {
            return std::clamp(static_cast<int>(std::floor(at + 0.5f)), 0,
                              std::max(0, static_cast<int>(limit) - length));
        };
        source = {start(uploaded.minX(), target.w, upload.pixels.width),
                  start(uploaded.minY(), target.h, upload.pixels.height), target.w, target.h};
    }
    const auto ring = [](float from, float to, float limit) {
        const float start = std::max(0.0f, std::floor(from) - 1);
        return std::pair(start, std::min(limit, std::ceil(to) + 1) - start);
    };
    const auto [partX, partWidth] = ring(uploaded.minX(), uploaded.maxX(), upload.pixels.width);
    const auto [partY, partHeight] = ring(uploaded.minY(), uploaded.maxY(), upload.pixels.height);
    return {upload.texture, source.x,      source.y,
            source.w,       source.h,      mirrored,
            upload.serial,  upload.pixels, Rect(partX, partY, partWidth, partHeight)};
}

void Renderer::present() {
    SDL_RenderPresent(renderer_.get());
    ++presents_;
}

Image Renderer::capture() const {
    const SDL_Rect size = toPixels({{}, outputSize()});
    Image image{size.w, size.h, std::vector<std::uint32_t>(static_cast<std::size_t>(size.w) * size.h)};
    SDL_RenderReadPixels(renderer_.get(), nullptr, sdl::kPixelFormat, image.pixels.data(), size.w * 4);
    return image;
}

void Renderer::showMessageBox(const std::string& text, const std::string& title) const {
    if (window_) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_);
}

}  // namespace qiv
