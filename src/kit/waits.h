// Waiting for the user in the programs that know the mouse.
#pragma once

#include "kit/ui.h"

namespace lumra {

// Sets the mouse switch by whether a driver answers.
void DetectMouse(Ui& ui);

// The next key or click; with the mouse switch off a click arrives as an empty event.
Event PollMouse(Ui& ui, Duration atMost = kForever);

enum class EndingButtons { Left, Either };

// A dialogue of its own, which needs a name if it is waited at again (see Input::Present).
// A click ends this wait whatever the mouse switch says. The key comes in capitals.
Event WaitKeyOrClick(Ui& ui, EndingButtons buttons = EndingButtons::Left, std::string_view name = {});

constexpr Box kContinueButton{200, 370, 240, 40};

// The same wait, under a "Click Button To Continue" button when the mouse switch is on.
Event WaitToContinue(Ui& ui, EndingButtons buttons = EndingButtons::Left);

}  // namespace lumra
