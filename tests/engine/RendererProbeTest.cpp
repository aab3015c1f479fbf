#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/Renderer.h"
#include "engine/RendererProbe.h"
#include "tests/support/TestRun.h"

namespace qiv {
namespace {

using testing::HasSubstr;

TEST(RendererProbe, AnAnswerReadsBackAsItWasWrittenAndNothingElseIsOne) {
    const OfferedRenderer llvmpipe{"opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)"};
    for (const OfferedRenderer& offered : {llvmpipe, OfferedRenderer{}, OfferedRenderer{"software", false, ""}}) {
        const auto read = readOffer(writeOffer(offered));
        ASSERT_TRUE(read) << offered.driver;
        EXPECT_EQ(read->driver, offered.driver);
        EXPECT_EQ(read->accelerated, offered.accelerated);
        EXPECT_EQ(read->glRenderer, offered.glRenderer);
    }
    // A name that runs over lines cannot pass for a field of its own.
    const auto twoLines = readOffer(writeOffer({"opengl", false, "one\naccelerated=1"}));
    ASSERT_TRUE(twoLines);
    EXPECT_FALSE(twoLines->accelerated);
    // What a driver prints on the same output is passed over.
    EXPECT_TRUE(readOffer("MESA: warning\n" + writeOffer(llvmpipe)));
    for (const char* wrong : {"", "opengl\n1\nllvmpipe\n", "driver=opengl\n", "driver=opengl\naccelerated=yes\n"}) {
        EXPECT_EQ(readOffer(wrong), std::nullopt) << wrong;
    }
}

/// A program in the test's folder that does `script` whatever it is asked.
std::filesystem::path program(const std::string& name, const std::string& script) {
    const auto path = test::tempFolder() / name;
    std::ofstream(path) << "#!/bin/sh\n" << script << "\n";
    chmod(path.c_str(), 0755);
    return path;
}

TEST(RendererProbe, AnAskingProcessThatFailsHangsOrMumblesLeavesTheAnswerUnknown) {
    constexpr std::chrono::milliseconds kPatience(300);
    const OfferedRenderer answered = probeRenderer(
        program("answers", "[ \"$1\" = --probe-renderer ] && printf 'driver=opengl\\naccelerated=1\\ngl=Card\\n'"),
        kPatience);
    EXPECT_EQ(answered.unanswered, "");
    EXPECT_EQ(answered.driver, "opengl");
    EXPECT_TRUE(answered.accelerated);
    EXPECT_EQ(answered.glRenderer, "Card");

    const struct {
        std::filesystem::path program;
        const char* why;
    } cases[] = {
        {test::tempFolder() / "absent", "cannot be started"},
        {program("fails", "printf 'driver=opengl\\naccelerated=1\\n'; exit 3"), "status 3"},
        {program("crashes", "kill -SEGV $$"), "status 139"},
        {program("mumbles", "echo hello"), "gave no answer"},
        {program("hangs", "exec sleep 30"), "no answer came within 300 ms"},
    };
    for (const auto& c : cases) {
        const auto started = std::chrono::steady_clock::now();
        const OfferedRenderer offered = probeRenderer(c.program, kPatience);
        EXPECT_THAT(offered.unanswered, HasSubstr(c.why)) << c.program;
        EXPECT_EQ(offered.driver, "") << c.program;
        // One that hangs is ended, not waited for.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << c.program;
    }
}

TEST(RendererProbe, AWindowThatCannotBeGivenWhatTheProbeWasGivenIsDrawnByTheSoftwareRenderer) {
    // The dummy video driver makes windows without a display, and loads no OpenGL.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        const std::shared_ptr<SDL_Window> window(SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN),
                                                 SDL_DestroyWindow);
        ASSERT_TRUE(window) << SDL_GetError();
        // No renderer has this name, so what this process asks for fails, though the probe was given a card.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "no such renderer");
        const auto drawing = Renderer::forWindow(window, RendererForcing::None, [] {
            return OfferedRenderer{"opengl", true, "a graphics card"};
        });
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        ASSERT_TRUE(drawing) << "a window with no renderer at all";
        EXPECT_EQ(drawing->redraw(), Renderer::Redraw::ChangedParts) << "the software renderer draws only what changed";
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace qiv
