#include <gmock/gmock.h>

#include <SDL_rect.h>

#include <random>

#include "engine/Renderer.h"

namespace qiv {
namespace {

constexpr Size kScreen{400, 300};

/// Pixels whose alpha, and so blending, differs across the picture.
Image picture(int width, int height, std::uint32_t seed, bool opaque) {
    Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    image.opaque = opaque;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t alpha = opaque ? 0xFF : static_cast<std::uint32_t>((x * 37 + y * 11) % 256);
            image.pixels[static_cast<std::size_t>(y) * width + x] =
                alpha << 24 | ((x * 5 + seed) % 256) << 16 | ((y * 7 + seed * 3) % 256) << 8 | (seed * 50 % 256);
        }
    }
    return image;
}

/// Something that a frame draws: a picture or a plain fill, with all that a draw can do to it.
struct Thing {
    Ref<Texture> texture;
    Rect source;
    Size size;
    Vec2 position;
    Vec2 scale{1, 1};
    float degrees = 0;
    Paint paint;
    /// Everything but this is cut away; empty for the whole screen.
    Rect clip;

    /// In screen pixels, y down, like the world's transform with y up turned over.
    Transform toScreen() const {
        const float radians = degrees * 3.14159265f / 180;
        const float cos = std::cos(radians), sin = std::sin(radians);
        const Transform world{cos * scale.x, -sin * scale.x, sin * scale.y, cos * scale.y, position.x, position.y};
        return Transform{1, 0, 0, -1, 0, kScreen.height} * world;
    }
};

class Frames {
public:
    Frames() {
        textures_ = {make<Texture>(picture(40, 30, 1, true)), make<Texture>(picture(50, 50, 2, false)),
                     make<Texture>(picture(23, 37, 3, false)),
                     // A sheet of frames, which the software renderer draws from pieces of their own.
                     make<Texture>(picture(256, 64, 4, false))};
        renderer->setRedraw(Renderer::Redraw::ChangedParts);
        things.push_back({.size = kScreen, .paint = {.color = {20, 40, 60}}});
        for (int i = 0; i < 40; ++i) things.push_back(anyThing());
    }

    Thing anyThing() {
        const auto any = [this](float from, float to) { return std::uniform_real_distribution(from, to)(random_); };
        const auto chance = [&](float share) { return any(0, 1) < share; };
        Thing thing;
        if (!chance(0.1f)) {
            thing.texture = textures_[std::uniform_int_distribution<std::size_t>(0, textures_.size() - 1)(random_)];
            const Size whole = thing.texture->size();
            thing.source = whole.width > 100 ? Rect(std::floor(any(0, 6)) * 40, 2, 36, 60) : Rect({}, whole);
            thing.size = thing.source.size;
        } else {
            thing.size = {any(5, 120), any(5, 90)};
        }
        thing.position = {any(-30, kScreen.width), any(0, kScreen.height + 30)};
        if (chance(0.3f)) thing.scale = {any(0.5f, 3), any(0.5f, 3)};
        if (chance(0.1f)) thing.degrees = any(-90, 90);
        thing.paint = {.color = chance(0.2f) ? Color{200, 120, 40} : colors::white,
                       .opacity = chance(0.3f) ? static_cast<int>(any(30, 255)) : 255,
                       .flipX = chance(0.15f),
                       .flipY = chance(0.1f),
                       .additive = chance(0.1f)};
        if (chance(0.15f)) thing.clip = {any(0, 200), any(0, 150), any(20, 200), any(20, 150)};
        return thing;
    }

