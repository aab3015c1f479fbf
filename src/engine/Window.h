#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/DesktopShake.h"
#include "engine/Director.h"
#include "engine/RendererChoice.h"

struct SDL_Window;
struct _SDL_Sensor;
using SDL_Sensor = _SDL_Sensor;
union SDL_Event;

namespace qiv {

class TextInputClient;

/// A window on the desktop that shows the director's scene and feeds it the mouse as a finger, the keyboard and IME,
/// and the device's accelerometer where there is one. Without one, shaking the mouse or pressing the shake key
/// stands in for it.
class Window {
public:
    static constexpr const char* kShakeKeyName = "F6";

    /// Gives the director its renderer and opens the sound device. Null, with the reason logged, without a display.
    /// `probe` is how the renderer's choice learns what SDL offers (see `Renderer::forWindow`).
    static std::unique_ptr<Window> open(const std::string& title, Size size,
                                        RendererForcing forcing = RendererForcing::None,
                                        const RendererProbe& probe = {});

    explicit Window(std::shared_ptr<SDL_Window> window) : window_(std::move(window)) {}

    /// Makes frames until the window is closed, the director is asked to quit, or `done` holds.
    void run(Application& application, const std::function<bool()>& done = {});
    /// Takes the waiting events, makes the steps that are due by now and shows the result.
    void frame(Application& application);

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event, Application& application);
    void followTextFocus();
    /// Keeps the device's accelerometer open while a node asks for it.
    void followAccelerometer();
    Vec2 toWorld(int x, int y) const;
    float pixelsPerUnit() const;

    std::shared_ptr<SDL_Window> window_;
    Clock::time_point nextStep_ = Clock::now();
    /// The one that the input method has been told about; only ever compared.
    const TextInputClient* textFocus_ = nullptr;
    bool inBackground_ = false;
    DesktopShake shake_;
    std::shared_ptr<SDL_Sensor> accelerometer_;
    bool sensorsTried_ = false;
};

}  // namespace qiv
