#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/RendererChoice.h"
#include "engine/Texture.h"

struct SDL_Rect;
struct SDL_Window;

namespace qiv {

class PieceCache;

struct Paint {
    Color color;
    int opacity = 255;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
};

/// The whole pixels that a rectangle in screen pixels covers.
SDL_Rect toPixels(const Rect& rect);

/// Collects a frame's draws, leaving out what cannot be seen, and hands them to SDL.
/// Screen coordinates are pixels from the top-left corner.
class Renderer {
public:
    /// Draws into memory; needs no display.
    static std::unique_ptr<Renderer> offscreen(Size pixels);
    /// The renderer that `chooseRenderer` picks for the window, unless forced; null when SDL cannot draw into it.
    static std::unique_ptr<Renderer> forWindow(std::shared_ptr<SDL_Window> window,
                                               RendererForcing forcing = RendererForcing::None);

    Renderer(std::shared_ptr<SDL_Renderer> renderer, SDL_Window* window);
    ~Renderer();

    Size outputSize() const;
    /// Pixels to a point in this frame, for nodes that make their own pictures.
    float pixelScale() const { return pixelScale_; }

    void beginFrame(Rect viewport, float pixelScale);
    Rect clip() const { return clip_; }
    void setClip(Rect clip) { clip_ = clip; }
    /// Whether anything of `area` (node space) would be seen.
    bool isOnScreen(const Transform& toScreen, Rect area) const { return clip_.intersects(toScreen.apply(area)); }

    /// Draws the texture's pixels `source` (from its top-left corner) over `area` in node space.
    void draw(Texture& texture, Rect source, const Transform& toScreen, Rect area, const Paint& paint);
    void fill(const Transform& toScreen, Rect area, const Paint& paint);

    /// One draw of the frame, in screen pixels.
    struct Draw {
        /// Null for a plain fill.
        Ref<Texture> texture;
        Rect source;
        Rect target;
        Rect clip;
        float degrees = 0;
        Paint paint;
    };
    /// What a textured draw takes of its texture as uploaded, and whether that is mirrored already so that SDL need not
    /// flip it. A null texture draws nothing.
    struct Copy {
        SDL_Texture* texture = nullptr;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool mirrored = false;
        /// The upload that it comes from, and its size.
        std::uint64_t upload = 0;
        Size uploaded;
        /// The whole pixels of the upload that the picture's part covers, with a ring of one more within the upload.
        /// Unlike the pixels above, which rounding takes with the draw's position, it is the same for every draw of the
        /// part.
        Rect part;
    };
    Copy copyOf(const Draw& draw) const;
    /// What was collected for this frame, for tools that take a frame apart.
    const std::vector<Draw>& draws() const { return draws_; }
    std::size_t drawCount() const { return draws_.size(); }
    /// The SDL renderer behind this one, which its textures belong to.
    const std::shared_ptr<SDL_Renderer>& sdlRenderer() const { return renderer_; }
    /// Null where a graphics card draws, which reads a sheet as fast as a piece of it.
    PieceCache* pieces() const { return pieces_.get(); }
    /// Readies the textures of the collected draws, as submitting them would.
    void upload();
    /// Sends the collected draws to SDL; it may be called again to replay them.
    void submit();
    /// Lets go of what the last frame did not draw.
    void purge();
    void present();
    /// How many frames have been shown.
    int presentCount() const { return presents_; }
    /// What was last submitted.
    Image capture() const;

    void showMessageBox(const std::string& text, const std::string& title) const;

private:
    void add(Texture* texture, Rect source, const Transform& toScreen, Rect area, Paint paint);
    void submit(const Draw& draw);

    std::shared_ptr<SDL_Renderer> renderer_;
    /// Its textures go before the renderer.
    std::unique_ptr<PieceCache> pieces_;
    SDL_Window* window_;
    std::vector<Draw> draws_;
    Rect clip_;
    float pixelScale_ = 1;
    int presents_ = 0;
};

}  // namespace qiv
