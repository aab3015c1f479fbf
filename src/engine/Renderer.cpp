#include "engine/Renderer.h"

#include <algorithm>
#include <numbers>
#include <optional>
#include <unordered_map>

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

namespace {

/// A frame that differs in more than this share of the screen is drawn whole, which costs no more.
constexpr double kMostChangedShare = 0.5;

bool intersects(const SDL_Rect& one, const SDL_Rect& other) {
    return SDL_HasIntersection(&one, &other) == SDL_TRUE;
}

SDL_Rect intersect(const SDL_Rect& one, const SDL_Rect& other) {
    SDL_Rect common{};
    return SDL_IntersectRect(&one, &other, &common) ? common : SDL_Rect{};
}

/// The screen in tiles, each of which is drawn again whole or not at all, so that many small changes make few parts.
class Tiles {
public:
    static constexpr int kSize = 32;

    explicit Tiles(SDL_Rect screen)
        : screen_(screen),
          columns_((screen.w + kSize - 1) / kSize),
          rows_((screen.h + kSize - 1) / kSize),
          marked_(static_cast<std::size_t>(columns_) * rows_) {}

    void mark(const SDL_Rect& rect) {
        forEach(rect, [this](std::size_t tile) {
            marked_[tile] = true;
            return true;
        });
    }
    bool touches(const SDL_Rect& rect) const {
        bool any = false;
        forEach(rect, [&](std::size_t tile) { return !(any = marked_[tile]); });
        return any;
    }
    bool covers(const SDL_Rect& rect) const {
        bool all = true;
        forEach(rect, [&](std::size_t tile) { return all = marked_[tile]; });
        return all;
    }
    /// The marked tiles as rectangles: runs along each row, and runs of rows with the same runs.
    std::vector<SDL_Rect> parts() const {
        std::vector<SDL_Rect> parts;
        std::vector<std::size_t> above;
        for (int row = 0; row < rows_; ++row) {
            std::vector<std::size_t> here;
            for (int column = 0; column < columns_;) {
                if (!marked_[index(column, row)]) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns_ && marked_[index(column, row)]) ++column;
                const SDL_Rect run = intersect({first * kSize, row * kSize, (column - first) * kSize, kSize}, screen_);
                const auto same = std::ranges::find_if(
                    above, [&](std::size_t i) { return parts[i].x == run.x && parts[i].w == run.w; });
                if (same != above.end()) {
                    parts[*same].h += run.h;
                    here.push_back(*same);
                } else {
                    here.push_back(parts.size());
                    parts.push_back(run);
                }
            }
            above = std::move(here);
        }
        return parts;
    }

private:
    std::size_t index(int column, int row) const { return static_cast<std::size_t>(row) * columns_ + column; }
    /// Calls `visit` with each tile that `rect` reaches, until it answers false.
    template <class Visit>
    void forEach(const SDL_Rect& rect, Visit visit) const {
        const SDL_Rect on = intersect(rect, screen_);
        if (SDL_RectEmpty(&on)) return;
        for (int row = on.y / kSize; row <= (on.y + on.h - 1) / kSize; ++row) {
            for (int column = on.x / kSize; column <= (on.x + on.w - 1) / kSize; ++column) {
                if (!visit(index(column, row))) return;
            }
        }
    }

    SDL_Rect screen_;
    int columns_;
    int rows_;
    std::vector<bool> marked_;
};

}  // namespace

struct Renderer::Mark {
    /// Which of the frame's draws it is.
    std::size_t draw = 0;
    SDL_Texture* texture = nullptr;
    std::uint64_t upload = 0;
    SDL_Rect source{};
    bool mirrored = false;
    SDL_Rect target{};
    SDL_Rect clip{};
    float degrees = 0;
    Paint paint;
    /// The pixels that it may change.
    SDL_Rect bounds{};
    /// SDL stretches, turns or flips it as a whole and then clips it, taking other pixels for a part of it than for
    /// the whole: it is drawn again whole or not at all.
    bool whole = false;

    bool looksLike(const Mark& other) const {
        return texture == other.texture && upload == other.upload && SDL_RectEquals(&source, &other.source) &&
               mirrored == other.mirrored && SDL_RectEquals(&target, &other.target) &&
               SDL_RectEquals(&clip, &other.clip) && degrees == other.degrees && paint == other.paint;
    }
    std::size_t hash() const {
        std::size_t hash = std::hash<const void*>()(texture) ^ std::hash<std::uint64_t>()(upload);
        for (const int value : {source.x, source.y, source.w, source.h, target.x, target.y, target.w, target.h, clip.x,
                                clip.y, clip.w, clip.h, paint.opacity}) {
            hash = hash * 1000003 ^ std::hash<int>()(value);
        }
        return hash;
    }
};

