/*
 * Runs the suite's programs in a temporary copy of the data folder and plays the user through a
 * shared console. A launch replaces the console and then starts the program; input is queued
 * there, and the wait that follows returns once the program wants more input or has ended. That
 * lock step lets a test read the screen right after a key. The current folder and the environment
 * belong to the whole process, so two of these folders must not be in use at once.
 */
#include "support/suite.h"

#include <fcntl.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/clock.h"
#include "platform/machine.h"
#include "platform/programs.h"
#include "scene/scene_file.h"

namespace lumra::testing {

namespace fs = std::filesystem;

namespace {

// As a shell reports it.
int StatusOf(const ProcessEnd& end) {
    // A program killed by SIGKILL, signal 9, gives 128 + 9 = 137.
    return end.exitStatus.value_or(128 + end.signal);
}

}  // namespace

Folder::Folder() {
    std::string pattern = fs::temp_directory_path() / "lumra-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    root_ = pattern;
    fs::copy(LUMRA_DATA_FOLDER, root_ / "work");
    fs::current_path(root_ / "work");
    // Emptied so that the settings of whoever runs the tests do not reach the programs.
    for (const char* name :
         {"COMSPEC", "LUMRA_MOUSE", "LUMRA_PRINTER", "DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        Set(name, "");
    }
    Set("PATH", "/usr/bin:/bin");
}

Folder::~Folder() {
    // A program deep in the chain may die of a finding without its caller noticing.
    const std::string terminal = Terminal();
    if (terminal.find("Sanitizer") != std::string::npos || terminal.find("runtime error") != std::string::npos ||
        terminal.find("Assertion") != std::string::npos || terminal.find("terminate called") != std::string::npos) {
        std::cerr << terminal;
        // Ends the test run before the clean-up, so the folder stays on disk for a look.
        std::abort();
    }
    // Undone from the last to the first, so a variable that was set twice ends with its oldest
    // value.
    while (!oldSettings_.empty()) {
        setenv(oldSettings_.back().first, oldSettings_.back().second.c_str(), 1);
        oldSettings_.pop_back();
    }
    std::error_code ignored;
    // Leaves the folder before it is deleted. Errors are swallowed, as a destructor must not
    // throw.
    fs::current_path(root_.parent_path(), ignored);
    fs::remove_all(root_, ignored);
}

// Keeps the pointer to the name and not a copy, so the name has to outlive the folder; a literal
// does.
void Folder::Set(const char* name, const std::string& value) {
    oldSettings_.emplace_back(name, Setting(name));
    setenv(name, value.c_str(), 1);
}

pid_t Folder::Spawn(const std::vector<std::string>& arguments) const {
    struct Redirection {
        // Saves the old stream before replacing it. The saved copy closes on exec, so the new
        // program does not inherit it, while the replaced stream stays open there.
        Redirection(int stream, const Descriptor& to) : stream_(stream), old_(fcntl(stream, F_DUPFD_CLOEXEC, 0)) {
            dup2(to.number(), stream);
        }
        ~Redirection() { dup2(old_.number(), stream_); }
        int stream_;
        Descriptor old_;
    };
    // Appending collects the output of all programs started in this folder in one file.
    const Descriptor terminal(open((root_ / "terminal").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    const Redirection output(STDOUT_FILENO, terminal);
    const Redirection errors(STDERR_FILENO, terminal);
    return StartProcess(arguments);
}

int Folder::Run(const std::string& program, std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), SuiteProgramPath(program));
    return StatusOf(WaitForProcess(Spawn(arguments)));
}

std::string Folder::Terminal() const {
    return (std::ostringstream() << std::ifstream(root_ / "terminal").rdbuf()).str();
}

// Lists files by name alone, so a changed data file does not appear. Sorting is needed because a
// folder is read in no fixed order.
std::vector<std::string> Folder::NewFiles() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(root_ / "work")) {
        if (!fs::exists(LUMRA_DATA_FOLDER / entry.path().filename())) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

Suite::Suite(const Scene& scene) {
    WriteScene("ball", scene);
}

// Ends the program before the base class reads its output and deletes its folder.
Suite::~Suite() {
    Kill();
}

Suite& Suite::WithoutMouse() {
    Set("LUMRA_MOUSE", "off");
    return *this;
}

void Suite::Kill() {
    if (!Running()) return;
    kill(process_, SIGKILL);
    WaitForProcess(std::exchange(process_, 0));
}

Suite& Suite::Launch(const std::vector<std::string>& arguments) {
    // The old program must be gone before its console is replaced, and the new console must exist
    // before the program starts.
    Kill();
    shared_.emplace(SharedConsole::Origin::New);
    console_ = &**shared_;
    exitStatus_.reset();
    process_ = Spawn(arguments);
    return *this;
}

Suite& Suite::Start(const std::string& program, const std::string& argument) {
    std::vector<std::string> arguments{SuiteProgramPath(program)};
    if (!argument.empty()) arguments.push_back(argument);
    return Launch(arguments).Settle();
}

// Does not wait, unlike Start, so the caller has to settle or await a text.
Suite& Suite::Interpret(const std::string& line) {
    return Launch({SuiteProgramPath("lumracmd"), "-c", line});
}

// Also returns when the program ends, so the condition need not hold afterwards. Collecting the
// ended process sets its number to 0, which stops the loop.
void Suite::Await(const auto& done) {
    const auto deadline = Now() + std::chrono::seconds(60);
    while (Running() && !done()) {
        if (Now() > deadline) throw std::runtime_error("the program hangs, showing:\n" + Text());
        console_->events.SleepUntilAwaited(std::chrono::milliseconds(1));
        if (HasEnded(process_)) exitStatus_ = StatusOf(WaitForProcess(std::exchange(process_, 0)));
    }
}

Suite& Suite::Settle() {
    Await([&] { return console_->events.IsAwaited(); });
    return *this;
}

Suite& Suite::AwaitText(std::string_view text) {
    Await([&] { return Text().find(text) != std::string::npos; });
    return *this;
}

Suite& Suite::Send(Event event) {
    if (event.dialogue == 0) event.dialogue = image().dialogue;
    if (!Running()) throw std::runtime_error("input for a program that has ended, showing:\n" + Text());
    // The pointer is in place before the event that may make the program look at it.
    console_->pointer.Set(event.pointer);
    console_->events.Add(event);
    return Settle();
}

Suite& Suite::DoubleClick(TextCell cell) {
    // Both clicks carry the dialogue number read before the first, so the second is not
    // readdressed to a dialogue that the first one opened.
    const Event click{.left = true, .pointer = MiddleOf(cell), .dialogue = image().dialogue};
    return Send(click).Send(click);
}

Suite& Suite::Type(std::string_view keys) {
    for (const char key : keys) Press(key);
    return *this;
}

Suite& Suite::Answer(std::string_view text) {
    // The 26 backspaces clear what the field already holds; a longer text would keep its
    // beginning.
    return Type(std::string(26, '\b')).Type(text).Press(kEnter);
}

Suite& Suite::TypeAhead(std::string_view keys) {
    // Stopping the program lets all keys queue up before it can read the first.
    if (Running()) kill(process_, SIGSTOP);
    for (const char key : keys) console_->events.Add({.key = key});
    if (Running()) kill(process_, SIGCONT);
    return *this;
}

std::string Suite::From(TextCell cell) const {
    const std::string row = Row(cell.row);
    // Columns count from 1. The limit turns a column past the row's end into an empty text instead
    // of an exception.
    return row.substr(std::min<std::size_t>(cell.column - 1, row.size()));
}

// Takes the highest colour number in the cell, so the background must have a lower one than the
// ink.
Colour Suite::InkAt(TextCell cell) const {
    Colour ink = Colour::Black;
    for (int y = 0; y < kGlyphHeight; ++y) {
        for (int x = 0; x < kGlyphWidth; ++x) {
            ink = std::max(ink, PixelAt({(cell.column - 1) * kGlyphWidth + x, (cell.row - 1) * kGlyphHeight + y}));
        }
    }
    return ink;
}

}  // namespace lumra::testing
