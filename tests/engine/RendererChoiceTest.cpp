/*
 * Pins down how an offered renderer and a forcing setting lead to the software or the accelerated
 * renderer. A table of cases goes through chooseRenderer, each labelled so that a failure names
 * its row. The choice must also carry a reason in words, and the words that express a forcing are
 * parsed separately.
 */
#include <gmock/gmock.h>

#include "engine/RendererChoice.h"

namespace qiv {
namespace {

// One row of the table. Rows are filled by position, so the order of the fields matters.
struct Case {
    const char* what;
    OfferedRenderer offered;
    RendererForcing forcing;
    RendererKind chosen;
};

TEST(RendererChoice, SoftwareWhereTheOfferedRendererRasterisesOnTheProcessor) {
    constexpr auto kNone = RendererForcing::None;
    const OfferedRenderer llvmpipe{"opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)"};
    const OfferedRenderer card{"opengl", true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"};
    const Case cases[] = {
        {"OpenGL on llvmpipe", llvmpipe, kNone, RendererKind::Software},
        {"OpenGL ES on softpipe", {"opengles2", true, "softpipe"}, kNone, RendererKind::Software},
        {"Mesa's plain rasteriser", {"opengl", true, "Software Rasterizer"}, kNone, RendererKind::Software},
        {"a graphics card through OpenGL", card, kNone, RendererKind::Accelerated},
        {"a graphics card without OpenGL", {"direct3d11", true, ""}, kNone, RendererKind::Accelerated},
        {"nothing accelerated could be made", {}, kNone, RendererKind::Software},
        {"asking failed", {"opengl", true, "", "no answer came"}, kNone, RendererKind::Software},
        {"SDL's hint named the software renderer", {"software", false, ""}, kNone, RendererKind::Software},
        {"forced to software on a graphics card", card, RendererForcing::Software, RendererKind::Software},
        {"forced to OpenGL on llvmpipe", llvmpipe, RendererForcing::Accelerated, RendererKind::Accelerated},
    };
    for (const Case& c : cases) {
        const RendererChoice choice = chooseRenderer(c.offered, c.forcing);
        // EXPECT lets the remaining rows run after a mismatch.
        EXPECT_EQ(choice.kind, c.chosen) << c.what;
        EXPECT_FALSE(choice.why.empty()) << c.what;
    }
    // The reason has to name what decided the matter: here the rasteriser, below the text saying
    // why no answer came.
    EXPECT_THAT(chooseRenderer(llvmpipe, kNone).why, testing::HasSubstr("llvmpipe"));
    EXPECT_THAT(chooseRenderer({.unanswered = "no answer came"}, kNone).why, testing::HasSubstr("no answer came"));
}

TEST(RendererChoice, ForcingIsNamedInWords) {
    EXPECT_EQ(parseRendererForcing("auto"), RendererForcing::None);
    EXPECT_EQ(parseRendererForcing("software"), RendererForcing::Software);
    EXPECT_EQ(parseRendererForcing("accelerated"), RendererForcing::Accelerated);
    // A word must match whole and in lower case: "soft" and "Software" are both refused. Refusal
    // is nullopt, distinct from None, which "auto" gives, so a caller can tell a mistyped word
    // from a wish for no forcing.
    for (const char* wrong : {"", "Software", "opengl", "soft"}) EXPECT_EQ(parseRendererForcing(wrong), std::nullopt);
}

}  // namespace
}  // namespace qiv
