/*
 * Checks how command line arguments become launch options: which source decides the renderer, and
 * which standing times are accepted.
 */
#include <gmock/gmock.h>

#include "app/LaunchOptions.h"

namespace qiv {
namespace {

LaunchOptions parsed(std::vector<std::string> arguments) {
    return LaunchOptions::parse(arguments);
}

TEST(LaunchOptions, TheRendererIsForcedByTheOptionOrElseByTheEnvironment) {
    struct Case {
        std::vector<std::string> arguments;
        const char* variable;
        RendererForcing forcing;
    };
    // An empty variable counts as unset. Where both are given the option wins, and "auto" is a
    // choice as well: it cancels the variable's "software" and forces nothing.
    const Case cases[] = {
        {{}, nullptr, RendererForcing::None},
        {{}, "", RendererForcing::None},
        {{}, "software", RendererForcing::Software},
        {{}, "accelerated", RendererForcing::Accelerated},
        {{"--renderer", "software"}, nullptr, RendererForcing::Software},
        {{"--renderer", "accelerated"}, nullptr, RendererForcing::Accelerated},
        {{"--renderer", "accelerated"}, "software", RendererForcing::Accelerated},
        {{"--renderer", "auto"}, "software", RendererForcing::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parsed(c.arguments).rendererForcing(c.variable), c.forcing)
            << testing::PrintToString(c.arguments) << " with " << (c.variable ? c.variable : "nothing");
    }
    EXPECT_THROW(parsed({"--renderer", "opengl"}), LaunchError);
    // The variable is judged when rendererForcing is called, so a wrong one throws there and not
    // while parsing.
    EXPECT_THROW(parsed({}).rendererForcing("gpu"), LaunchError);
}

TEST(LaunchOptions, StandingTakesAPlausibleTime) {
    EXPECT_EQ(parsed({"--stand", "2.5"}).standSeconds, 2.5f);
    EXPECT_EQ(parsed({}).standSeconds, std::nullopt);
    // Zero, negative numbers, words, a number with a trailing unit and an overlong time are all
    // refused.
    for (const char* wrong : {"0", "-1", "soon", "2s", "9999"}) {
        EXPECT_THROW(parsed({"--stand", wrong}), LaunchError) << wrong;
    }
}

}  // namespace
}  // namespace qiv
