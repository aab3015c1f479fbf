#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qiv {

/// How a window's frames are drawn: by SDL's own software renderer, shown without OpenGL, or by the renderer that SDL
/// offers for the machine's graphics.
enum class RendererKind { Software, Accelerated };

/// What the player asks for, over what the machine offers: for tests, and for drivers that claim more than they do.
enum class RendererForcing { None, Software, Accelerated };

/// "auto", "software" or "accelerated"; nothing for anything else.
std::optional<RendererForcing> parseRendererForcing(std::string_view text);

/// What SDL made when asked for an accelerated renderer for the window.
struct OfferedRenderer {
    /// SDL's name for it ("opengl", "direct3d", ...), empty when none could be made.
    std::string driver;
    /// Whether SDL says that it draws with the graphics card.
    bool accelerated = false;
    /// What OpenGL calls its renderer, for the drivers that draw through it.
    std::string glRenderer;
    /// Why nothing is known of it, when asking for it failed.
    std::string unanswered;
};

/// Learns what SDL would make, in a way that leaves nothing behind in this process.
using RendererProbe = std::function<OfferedRenderer()>;

struct RendererChoice {
    RendererKind kind = RendererKind::Software;
    /// For the log.
    std::string why;
};

/// An OpenGL that rasterises on the processor costs several times what SDL's software renderer does for the same
/// frame, and runs threads of its own beside the game, so where that is all there is, the software renderer draws.
RendererChoice chooseRenderer(const OfferedRenderer& offered, RendererForcing forcing);

}  // namespace qiv
