/*
 * Weighs what the player asks for against what was learnt of the machine's graphics and settles on
 * one renderer, with a sentence saying why. The checks run from the strongest reason to the
 * weakest, and the first that applies decides. Acceleration is the last outcome, reached only when
 * nothing spoke against it.
 */
#include "engine/RendererChoice.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace qiv {
namespace {

/// What the OpenGL implementations that draw on the processor put in their renderer's name.
constexpr std::array<std::string_view, 5> kSoftwareRasterisers{"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                                               "software rasteriser"};

std::string lowered(std::string_view text) {
    std::string low(text);
    // `std::tolower` is undefined for negative values, which a plain `char` above 127 can have,
    // hence the `unsigned char`.
    std::ranges::transform(low, low.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return low;
}

bool isSoftwareRasteriser(std::string_view glRenderer) {
    const std::string low = lowered(glRenderer);
    // A name may stand anywhere in the text, so "Mesa LLVMpipe" matches "llvmpipe". An empty text
    // matches none.
    return std::ranges::any_of(kSoftwareRasterisers,
                               [&](std::string_view name) { return low.find(name) != std::string::npos; });
}

}  // namespace

std::optional<RendererForcing> parseRendererForcing(std::string_view text) {
    if (text == "auto") return RendererForcing::None;
    if (text == "software") return RendererForcing::Software;
    if (text == "accelerated") return RendererForcing::Accelerated;
    return std::nullopt;
}

RendererChoice chooseRenderer(const OfferedRenderer& offered, RendererForcing forcing) {
    if (forcing == RendererForcing::Software) return {RendererKind::Software, "it was asked for"};
    if (forcing == RendererForcing::Accelerated) return {RendererKind::Accelerated, "it was asked for"};
    // Comes before the look at `driver`, which a failed probe leaves empty as well: the other way
    // round, the reason for the failure would be lost.
    if (!offered.unanswered.empty()) {
        return {RendererKind::Software,
                fmt::format("asking for an accelerated renderer failed: {}", offered.unanswered)};
    }
    if (offered.driver.empty()) return {RendererKind::Software, "no accelerated renderer could be made"};
    if (!offered.accelerated) {
        return {RendererKind::Software, fmt::format("the offered renderer, {}, is not accelerated", offered.driver)};
    }
    if (isSoftwareRasteriser(offered.glRenderer)) {
        return {RendererKind::Software,
                fmt::format("the offered renderer, {}, draws with {}, which rasterises on the processor",
                            offered.driver, offered.glRenderer)};
    }
    // Drivers that don't draw through OpenGL leave `glRenderer` empty, and the sentence then names
    // the driver alone.
    const std::string with = offered.glRenderer.empty() ? "" : fmt::format(" on {}", offered.glRenderer);
    return {RendererKind::Accelerated,
            fmt::format("the offered renderer, {}{}, draws with the graphics card", offered.driver, with)};
}

}  // namespace qiv