    /// A few things change, as from one frame of a scene to the next; most stay as they were.
    void change() {
        const auto any = [this](float from, float to) { return std::uniform_real_distribution(from, to)(random_); };
        const auto which = [this] { return std::uniform_int_distribution<std::size_t>(1, things.size() - 1)(random_); };
        for (int i = std::uniform_int_distribution(0, 4)(random_); i > 0; --i) {
            Thing& thing = things[which()];
            switch (std::uniform_int_distribution(0, 7)(random_)) {
                case 0:
                case 1:
                    thing.position += Vec2(any(-3, 3), any(-3, 3));
                    break;
                case 2:
                    std::swap(thing, things[which()]);
                    break;
                case 3:
                    thing.paint.opacity = static_cast<int>(any(0, 255));
                    break;
                case 4:
                    thing.scale = {any(0.5f, 2), any(0.5f, 2)};
                    break;
                case 5:
                    thing.degrees += any(-20, 20);
                    break;
                case 6:
                    things.erase(things.begin() + static_cast<std::ptrdiff_t>(which()));
                    break;
                default:
                    things.insert(things.begin() + static_cast<std::ptrdiff_t>(which()), anyThing());
                    break;
            }
        }
    }

    void collect() {
        renderer->beginFrame({{}, kScreen}, 1);
        for (const Thing& thing : things) {
            renderer->setClip(thing.clip.size.empty() ? Rect({}, kScreen) : thing.clip);
            if (thing.texture) {
                renderer->draw(*thing.texture, thing.source, thing.toScreen(), {{}, thing.size}, thing.paint);
            } else {
                renderer->fill(thing.toScreen(), {{}, thing.size}, thing.paint);
            }
        }
        renderer->upload();
    }

    /// The share of the screen that the last frame drew again.
    double redrawnShare() const {
        double pixels = 0;
        for (const SDL_Rect& part : renderer->redrawn()) pixels += static_cast<double>(part.w) * part.h;
        return pixels / (kScreen.width * kScreen.height);
    }

    std::unique_ptr<Renderer> renderer = Renderer::offscreen(kScreen);
    std::vector<Thing> things;

private:
    std::mt19937 random_{7};
    std::vector<Ref<Texture>> textures_;
};

TEST(Redraw, DrawingOnlyTheChangedPartsShowsWhatDrawingTheWholeFrameWould) {
    Frames frames;
    double redrawn = 0;
    constexpr int kFrames = 300;
    for (int frame = 0; frame < kFrames; ++frame) {
        frames.change();
        frames.collect();
        frames.renderer->render();
        if (frame > 0) redrawn += frames.redrawnShare();
        const Image parts = frames.renderer->capture();
        // The same draws, all of them, over pixels cleared afresh.
        frames.renderer->submit();
        const Image whole = frames.renderer->capture();
        std::size_t differing = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) differing += parts.pixels[i] != whole.pixels[i];
        ASSERT_EQ(differing, 0u) << "in frame " << frame;
    }
    // Most of a frame that changes in a few places is left as it was.
    EXPECT_LT(redrawn / (kFrames - 1), 0.5);
}

TEST(Redraw, AFrameLikeTheLastIsNeitherDrawnNorShown) {
    Frames frames;
    frames.collect();
    frames.renderer->render();
    EXPECT_EQ(frames.redrawnShare(), 1) << "the first frame is drawn whole";
    frames.renderer->present();

    frames.collect();
    frames.renderer->render();
    EXPECT_TRUE(frames.renderer->redrawn().empty());

    // One small thing moves a pixel: what it covered before and covers now is drawn again, and little else.
    frames.things.push_back({.size = {10, 10}, .position = {100, 100}, .paint = {.color = colors::red}});
    frames.collect();
    frames.renderer->render();
    frames.things.back().position.x += 1;
    frames.collect();
    frames.renderer->render();
    EXPECT_GT(frames.redrawnShare(), 0);
    EXPECT_LT(frames.redrawnShare(), 0.05);

    // Once the window's pixels may be gone, all of them are drawn again.
    frames.renderer->invalidate();
    frames.collect();
    frames.renderer->render();
    EXPECT_EQ(frames.redrawnShare(), 1);

    // Where what was shown is gone once shown, a frame that changes is drawn whole, and one that does not, not at all.
    frames.renderer->setRedraw(Renderer::Redraw::WhenChanged);
    frames.collect();
    frames.renderer->render();
    frames.things.back().position.x += 1;
    frames.collect();
    frames.renderer->render();
    EXPECT_EQ(frames.redrawnShare(), 1);
    frames.collect();
    frames.renderer->render();
    EXPECT_TRUE(frames.renderer->redrawn().empty());
}

}  // namespace
}  // namespace qiv
