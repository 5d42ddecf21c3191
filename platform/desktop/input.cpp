// Translates SDL's input. SDL reports the first finger on a touch screen as a mouse, so one path serves both.
#include "platform/desktop/input.h"

#include <array>

#include "platform/desktop/window.h"

namespace platform {

namespace {

// Looks through the named keys first, then the letter and digit ranges. Anything else, such as a
// function key, gives no key and is dropped by deliverKey.
std::optional<Key> keyOf(SDL_Keycode code) {
    constexpr auto named = std::to_array<std::pair<SDL_Keycode, Key>>({
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_TAB, Key::Tab},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_LEFT, Key::Left},
        {SDLK_UP, Key::Up},
        {SDLK_RIGHT, Key::Right},
        {SDLK_DOWN, Key::Down},
    });
    for (const auto& [namedCode, key] : named) {
        if (namedCode == code) return key;
    }
    // SDL's letter codes are lower-case ASCII and Key uses capitals, so SDLK_c becomes 'a' - 'a' +
    // 2 + 'A', which is 'C'. Digits keep their ASCII code.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(code - SDLK_a + 'A');
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(code);
    return std::nullopt;
}

void deliverButton(const SDL_MouseButtonEvent& event, const Window& window, Stage& stage) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Point point = window.toStage(event.x, event.y);
    if (event.state == SDL_PRESSED) return stage.pointerDown(point);
    // The release is delivered before any leave, so the stage still has the pointer at this point
    // when the button goes up.
    stage.pointerUp(point);
    // A lifted finger hovers over nothing, nor does a button that is let go outside the window.
    if (event.which == SDL_TOUCH_MOUSEID || !SDL_GetMouseFocus()) stage.pointerLeave();
}

// SDL repeats the press while a key is held, and each repeat reaches the stage as another keyDown.
void deliverKey(const SDL_KeyboardEvent& event, Stage& stage) {
    const std::optional<Key> key = keyOf(event.keysym.sym);
    if (!key) return;
    if (event.state == SDL_PRESSED) return stage.keyDown(*key);
    stage.keyUp(*key);
}

}  // namespace

void deliverInput(const SDL_Event& event, const Window& window, Stage& stage) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return stage.pointerMove(window.toStage(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return deliverButton(event.button, window, stage);
        case SDL_MOUSEWHEEL:
            // SDL counts scrolling away from the user as positive; the stage gets the opposite
            // sign. The precise value keeps the fractions of smooth wheels.
            return stage.wheel(-event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return deliverKey(event.key, stage);
        case SDL_TEXTINPUT:
            // The text is UTF-8 and arrives only while SDL's text input is on, which Window::show
            // switches to suit the stage.
            return stage.typeText(event.text.text);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) stage.pointerLeave();
            return;
        default:
            return;
    }
}

}  // namespace platform
