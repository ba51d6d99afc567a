// The command interpreter: decides by a line's first word what it is, and runs it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/teletype.h"
#include "platform/input.h"

namespace lumra {

class Interpreter {
public:
    // What a line means for the batch files and the prompt that it ran in.
    enum class Flow {
        Continue,
        Break,  // Ctrl-C: leave every batch file
        Exit,   // leave the prompt too
    };

    explicit Interpreter(Console& console) : console_(console), input_(console), output_(console) {}

    Flow Run(std::string_view line);

    // Reads and runs lines until "exit".
    void Prompt();

private:
    using Words = std::vector<std::string>;

    std::optional<Flow> RunOwnWord(std::string_view line, const Words& words);
    void Echo(std::string_view text);
    Flow Pause();
    Flow RunBatchFile(const std::string& name);
    Flow RunBatchLines(std::string_view text);
    Flow RunSuiteProgram(const std::string& name, Words words);
    Flow RunOutsideProgram(const Words& words);
    Flow NotFound(const std::string& name);
    std::string ReadLine();

    Console& console_;
    Input input_;
    Teletype output_;
    bool echo_ = true;
    int batchDepth_ = 0;
};

}  // namespace lumra
