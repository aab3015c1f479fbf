#include <fmt/core.h>

#include "app/Desktop.h"
#include "app/WindowedGame.h"
#include "engine/RendererProbe.h"
#include "engine/Window.h"

int main(int argc, char** argv) {
    using namespace qiv;
    if (argc == 2 && argv[1] == kRendererProbeArgument) answerRendererProbe();
    // A driver that takes longer than this to say what it is would make a start that long in any case.
    static constexpr std::chrono::seconds kProbePatience(10);
    const RendererProbe probe = [] { return probeRenderer("/proc/self/exe", kProbePatience); };
    try {
        const auto options = LaunchOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            fmt::print(
                "Usage: qiv [options]\n\nThe mouse is your finger, and Escape the back key. A quick shake of the "
                "mouse to and fro, or {}, shakes the phone.\n\n{}",
                Window::kShakeKeyName, LaunchOptions::kHelp);
            return 0;
        }
        WindowedGame(options, makeDesktopHost(options.account), probe).run();
    } catch (const LaunchError& error) {
        fmt::print(stderr, "qiv: {}\n", error.what());
        return 1;
    }
}
