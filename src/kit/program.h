// The frame of every program: a start-up phase, then one loop that shows a screen and is told the next.
// Abandoned prompts and numbered errors are caught here and nowhere else.
#pragma once

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "kit/error_box.h"
#include "kit/ui.h"

namespace lumra {

// Gives the program its console and returns its exit status.
int RunProgram(const std::function<int(Ui&)>& program);

// Runs work in which every error shows its box and is the end. Returns the exit status.
int RunOnce(Ui& ui, Program program, const std::function<void()>& work);

// Next is the program's enumeration of its screens, with a member End.
template <class Next>
struct Screens {
    std::function<void()> startUp = [] {};  // any error in here ends the program
    Next first;
    std::function<Next(Next)> show;
    Next afterAbandon = first;

    // Where to go on after the box of an error that is not fatal. Nothing gives up, for a failure that would only
    // come again. An error in here ends the program without a second box.
    std::function<std::optional<Next>(Next failed, Error)> afterError;

    const std::string* libraryName = nullptr;  // for the message that names it
};

// Returns the exit status.
template <class Next>
int RunScreens(Ui& ui, Program program, const Screens<Next>& screens) {
    if (RunOnce(ui, program, screens.startUp) != EXIT_SUCCESS) return EXIT_FAILURE;
    Next next = screens.first;
    const auto showNext = [&] {
        try {
            next = screens.show(next);
        } catch (const Abandoned&) {
            next = screens.afterAbandon;
        }
    };
    while (next != Next::End) {
        const std::optional<Error> error = ErrorOf(showNext);
        if (!error) continue;
        HandleError(ui, program, *error, screens.libraryName != nullptr ? *screens.libraryName : "");
        const std::optional<Next> resumed = IsFatal(program, *error) ? std::nullopt : screens.afterError(next, *error);
        if (!resumed) return EXIT_FAILURE;
        next = *resumed;
    }
    return EXIT_SUCCESS;
}

}  // namespace lumra
