/*
 * Runs command lines, typed at a prompt or read from batch files. Run is the centre: it tries the
 * built-in words, the suite's programs, the renderers and batch files in that order, and leaves
 * the rest to the shell. Prompt and RunBatchLines pass their lines back to Run, so prompts and
 * batch files can nest. The Flow result travels up through these calls and says whether to go on,
 * leave or break off. Echoing and the batch depth are shared by all nested levels.
 */
#include "interpreter/interpreter.h"

#include <algorithm>
#include <sstream>

#include "interpreter/pseudo_terminal.h"
#include "platform/ascii.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/programs.h"

namespace lumra {
namespace {

constexpr std::string_view kSuitePrograms[] = {"lumrascn", "lumracom", "lumraanm", "lumracli", "lumralib",
                                               "lumrasel", "lumramat", "lumrascr", "lumrahlp", "lumravue"};
constexpr int kDeepestBatchFile = 16;
constexpr std::size_t kLongestLine = 255;

// Expects lower case. The word is taken by value so that the ending can be cut off: "lumrahlp.exe"
// has 12 characters and becomes the 8 of "lumrahlp".
std::optional<std::string> SuiteProgram(std::string word) {
    if (word.ends_with(".exe")) word.resize(word.size() - 4);
    if (std::ranges::count(kSuitePrograms, word) == 0) return std::nullopt;
    return word;
}

// The user's own ray tracer or converter wins over ours.
std::string RendererPath(const std::string& name) {
    std::istringstream folders(Setting("PATH"));
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::string path = folder.append("/").append(name);
        // A folder can pass the X_OK test as well. With a slash added, the path exists only if it
        // is a folder, so the second test rules folders out and the search goes on.
        if (access(path.c_str(), X_OK) == 0 && access((path + "/").c_str(), F_OK) != 0) return path;
    }
    return SuiteProgramPath(name);
}

// Accepts a name with or without its ending, so "demo" and "demo.bat" find the same file. No
// result means that the caller goes on to its next choice.
std::optional<std::string> BatchFile(const std::string& word) {
    const std::string name = LowerCase(word).ends_with(".bat") ? word : word + ".bat";
    return IsPlainName(name) ? FindFile(name) : std::nullopt;
}

}  // namespace

Interpreter::Flow Interpreter::Run(std::string_view line) {
    Words words = SplitAtBlanks(line);
    if (words.empty()) return Flow::Continue;
    const std::string first = LowerCase(words[0]);
    try {
        // Built-in words come first, so a batch file called echo.bat can't be started by typing
        // echo; "call echo" or "echo.bat" reaches it.
        if (const std::optional<Flow> flow = RunOwnWord(line, words)) return *flow;
        if (const std::optional<std::string> program = SuiteProgram(first)) return RunSuiteProgram(*program, words);
        if (first == "lumra" || first == "img2gif") {
            words[0] = RendererPath(first);
            return RunOutsideProgram(words);
        }
        // Just the file name is passed on; further words on the line don't reach the batch file.
        if (const std::optional<std::string> batchFile = BatchFile(words[0])) return RunBatchFile(*batchFile);
        // The shell gets the line unsplit, so quotes, pipes and redirections keep their meaning.
        return RunOutsideProgram({"/bin/sh", "-c", std::string(line)});
    } catch (const Failure& failure) {
        // Either way the failure is printed and the flow continues, so a batch file goes on with
        // its next line after a failed one.
        if (failure.error() == Error::IllegalFunctionCall) return NotFound(first);
        output_.Print(first + ": " + failure.what() + "\n");
        return Flow::Continue;
    }
}

// An empty result means that the word is not built in, which is different from Flow::Continue,
// where the line has been dealt with.
std::optional<Interpreter::Flow> Interpreter::RunOwnWord(std::string_view line, const Words& words) {
    const std::string word = LowerCase(words[0]);
    if (word == "exit") return Flow::Exit;
    if (word == "pause") return Pause();
    if (word == "call") {
        // A bare call does nothing. With a name it runs batch files and nothing else; a program's
        // name is reported as not found.
        if (words.size() == 1) return Flow::Continue;
        const std::optional<std::string> batchFile = BatchFile(words[1]);
        return batchFile ? RunBatchFile(*batchFile) : NotFound(words[1]);
    }
    if (word == "echo") {
        // Cut from the line itself rather than joined from the words, so blanks inside the text
        // survive: "echo a  b" prints "a  b" with both blanks.
        Echo(WithoutLeadingBlanks(WithoutLeadingBlanks(line).substr(word.size())));
    } else if (word == "command") {
        // Opens a prompt inside the current one. Its exit ends the inner loop alone, and the outer
        // level carries on.
        Prompt();
    } else {
        return std::nullopt;
    }
    return Flow::Continue;
}

