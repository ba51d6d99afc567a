// The beep's tone.
#pragma once

#include "platform/shared_word.h"

namespace lumra {

// Plays a short tone whenever the count grows. Blocks; returns only when there is no audio device.
void PlayBeeps(const SharedWord& beeps);

}  // namespace lumra
