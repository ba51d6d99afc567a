/*
 * Press answers for the control, function and cursor keys and remembers the scancode of the latest
 * press. Text answers for characters and uses that scancode up, so that it can tell the number
 * pad's decimal key from other text. The two must therefore be called in the order in which SDL
 * sends the events, press before text.
 */
#include "display/keys.h"

#include <string_view>
#include <utility>

namespace lumra {

std::vector<Key> Keyboard::Text(const SDL_TextInputEvent& typed) {
    const SDL_Scancode key = std::exchange(pressed_, SDL_SCANCODE_UNKNOWN);  // an input method types without presses
    // Numbers are written with a point here, whatever the layout puts on the number pad.
    if (key == SDL_SCANCODE_KP_PERIOD || key == SDL_SCANCODE_KP_COMMA) return {'.'};
    std::vector<Key> keys;
    for (const char c : std::string_view(typed.text)) {
        // Drops the bytes of accented and other non-ASCII letters, so the list can be empty.
        if (c >= ' ' && c <= '~') keys.push_back(c);
    }
    return keys;
}

Key Keyboard::Press(const SDL_Keysym& key) {
    pressed_ = key.scancode;
    // With Alt held too, a letter is no control key and is left to Text. Otherwise Ctrl-A gives 1
    // and Ctrl-Z gives 26.
    const bool control = (key.mod & KMOD_CTRL) != 0 && (key.mod & KMOD_ALT) == 0;
    if (control && key.sym >= SDLK_a && key.sym <= SDLK_z) return key.sym - SDLK_a + 1;
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) return kF1 + key.sym - SDLK_F1;
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return kEnter;
        case SDLK_ESCAPE: return kEscape;
        case SDLK_BACKSPACE: return kBackspace;
        case SDLK_TAB: return (key.mod & KMOD_ALT) == 0 ? '\t' : kNoKey;  // Alt-Tab is the desktop's
        case SDLK_HOME: return kTwoByte + 71;
        case SDLK_UP: return kTwoByte + 72;
        case SDLK_PAGEUP: return kTwoByte + 73;
        case SDLK_LEFT: return kTwoByte + 75;
        case SDLK_RIGHT: return kTwoByte + 77;
        case SDLK_END: return kTwoByte + 79;
        case SDLK_DOWN: return kTwoByte + 80;
        case SDLK_PAGEDOWN: return kTwoByte + 81;
        case SDLK_INSERT: return kTwoByte + 82;
        case SDLK_DELETE: return kTwoByte + 83;
        default: return kNoKey;
    }
}

}  // namespace lumra
