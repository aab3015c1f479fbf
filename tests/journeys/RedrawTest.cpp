#include <SDL_rect.h>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "tests/support/JourneyTest.h"

namespace qiv {
namespace {

struct Redraw : test::JourneyTest {
    /// Plays `frames` frames drawn only where they changed, as a window without a graphics card draws them, and holds
    /// each against the same frame drawn whole. Answers the share of the screen that was drawn again, on average.
    double drawByParts(int frames, const std::string& where) {
        Renderer& renderer = *director().renderer();
        renderer.setRedraw(Renderer::Redraw::ChangedParts);
        double share = 0;
        for (int frame = 0; frame < frames; ++frame) {
            game->step();
            director().draw();
            for (const SDL_Rect& part : renderer.redrawn()) share += static_cast<double>(part.w) * part.h;
            const Image parts = renderer.capture();
            renderer.submit();
            const Image whole = renderer.capture();
            // Compared whole first: pixel by pixel, the unoptimised build took most of the test on frames that match.
            if (parts.pixels == whole.pixels) continue;
            std::size_t differing = 0;
            for (std::size_t i = 0; i < whole.pixels.size(); ++i) differing += parts.pixels[i] != whole.pixels[i];
            if (differing > 0) {
                ADD_FAILURE() << differing << " pixels differ in frame " << frame << " of " << where;
                break;
            }
        }
        const Size screen = renderer.outputSize();
        return share / (frames * screen.width * screen.height);
    }
};

TEST_F(Redraw, TheLoginScreenAndTheTownDrawnWhereTheyChangeShowWhatTheyShowWhole) {
    const test::Start start{.screen = {1280, 720}, .daily = DailyWindows::Show, .livelyBots = true};
    launch("veteran", start);
    // The snow falls all over the screen, but each flake covers little of it.
    EXPECT_LT(drawByParts(90, "the login screen"), 0.5);
    game->enterWorld(start.heroId, "veteran", start.daily);
    // The daily windows slide in, and then the town stands with them open, the bots walking about behind.
    EXPECT_LT(drawByParts(180, "the town"), 0.5);
}

}  // namespace
}  // namespace qiv
