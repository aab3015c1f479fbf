#include <fmt/core.h>

#include "app/Desktop.h"
#include "app/WindowedGame.h"
#include "engine/Window.h"

int main(int argc, char** argv) {
    using namespace qiv;
    try {
        const auto options = LaunchOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            fmt::print(
                "Usage: qiv [options]\n\nThe mouse is your finger, and Escape the back key. A quick shake of the "
                "mouse to and fro, or {}, shakes the phone.\n\n{}",
                Window::kShakeKeyName, LaunchOptions::kHelp);
            return 0;
        }
        WindowedGame(options, makeDesktopHost(options.account)).run();
    } catch (const LaunchError& error) {
        fmt::print(stderr, "qiv: {}\n", error.what());
        return 1;
    }
}