/// The parts of the screen where frame `now` may differ from frame `before`. A pixel outside all of them is covered by
/// draws that look alike in both, in the same order, and so is the same.
std::vector<SDL_Rect> Renderer::changes(const std::vector<Mark>& before, const std::vector<Mark>& now) {
    std::vector<SDL_Rect> parts;
    if (std::ranges::equal(before, now, [](const Mark& a, const Mark& b) { return a.looksLike(b); })) return parts;
    std::unordered_multimap<std::size_t, std::size_t> earlier;
    earlier.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) earlier.emplace(before[i].hash(), i);
    std::vector<bool> matched(before.size());
    const auto change = [&parts](const SDL_Rect& bounds) {
        if (!SDL_RectEmpty(&bounds)) parts.push_back(bounds);
    };
    // Draws that are in both frames but not in the same order change what lies where both cover.
    std::optional<std::size_t> latest;
    for (const Mark& mark : now) {
        std::optional<std::size_t> match;
        for (auto [at, end] = earlier.equal_range(mark.hash()); at != end; ++at) {
            const std::size_t i = at->second;
            if (!matched[i] && before[i].looksLike(mark) && (!match || i < *match)) match = i;
        }
        if (!match) {
            change(mark.bounds);
            continue;
        }
        matched[*match] = true;
        if (latest && *match < *latest) change(mark.bounds);
        latest = std::max(latest.value_or(0), *match);
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!matched[i]) change(before[i].bounds);
    }
    return parts;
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

