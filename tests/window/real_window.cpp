// xdotool gives the input. Xlib does what it cannot: reading pixels, and standing in for the window manager.
#include "tests/window/real_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/display/stage.h"

namespace support {

// The test's own link to the X server, beside the one that each xdotool run opens for itself.
class RealWindow::Connection {
public:
    explicit Connection(const std::string& name) : display_(XOpenDisplay(name.c_str()), XCloseDisplay) {
        if (!display_) throw std::runtime_error("cannot reach the X server " + name);
        // Windows come and go between two requests; the requests' results tell.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }

    // The app's window is the only one that is shown; 0 while there is none.
    Window window() const {
        Window unused = 0;
        Window* windows = nullptr;
        unsigned count = 0;
        XQueryTree(display_.get(), XDefaultRootWindow(display_.get()), &unused, &unused, &windows, &count);
        // Xlib allocates the list, and this frees it on return. When the query fails, the list is
        // null and the count 0, so the search below finds nothing.
        const std::unique_ptr<Window, decltype(&XFree)> owned(windows, XFree);
        const auto isShown = [&](Window one) { return attributesOf(one).map_state == IsViewable; };
        const Window* shown = std::find_if(windows, windows + count, isShown);
        return shown == windows + count ? 0 : *shown;
    }

    XWindowAttributes attributesOf(Window window) const {
        // Zeroed first: if the window has vanished meanwhile, its map state reads as unmapped and
        // its size as 0.
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_.get(), window, &attributes);
        return attributes;
    }

    // An empty canvas when there is no window.
    platform::Canvas capture(int x, int y, int width, int height) {
        const Window shown = window();
        // The image owns the pixels and the canvas only points into them, so each capture ends the
        // life of the canvas before it. A request that fails, such as one for an area beyond the
        // window, gives null and so an empty canvas.
        image_.reset(shown ? XGetImage(display_.get(), shown, x, y, width, height, AllPlanes, ZPixmap) : nullptr);
        if (!image_) return {};
        return {reinterpret_cast<std::uint32_t*>(image_->data), width, height, image_->bytes_per_line};
    }

    void askToClose() const {
        // The message by which a window manager asks a window to close. Format 32 makes the
        // receiver read the data as longs, the first of which names the request.
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window();
        event.xclient.message_type = XInternAtom(display_.get(), "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_.get(), "WM_DELETE_WINDOW", False));
        XSendEvent(display_.get(), event.xclient.window, False, NoEventMask, &event);
        // Xlib buffers its requests. Without this the message could stay here while `close` waits
        // for the app to end.
        XSync(display_.get(), False);
    }

    void parkPointer() const {
        XWarpPointer(display_.get(), None, XDefaultRootWindow(display_.get()), 0, 0, 0, 0, 0, 0);
    }

    void takeFocusAway() const {
        // With no window in focus, keys go nowhere until the focus is set again.
        XSetInputFocus(display_.get(), None, RevertToNone, CurrentTime);
        XSync(display_.get(), False);
    }

private:
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display_;
    // Declared after the display, so the image is freed before the connection closes. The lambda
    // is needed because `XDestroyImage` is a macro and has no address.
    std::unique_ptr<XImage, int (*)(XImage*)> image_{nullptr, [](XImage* image) { return XDestroyImage(image); }};
};

// The server picks a free display, and prints its number once it is ready.
RealWindow::RealWindow()
    : server_({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1920x1200x24 -nolisten tcp 2>/dev/null"},
              folder_.path() / "display") {
    // Because of `exec` the server takes the shell's place, so the signal that ends `server_`
    // reaches Xvfb itself.
    const std::filesystem::path number = folder_.path() / "display";
    // The file exists before it is complete; only the line end proves that the number is whole,
    // and not the 1 of a 12.
    if (!eventually([&] { return std::filesystem::exists(number) && readFile(number).ends_with('\n'); })) {
        throw std::runtime_error("Xvfb does not start");
    }
    // `stoi` stops at the line end, so "99" and a line end become ":99".
    display_ = ":" + std::to_string(std::stoi(readFile(number)));
    connection_ = std::make_unique<Connection>(display_);
}

// Defined here, where `Connection` is a complete type. The members go in reverse order: the app
// ends first, then the connection, the server, and last the folder they used.
RealWindow::~RealWindow() = default;

void RealWindow::open() {
    connection_->parkPointer();
    const char* sound = std::getenv("SDL_AUDIODRIVER");
    // Opening again first ends an app that still runs, and the new one finds the data that the old
    // one left. Without the two variables taken away here, SDL is free to choose the X display
    // that is set.
    app_.emplace(std::vector<std::string>{"env", "-u", "SDL_VIDEODRIVER", "-u", "WAYLAND_DISPLAY",
                                          "DISPLAY=" + display_,
                                          "SDL_AUDIODRIVER=" + std::string(sound ? sound : "dummy"),
                                          "XDG_DATA_HOME=" + folder_.path().string(), buildFolder() / "mistrelwood"});
    const auto showsAPicture = [&] {
        // One row is enough, and quick to fetch at every try. While there is no window, the canvas
        // has a width of 0 and the answer is no; an all-black row counts as no picture either.
        const platform::Canvas row = connection_->capture(0, 360, 1280, 1);
        return std::any_of(row.pixels, row.pixels + row.width, [](std::uint32_t pixel) { return pixel & 0xFFFFFF; });
    };
    if (!eventually(showsAPicture)) throw std::runtime_error("the app shows no picture");
}

int RealWindow::close() {
    connection_->askToClose();
    // An app that ignores the request is killed after the wait in `finish`, and the status is then
    // -1.
    return app().finish();
}

void RealWindow::resize(int width, int height) {
    // This does not wait for the app to draw at its new size.
    xdotool({"windowsize", windowName(), std::to_string(width), std::to_string(height)});
}

void RealWindow::loseFocus() {
    connection_->takeFocusAway();
}

void RealWindow::pointAt(platform::Point point, const std::vector<std::string>& commands) {
    // Asked anew for each input, since the window may have been resized since.
    const XWindowAttributes window = connection_->attributesOf(connection_->window());
    // In a window that starts at 320 and is twice as wide as the stage, x = 100.5 becomes 320 +
    // 201 = 521 on the screen.
    const int x = window.x + static_cast<int>(point.x * window.width / platform::Stage::area.width);
    const int y = window.y + static_cast<int>(point.y * window.height / platform::Stage::area.height);
    // One xdotool run does it all in order, so the pointer is in place before a button goes down.
    std::vector<std::string> all{"mousemove", std::to_string(x), std::to_string(y)};
    all.insert(all.end(), commands.begin(), commands.end());
    xdotool(all);
}

void RealWindow::xdotool(const std::vector<std::string>& commands) {
    std::vector<std::string> command{"env", "DISPLAY=" + display_, "xdotool"};
    command.insert(command.end(), commands.begin(), commands.end());
    // Waiting for the end keeps inputs in the order of the calls.
    if (Process(command).finish() != 0) throw std::runtime_error("xdotool " + commands.front() + " failed");
}

platform::Canvas RealWindow::capture() {
    // With no window the size is 0 by 0, and the canvas comes back empty.
    const XWindowAttributes window = connection_->attributesOf(connection_->window());
    return connection_->capture(0, 0, window.width, window.height);
}

std::string RealWindow::windowName() const {
    return std::to_string(connection_->window());
}

}  // namespace support
