// Opens the window and draws straight into its surface, so that only the pixels that changed travel to the screen.
#include "platform/desktop/window.h"

#include <utility>

#include "platform/desktop/desktop.h"
#include "platform/desktop/icon.h"

namespace platform {

namespace {

constexpr int iconSize = 128;
constexpr int shrinkLimit = 4;

// Left to itself SDL falls back on a driver that draws into nothing, and the game would run unseen.
void chooseVideoDrivers() {
    const auto isSet = [](const char* variable) { return SDL_getenv(variable) && *SDL_getenv(variable); };
    if (isSet("SDL_VIDEODRIVER")) return;
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) throw DesktopError("There is no display to open a window on.");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

[[noreturn]] void failToOpen() {
    throw DesktopError(std::string("No window can be opened on the display: ") + SDL_GetError());
}

Canvas canvasOf(const SDL_Surface& surface) {
    return {static_cast<std::uint32_t*>(surface.pixels), surface.w, surface.h, surface.pitch};
}

SDL_Rect pixelsOf(const Rect& rect) {
    const Rect whole = rect.roundedOut();
    return {static_cast<int>(whole.x), static_cast<int>(whole.y), static_cast<int>(whole.width),
            static_cast<int>(whole.height)};
}

}  // namespace

Window::Video::Video() {
    chooseVideoDrivers();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A captured pointer would never be reported to have left.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) failToOpen();
    // X takes pixels as they are; a detour through OpenGL would cost start-up time, memory and whole-window uploads.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Window::Window(const std::string& title) {
    const SDL_Rect size = pixelsOf(Stage::area);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_ || !SDL_GetWindowSurface(window_.get())) failToOpen();
    SDL_SetWindowMinimumSize(window_.get(), size.w / shrinkLimit, size.h / shrinkLimit);
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

void Window::setIcon(const std::shared_ptr<const Figure>& drawing) {
    if (!drawing) return;
    std::vector<std::uint32_t> pixels = iconOf(drawing, iconSize);
    const Surface icon(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), iconSize, iconSize, 32, iconSize * 4,
                                                          SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::show(const Stage& stage) {
    draw(stage);
    SDL_Cursor* cursor = stage.handCursor() ? hand_.get() : SDL_GetDefaultCursor();
    if (cursor && cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
    if (stage.wantsTextInput() && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!stage.wantsTextInput() && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void Window::draw(const Stage& stage) {
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    SDL_Surface* surface = screen ? surfaceToDrawOn(*screen) : nullptr;
    if (!surface) return;
    SDL_Rect changed = pixelsOf(renderer_.render(stage, canvasOf(*surface)));
    if (std::exchange(exposed_, false)) changed = {0, 0, screen->w, screen->h};
    if (SDL_RectEmpty(&changed)) return;
    if (surface != screen) SDL_BlitSurface(surface, &changed, screen, &changed);
    SDL_UpdateWindowSurfaceRects(window_.get(), &changed, 1);
}

// The renderer knows one pixel format. A screen with another is served from a stand-in.
SDL_Surface* Window::surfaceToDrawOn(SDL_Surface& screen) {
    if (screen.format->format == SDL_PIXELFORMAT_XRGB8888) return &screen;
    if (!standIn_ || standIn_->w != screen.w || standIn_->h != screen.h) {
        standIn_.reset(SDL_CreateRGBSurfaceWithFormat(0, screen.w, screen.h, 32, SDL_PIXELFORMAT_XRGB8888));
    }
    return standIn_.get();
}

void Window::notice(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
    // The new surface may well have the old one's address, but not its pixels.
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) renderer_.invalidate();
}

Point Window::toStage(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {(x + 0.5) * Stage::area.width / width, (y + 0.5) * Stage::area.height / height};
}

}  // namespace platform