SDL_Renderer* makeOffered(SDL_Window* window, RendererForcing forcing) {
    // Asked for an accelerated one, SDL still makes what its hints name, the software renderer among them.
    return SDL_CreateRenderer(window, -1,
                              forcing == RendererForcing::Accelerated
                                  ? SDL_RENDERER_PRESENTVSYNC
                                  : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

}  // namespace

OfferedRenderer Renderer::offeredFor(SDL_Window* window) {
    // With the hints of `forWindow`, so that what is offered here is what it would be offered.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = makeOffered(window, RendererForcing::None);
    OfferedRenderer offered = describe(renderer);
    if (renderer) SDL_DestroyRenderer(renderer);
    return offered;
}

std::unique_ptr<Renderer> Renderer::forWindow(std::shared_ptr<SDL_Window> window, RendererForcing forcing,
                                              const RendererProbe& probe) {
    // Otherwise SDL shows a software renderer's pixels through OpenGL, which may be the very rasteriser that it
    // stands in for. An accelerated renderer has no use for the hint.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = nullptr;
    OfferedRenderer offered;
    if (forcing == RendererForcing::None && probe) {
        // OpenGL is loaded here only when it is the one that draws.
        offered = probe();
        if (chooseRenderer(offered, forcing).kind == RendererKind::Accelerated) {
            renderer = makeOffered(window.get(), forcing);
            // What this process is given is what counts: where it cannot make what the probe's could, it draws
            // with the software renderer rather than with none.
            offered = describe(renderer);
        }
    } else if (forcing != RendererForcing::Software) {
        renderer = makeOffered(window.get(), forcing);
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
    auto drawing = std::make_unique<Renderer>(std::shared_ptr<SDL_Renderer>(renderer, destroy), window.get());
    // The software renderer draws straight into the window's pixels, which stay until it draws there again.
    drawing->setRedraw(made.accelerated ? Redraw::WhenChanged : Redraw::ChangedParts);
    return drawing;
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

void Renderer::setRedraw(Redraw redraw) {
    redraw_ = redraw;
    whole_ = true;
}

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

std::vector<Renderer::Mark> Renderer::marks() const {
    std::vector<Mark> marks;
    marks.reserve(draws_.size());
    for (std::size_t i = 0; i < draws_.size(); ++i) {
        const Draw& draw = draws_[i];
        Mark mark{.draw = i, .clip = toPixels(draw.clip), .degrees = draw.degrees, .paint = draw.paint};
        mark.target = toPixels(draw.target);
        if (draw.texture) {
            const Copy copy = copyOf(draw);
            // A texture that cannot be made draws nothing.
            if (!copy.texture) continue;
            mark.texture = copy.texture;
            mark.upload = copy.upload;
            mark.source = {copy.x, copy.y, copy.width, copy.height};
            mark.mirrored = copy.mirrored;
            // A part that a piece holds stretched already is copied as it is.
            const bool stretched = (copy.width != mark.target.w || copy.height != mark.target.h) &&
                                   !(pieces_ && draw.degrees == 0 &&
                                     pieces_->holdsStretched(copy.upload, mark.source, {mark.target.w, mark.target.h}));
            mark.whole = stretched || draw.degrees != 0 || (draw.paint.flipX && !copy.mirrored) || draw.paint.flipY;
        }
        SDL_Rect reach = mark.target;
        if (draw.degrees != 0) {
            // However it is turned, it stays within the circle through its corners.
            const int radius =
                static_cast<int>(std::ceil(std::hypot(draw.target.size.width, draw.target.size.height) / 2)) + 1;
            const SDL_Point centre{reach.x + reach.w / 2, reach.y + reach.h / 2};
            reach = {centre.x - radius - 1, centre.y - radius - 1, 2 * radius + 2, 2 * radius + 2};
        }
        mark.bounds = intersect(reach, mark.clip);
        marks.push_back(mark);
    }
    return marks;
}

void Renderer::render() {
    const Size screen = outputSize();
    // Pictures and measurements are drawn whole, and are not compared with anything.
    if (redraw_ == Redraw::Always) {
        markedScreen_ = screen;
        return redrawWhole();
    }
    std::vector<Mark> marks = this->marks();
    const bool unknown = whole_ || screen != markedScreen_;
    std::vector<SDL_Rect> changed;
    if (!unknown) changed = changes(marks_, marks);
    marks_ = std::move(marks);
    markedScreen_ = screen;
    whole_ = false;
    if (unknown || (redraw_ == Redraw::WhenChanged && !changed.empty())) return redrawWhole();
    redrawn_.clear();
    if (changed.empty()) return;

    Tiles tiles(toPixels({{}, screen}));
    for (const SDL_Rect& rect : changed) tiles.mark(rect);
    // What SDL stretches, turns or flips as a whole is drawn again whole, or not at all.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Mark& mark : marks_) {
            if (!mark.whole || !tiles.touches(mark.bounds) || tiles.covers(mark.bounds)) continue;
            tiles.mark(mark.bounds);
            grown = true;
        }
    }
    std::vector<SDL_Rect> parts = tiles.parts();
    std::int64_t area = 0;
    for (const SDL_Rect& part : parts) area += static_cast<std::int64_t>(part.w) * part.h;
    if (static_cast<double>(area) > kMostChangedShare * screen.width * screen.height) return redrawWhole();
    submitParts(parts, marks_);
    redrawn_ = parts;
    if (shown_ == Shown::Whole) return;
    shown_ = Shown::Parts;
    toShow_.insert(toShow_.end(), parts.begin(), parts.end());
}

void Renderer::redrawWhole() {
    submit();
    const SDL_Rect screen = toPixels({{}, markedScreen_});
    redrawn_.assign(1, screen);
    shown_ = Shown::Whole;
    toShow_.clear();
}

void Renderer::submitParts(const std::vector<SDL_Rect>& parts, const std::vector<Mark>& marks) {
    SDL_Renderer* const renderer = renderer_.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    // SDL clears the whole screen whatever the clip, so the parts are filled instead.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRects(renderer, parts.data(), static_cast<int>(parts.size()));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Draw by draw, each over all the parts it reaches, as the whole frame would have it. One that is drawn whole lies
    // wholly within the parts, once it reaches any.
    for (const Mark& mark : marks) {
        for (const SDL_Rect& part : parts) {
            if (!intersects(mark.bounds, part)) continue;
            const SDL_Rect clip = mark.whole ? mark.clip : intersect(mark.clip, part);
            SDL_RenderSetClipRect(renderer, &clip);
            submit(draws_[mark.draw]);
            if (mark.whole) break;
        }
    }
    SDL_RenderFlush(renderer);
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
    ++presents_;
    // A frame that looked as the one before leaves the screen as it is.
    if (shown_ == Shown::Parts && window_) {
        SDL_UpdateWindowSurfaceRects(window_, toShow_.data(), static_cast<int>(toShow_.size()));
    } else if (shown_ != Shown::Nothing || redraw_ == Redraw::Always) {
        SDL_RenderPresent(renderer_.get());
    }
    shown_ = Shown::Nothing;
    toShow_.clear();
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
