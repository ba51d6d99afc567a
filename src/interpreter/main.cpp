// lumracmd: the command interpreter. "lumracmd -c line" runs one line; without arguments it prompts.
#include <cstdlib>
#include <string_view>

#include "interpreter/interpreter.h"
#include "platform/launch.h"
#include "platform/machine.h"

int main(int argc, char** argv) {
    using namespace lumra;
    const bool oneLine = argc == 3 && std::string_view(argv[1]) == "-c";
    if (argc > 1 && !oneLine) return ComplainOnTerminal("usage: lumracmd [-c line]");

    setenv("TERM", "dumb", 1);  // the suite's screen follows no escape sequences
    return RunOnConsole([&](Console& console) {
        Interpreter interpreter(console);
        if (oneLine) {
            interpreter.Run(argv[2]);
        } else {
            interpreter.Prompt();
        }
        return EXIT_SUCCESS;
    });
}
