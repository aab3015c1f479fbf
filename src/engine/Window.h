#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/Director.h"

struct SDL_Window;
union SDL_Event;

namespace qiv {

class TextInputClient;

/// A window on the desktop that shows the director's scene and feeds it the mouse as a finger, the keyboard and IME.
class Window {
public:
    /// Gives the director its renderer and opens the sound device. Null, with the reason logged, without a display.
    static std::unique_ptr<Window> open(const std::string& title, Size size);

    explicit Window(std::shared_ptr<SDL_Window> window) : window_(std::move(window)) {}

    /// Makes frames until the window is closed or the director is asked to quit.
    void run(Application& application);
    /// Takes the waiting events, makes the steps that are due by now and shows the result.
    void frame(Application& application);

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event, Application& application);
    void followTextFocus();
    Vec2 toWorld(int x, int y) const;
    float pixelsPerUnit() const;

    std::shared_ptr<SDL_Window> window_;
    Clock::time_point nextStep_ = Clock::now();
    /// The one that the input method has been told about; only ever compared.
    const TextInputClient* textFocus_ = nullptr;
    bool inBackground_ = false;
};

}  // namespace qiv
