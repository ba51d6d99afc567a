// The suite's codes for the keys that do not arrive as typed text.
#pragma once

#include <SDL.h>

#include "platform/event.h"

namespace lumra {

// kNoKey for a key that types a printable character or means nothing to the suite.
Key ControlKey(const SDL_Keysym& key);

}  // namespace lumra
