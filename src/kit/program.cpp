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
    try {
        work();
        return EXIT_SUCCESS;
    } catch (const Failure& failure) {
        HandleError(ui, program, failure.error());
        return EXIT_FAILURE;
    }
}

}  // namespace lumra
