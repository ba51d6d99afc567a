/*
 * Runs a program's body on a console, and turns an error raised by a piece of work into a box and
 * a failing exit status.
 */
#include "kit/program.h"

#include "platform/launch.h"

namespace lumra {

int RunProgram(const std::function<int(Ui&)>& program) {
    return RunOnConsole([&](Console& console) {
        Ui ui(console);
        return program(ui);
    });
}

int RunOnce(Ui& ui, Program program, const std::function<void()>& work) {
    const std::optional<Error> error = ErrorOf(work);
    if (error) HandleError(ui, program, *error);
    return error ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace lumra
