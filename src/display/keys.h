// Turns SDL's key presses and typed text into the suite's keys.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/event.h"

namespace lumra {

// A key that types a character arrives twice: as a press, and then as the text that the layout makes of it.
class Keyboard {
public:
    // kNoKey for a key that types a printable character or means nothing to the suite.
    Key Press(const SDL_Keysym& key);

    std::vector<Key> Text(const SDL_TextInputEvent& typed);

private:
    SDL_Scancode pressed_ = SDL_SCANCODE_UNKNOWN;
};

}  // namespace lumra
