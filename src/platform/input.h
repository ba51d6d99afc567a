// A program's keyboard and mouse. Waiting costs nothing, and each key or click is delivered once.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"

namespace lumra {

class Input {
public:
    explicit Input(Console& console);

    // From now on F1 reads as this character.
    void ReplaceF1(char replacement) { f1_ = static_cast<unsigned char>(replacement); }

    // Says that a dialogue has come onto the screen, so clicks meant for earlier ones no longer count.
    // One that is presented again under the same name is still the same; one without a name is always new.
    void Present(std::string_view name = {});

    // The next key or click; an empty event when the time ran out, or in place of a click that no longer counts.
    Event Wait(Duration atMost = kForever);

    // For screens that know no mouse: clicks made meanwhile are dropped.
    Key WaitKey();

    // For the middle of work: never sleeps, and gives kNoKey when no key is waiting.
    Key PollKey();

    // Without a mouse driver the pointer stands below the screen.
    Point PointerPosition() const;
    void ShowMousePointer() { ShowPointer(true); }
    void HideMousePointer() { ShowPointer(false); }

private:
    Event Delivered(Event event) const;
    void ShowPointer(bool shown);

    Console& console_;
    bool mouseDriver_;
    Key f1_ = kF1;
    std::string presented_;
};

}  // namespace lumra