void Interpreter::Echo(std::string_view text) {
    if (EqualIgnoringCase(text, "on") || EqualIgnoringCase(text, "off")) {
        echo_ = EqualIgnoringCase(text, "on");
    } else {
        output_.Print(std::string(text) + "\n");
    }
}

Interpreter::Flow Interpreter::Pause() {
    output_.Print("Press any key to continue . . .");
    const Key key = input_.WaitKey();
    output_.Print("\n");
    return key == kCtrlC ? Flow::Break : Flow::Continue;
}

Interpreter::Flow Interpreter::RunBatchFile(const std::string& name) {
    // Stops files that call themselves or each other without end. With 16 running, the next is
    // refused, and Break ends the ones that called it too.
    if (batchDepth_ == kDeepestBatchFile) {
        output_.Print(name + ": batch files call each other too deeply\n");
        return Flow::Break;
    }
    // Read before the depth is raised, so a file that can't be read leaves the count right.
    const std::string text = ReadFile(name);
    ++batchDepth_;
    const Flow flow = RunBatchLines(text);
    // Echoing comes back on when the outermost file ends. An "echo off" in a called file therefore
    // still holds in its caller.
    if (--batchDepth_ == 0) echo_ = true;
    return flow;
}

Interpreter::Flow Interpreter::RunBatchLines(std::string_view text) {
    for (const std::string_view line : SplitLines(text)) {
        if (echo_ && !line.empty() && !EqualIgnoringCase(line, "echo off")) {
            output_.Print("> " + std::string(line) + "\n");
        }
        // Exit and Break stop this file and are handed up, so they end the calling files too. An
        // exit in a batch file started at the prompt closes that prompt, while a Break leaves it
        // open.
        if (const Flow flow = Run(line); flow != Flow::Continue) return flow;
    }
    return Flow::Continue;
}

// The suite's own programs draw on the console and read its keys themselves.
Interpreter::Flow Interpreter::RunSuiteProgram(const std::string& name, Words words) {
    words[0] = SuiteProgramPath(name);
    // Waits for the program to end before going on, so the two don't compete for the console and
    // its keys.
    ReportIfKilled(WaitForProcess(StartProcess(words)));
    return Flow::Continue;
}

Interpreter::Flow Interpreter::RunOutsideProgram(const Words& words) {
    // An outcome other than Finished becomes Break, which stops a running batch file.
    if (RunOnPseudoTerminal(console_, output_, words) == Outcome::Finished) return Flow::Continue;
    output_.Print("\n");
    return Flow::Break;
}

Interpreter::Flow Interpreter::NotFound(const std::string& name) {
    output_.Print(name + ": not found\n");
    return Flow::Continue;
}

void Interpreter::Prompt() {
    output_.Print("LumraSCN command prompt. Type exit to go back.\n");
    do {
        output_.Print("\n> ");
    } while (Run(ReadLine()) != Flow::Exit);
}

// Returns the line on Enter. Ctrl+C throws away what was typed and returns an empty line, which
// Run passes over, so the prompt simply appears again.
std::string Interpreter::ReadLine() {
    std::string line;
    for (;;) {
        output_.ShowCursor(true);
        const Key key = input_.WaitKey();
        output_.ShowCursor(false);
        if (key == kEnter || key == kCtrlC) {
            output_.Print("\n");
            return key == kEnter ? line : "";
        }
        if (key == kBackspace && !line.empty()) {
            line.pop_back();
            // Steps back, overwrites the character with a blank and steps back again, as a
            // backspace by itself just moves the cursor.
            output_.Print("\b \b");
        } else if (key >= ' ' && key <= '~' && line.size() < kLongestLine) {
            line += static_cast<char>(key);
            output_.Print({&line.back(), 1});
        }
    }
}

}  // namespace lumra
