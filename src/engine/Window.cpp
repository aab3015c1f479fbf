/*
 * Runs the game inside a desktop window. `Window::open` makes the SDL window, gives the director a
 * renderer for it and returns null when either fails. `run` then repeats `frame`, which drains
 * SDL's events, takes the fixed-length steps that are due, presents, and brings text input and the
 * accelerometer into line with what `input()` now wants. Mouse positions go through `toWorld`
 * before they reach `input()`, and `nextStep_`, the time of the next step due, links the stepping
 * to the sleep between frames.
 */
#include "engine/Window.h"

#include <optional>
#include <thread>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Sdl.h"

namespace qiv {
namespace {

// Integer division gives 16,666,666 ns, so sixty steps take 40 ns less than a second.
constexpr std::chrono::nanoseconds kStep(1'000'000'000 / 60);
/// After a longer stall the game carries on from where it was, rather than racing to catch up.
constexpr auto kLongestCatchUp = 15 * kStep;

// No value means that the key edits nothing, which leaves it to `handleKey` as a game key.
std::optional<EditKey> editKeyOf(SDL_Keycode key) {
    constexpr std::pair<SDL_Keycode, EditKey> kKeys[] = {
        {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete}, {SDLK_LEFT, EditKey::Left},
        {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},     {SDLK_END, EditKey::End},
        {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}};
    for (const auto& [code, editKey] : kKeys) {
        if (code == key) return editKey;
    }
    return std::nullopt;
}

// Editing keys are tried before the repeat test, so holding Backspace in a focused box goes on
// deleting, while the keys below act once a press. Escape is not an editing key, so it still goes
// back while a box has the focus.
void handleKey(const SDL_KeyboardEvent& event, DesktopShake& shake) {
    const SDL_Keycode key = event.keysym.sym;
    if (const auto editKey = editKeyOf(key); editKey && input().textFocus())
        return input().textFocus()->onEditKey(*editKey);
    if (event.repeat) return;
    if (key == SDLK_F6) shake.jolt(wallClock());
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input().pressKey(Key::Back);
    if (key == SDLK_MENU || key == SDLK_APPLICATION) input().pressKey(Key::Menu);
}

/// SDL falls back on these when there is no display; a window that nobody can see is no use.
bool isInvisibleDriver(std::string_view driver) {
    // A driver named in the environment was chosen on purpose, so even an invisible one is then
    // accepted.
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, Size size, RendererForcing forcing,
                                     const RendererProbe& probe) {
    // Set ahead of the window: without the first, the click that brings the window to the front
    // would not also reach the game; the second lets the system's input method show its own
    // candidate list.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    std::shared_ptr<SDL_Window> window;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (isInvisibleDriver(SDL_GetCurrentVideoDriver())) {
            // Nothing has failed in SDL itself here, so the reason is supplied for the log line
            // that the failures below share.
            SDL_SetError("there is no display");
        } else if (SDL_Window* made = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                       static_cast<int>(size.width), static_cast<int>(size.height),
                                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
            window.reset(made, SDL_DestroyWindow);
        }
    }
    auto renderer = window ? Renderer::forWindow(window, forcing, probe) : nullptr;
    if (!renderer) {
        logError("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window.get(), 320, 240);
    director().setRenderer(std::move(renderer));
    // `dots` is the diagonal density; when SDL cannot tell it, the director keeps the value it
    // has.
    if (float dots = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dots, nullptr, nullptr) == 0) {
        director().setDotsPerInch(dots);
    }
    audio().openDevice();
    return std::make_unique<Window>(std::move(window));
}

void Window::run(Application& application, const std::function<bool()>& done) {
    // Starting from now keeps the time between the window's making and this call from counting as
    // steps to catch up on.
    nextStep_ = Clock::now();
    while (!director().isQuitting() && !(done && done())) {
        frame(application);
        std::this_thread::sleep_until(nextStep_);
    }
}

void Window::frame(Application& application) {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event, application);
    const auto now = Clock::now();
    // Events have been handled even when no step is due, but nothing is presented then.
    if (now < nextStep_) return;
    // After a stall of two seconds this moves `nextStep_` to fifteen steps before now, and the
    // loop makes sixteen, counting both ends.
    nextStep_ = std::max(nextStep_, now - kLongestCatchUp);
    while (nextStep_ <= now) {
        nextStep_ += kStep;
        // With 40 ms to make up, steps due at 0, 16.7 and 33.3 ms are made, and only the last,
        // which carries `nextStep_` past now, is passed true.
        director().step(nextStep_ > now);
    }
    if (!inBackground_) director().renderer()->present();
    followTextFocus();
    followAccelerometer();
}

void Window::handle(const SDL_Event& event, Application& application) {
    const auto setBackground = [&](bool background) {
        // One change can arrive both as an application event and as a window event; the
        // application hears of it once.
        if (std::exchange(inBackground_, background) == background) return;
        // The release of a held button may never arrive once the window is away, so the touch is
        // ended here, before the application is told.
        input().touchCancelled();
        background ? application.onEnterBackground() : application.onEnterForeground();
        if (!background) director().renderer()->invalidate();
    };
    TextInputClient* const focus = input().textFocus();
    switch (event.type) {
        case SDL_QUIT:
            return director().quit();
        case SDL_APP_DIDENTERBACKGROUND:
            return setBackground(true);
        case SDL_APP_WILLENTERFOREGROUND:
            return setBackground(false);
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            return director().renderer()->invalidate();
        case SDL_WINDOWEVENT:
            // What the window showed may be gone, or of another size.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                director().renderer()->invalidate();
            }
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setBackground(true);
            // A minimised window may come back maximised, so both count as a return; maximising a
            // window already in the foreground changes nothing.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                setBackground(false);
            }
            return;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input().touchBegan(toWorld(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            shake_.mouseMoved(toWorld(event.motion.x, event.motion.y), wallClock());
            return input().touchMoved(toWorld(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input().touchEnded(toWorld(event.button.x, event.button.y));
            return;
        case SDL_KEYDOWN:
            return handleKey(event.key, shake_);
        case SDL_SENSORUPDATE:
            // An update may still be queued after the sensor was closed, hence the test for null.
            // SDL reports metres per second squared, and the division turns 9.8 into about 1 g.
            if (accelerometer_ && event.sensor.which == SDL_SensorGetInstanceID(accelerometer_.get())) {
                const float* data = event.sensor.data;
                input().accelerate({.x = data[0] / SDL_STANDARD_GRAVITY,
                                    .y = data[1] / SDL_STANDARD_GRAVITY,
                                    .z = data[2] / SDL_STANDARD_GRAVITY,
                                    .timestamp = wallClock()});
            }
            return;
        case SDL_TEXTINPUT:
            if (focus) focus->insertText(event.text.text);
            return;
        case SDL_TEXTEDITING:
            if (focus) focus->setComposition(event.edit.text);
            return;
    }
}

// The input method is restarted when the focus passes from one box to another, and the box's area
// is sent only at a start. Text input that SDL has active with no box focused is stopped too.
void Window::followTextFocus() {
    const TextInputClient* focus = input().textFocus();
    // Stopping also drops what the input method was composing for the box before.
    const bool moved = std::exchange(textFocus_, focus) != focus;
    if (SDL_IsTextInputActive() && (moved || !focus)) SDL_StopTextInput();
    if (!focus || SDL_IsTextInputActive()) return;
    const Rect area = director().worldToScreen().apply(focus->inputArea());
    // SDL takes window units while the area is in screen pixels: at two pixels a unit, 300 becomes
    // 150.
    const auto units = [scale = pixelsPerUnit()](float pixels) { return static_cast<int>(pixels / scale); };
    SDL_Rect rect{units(area.minX()), units(area.minY()), units(area.size.width), units(area.size.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void Window::followAccelerometer() {
    const bool wanted = input().wantsAcceleration();
    if (!wanted) {
        // Dropping the pointer closes the sensor.
        accelerometer_.reset();
        return;
    }
    if (accelerometer_ || sensorsTried_) return;
    // A desktop seldom has a sensor; once none was found, the mouse and the shake key stand in for good.
    sensorsTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        if (SDL_Sensor* sensor = SDL_SensorOpen(i)) {
            accelerometer_.reset(sensor, SDL_SensorClose);
            // Cleared on success, so that the sensor can be opened again after a time when nobody
            // wanted it.
            sensorsTried_ = false;
            return;
        }
    }
}

// Goes from window units to screen pixels, then backwards through the director's transform. With
// 1600 pixels across 800 units, a mouse at 100 is at pixel 200.
Vec2 Window::toWorld(int x, int y) const {
    return director().worldToScreen().inverted().apply(Vec2(x, y) * pixelsPerUnit());
}

float Window::pixelsPerUnit() const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // A window without width would divide by zero, so it counts as one pixel a unit.
    return width > 0 ? director().screenSize().width / static_cast<float>(width) : 1;
}

}  // namespace qiv
