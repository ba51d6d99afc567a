// The error box, with the messages and the fatal numbers of all nine programs.
#pragma once

#include <string>
#include <string_view>

#include "kit/ui.h"
#include "platform/error.h"

namespace lumra {

enum class Program {
    Editor,
    Compiler,
    HelpViewer,
    AnimationEditor,
    LibraryManager,
    CommandLine,
    ColourSelector,
    MaterialSelector,
    StartScreen,
};

struct Message {
    std::string line1;
    std::string line2;
    bool operator==(const Message&) const = default;
};

// The library manager's message on a damaged file names the current library.
Message ErrorMessage(Program program, Error error, std::string_view libraryName = {});

// Whether the error ends the program even after its start-up.
bool IsFatal(Program program, Error error);

// Shows the box, waits for the user and wipes the box again. Leaves the text colour grey.
void HandleError(Ui& ui, Program program, Error error, std::string_view libraryName = {});

}  // namespace lumra
