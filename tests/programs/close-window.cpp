// Asks the windows of a title to close as a window manager does when their close button is clicked: by the client
// message WM_DELETE_WINDOW, which a window accepts by listing it in its WM_PROTOCOLS. A virtual display runs no
// window manager, and xdotool cannot send this message.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace {

bool isNamed(Display* display, Window window, std::string_view title) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || name == nullptr) return false;
    const std::unique_ptr<char, decltype(&XFree)> kept(name, &XFree);
    return name == title;
}

/// Every window below `parent` whose name is `title`.
void find(Display* display, Window parent, std::string_view title, std::vector<Window>& found) {
    Window root = 0, ignored = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, parent, &root, &ignored, &children, &count) == 0) return;
    const std::unique_ptr<Window, decltype(&XFree)> kept(children, &XFree);
    for (const Window child : std::span(children, count)) {
        if (isNamed(display, child, title)) found.push_back(child);
        find(display, child, title, found);
    }
}

bool takesDelete(Display* display, Window window, Atom deleteWindow) {
    Atom* protocols = nullptr;
    int count = 0;
    if (XGetWMProtocols(display, window, &protocols, &count) == 0) return false;
    const std::unique_ptr<Atom, decltype(&XFree)> kept(protocols, &XFree);
    for (const Atom protocol : std::span(protocols, static_cast<std::size_t>(count))) {
        if (protocol == deleteWindow) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: qiv-close-window TITLE\n", stderr);
        return 2;
    }
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), &XCloseDisplay);
    if (!display) {
        std::fputs("no display\n", stderr);
        return 1;
    }
    std::vector<Window> windows;
    find(display.get(), DefaultRootWindow(display.get()), argv[1], windows);
    const Atom protocols = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display.get(), "WM_DELETE_WINDOW", False);
    int asked = 0;
    for (const Window window : windows) {
        if (!takesDelete(display.get(), window, deleteWindow)) continue;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display.get(), window, False, NoEventMask, &event);
        ++asked;
    }
    XSync(display.get(), False);
    if (asked == 0) {
        std::fprintf(stderr, "no window named \"%s\" takes WM_DELETE_WINDOW\n", argv[1]);
        return 1;
    }
    return 0;
}
