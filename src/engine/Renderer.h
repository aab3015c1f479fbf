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

    bool operator==(const Paint&) const = default;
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
    /// Without a `probe`, what SDL offers is learnt by making it here, which may leave its OpenGL loaded for good.
    static std::unique_ptr<Renderer> forWindow(std::shared_ptr<SDL_Window> window,
                                               RendererForcing forcing = RendererForcing::None,
                                               const RendererProbe& probe = {});
    /// What SDL makes for the window when asked for an accelerated renderer, which is taken down again.
    static OfferedRenderer offeredFor(SDL_Window* window);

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
    /// How much of a frame is drawn again.
    enum class Redraw {
        /// Every frame whole, as pictures and measurements of frames want.
        Always,
        /// A frame like the last one is neither drawn nor shown; one that differs is drawn whole, as a graphics
        /// card's, whose buffers hold nothing certain once shown, must be.
        WhenChanged,
        /// Only where the frame differs from the last one, and only that is shown: for pixels that stay from one
        /// frame to the next, as those of SDL's software renderer do.
        ChangedParts,
    };
    void setRedraw(Redraw redraw);
    Redraw redraw() const { return redraw_; }

    /// Readies the textures of the collected draws, as submitting them would.
    void upload();
    /// Sends the collected draws to SDL; it may be called again to replay them.
    void submit();
    /// Sends the collected draws to SDL, or as much of them as the redraw asks for.
    void render();
    /// The next frame is drawn and shown whole, as it must be once the window has been uncovered or resized.
    void invalidate() { whole_ = true; }
    /// The pixels that the last `render` drew again: all of the screen, some parts of it, or none.
    const std::vector<SDL_Rect>& redrawn() const { return redrawn_; }
    /// Lets go of what the last frame did not draw.
    void purge();
    /// Shows what was rendered since the last time; nothing, if nothing was.
    void present();
    /// How many frames have been shown, counting those that looked as the one before.
    int presentCount() const { return presents_; }
    /// What was last submitted.
    Image capture() const;

    void showMessageBox(const std::string& text, const std::string& title) const;

private:
    /// What a draw leaves on the screen, to be compared with the last frame's.
    struct Mark;
    /// What the next present shows.
    enum class Shown { Nothing, Parts, Whole };

    void add(Texture* texture, Rect source, const Transform& toScreen, Rect area, Paint paint);
    void submit(const Draw& draw);
    std::vector<Mark> marks() const;
    static std::vector<SDL_Rect> changes(const std::vector<Mark>& before, const std::vector<Mark>& now);
    /// Draws again the pixels of `parts`, from the collected draws and their `marks`.
    void submitParts(const std::vector<SDL_Rect>& parts, const std::vector<Mark>& marks);
    void redrawWhole();

    std::shared_ptr<SDL_Renderer> renderer_;
    /// Its textures go before the renderer.
    std::unique_ptr<PieceCache> pieces_;
    SDL_Window* window_;
    std::vector<Draw> draws_;
    Rect clip_;
    float pixelScale_ = 1;
    int presents_ = 0;
    Redraw redraw_ = Redraw::Always;
    /// The last frame rendered, and the size of the screen it was rendered for.
    std::vector<Mark> marks_;
    Size markedScreen_;
    bool whole_ = true;
    std::vector<SDL_Rect> redrawn_;
    Shown shown_ = Shown::Nothing;
    std::vector<SDL_Rect> toShow_;
};

}  // namespace qiv
