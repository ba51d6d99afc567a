// The question asked before the window closes, since unsaved work would go with it.
#pragma once

#include <optional>

#include "platform/event.h"
#include "platform/video.h"

namespace lumra {

void DrawCloseQuestion(Video& video);

// True to close, false to stay, nothing for an event that is no answer.
std::optional<bool> CloseAnswer(const Event& event);

}  // namespace lumra
