// The command table, and the commands that need no questions.
#include <algorithm>
#include <functional>
#include <vector>

#include "cli/cli.h"
#include "kit/numbers.h"
#include "kit/text_file.h"
#include "platform/ascii.h"
#include "platform/error.h"

namespace lumra::cli {
namespace {

using Action = std::function<Next(Cli&)>;

// One entry of the command table. Without longerThan the whole line must equal one of the words;
// with it the line needs only to begin with one, and the rest is the argument.
struct Command {
    std::vector<std::string_view> words;  // the line is one of these,
    Action action;
    std::size_t longerThan = 0;  // or, if this is set, begins with one and is longer than this

    // For "trace " with a length of 6, "trace ball" matches with its 10 characters, while "trace "
    // alone does not, so an action never sees an empty argument.
    bool Matches(const std::string& line) const {
        return std::ranges::any_of(words, [&](std::string_view word) {
            return longerThan == 0 ? line == word : line.starts_with(word) && line.size() > longerThan;
        });
    }
};

// Logs the command first and its answer below it, then asks for the next line.
Next Reply(Cli& cli, const std::string& reply) {
    cli.log.PushMessage(cli.line);
    cli.log.PushMessage(reply);
    return Next::Prompt;
}

// Copies the pointer, not the text, so the reply must be a string that outlives the action, such
// as a literal.
Action Say(const char* reply) {
    return [=](Cli& cli) { return Reply(cli, reply); };
}

// Keeps a reference to the setting but copies of the value and the reply, so the setting must
// outlive the action. Setting and value must be of exactly the same type, hence 1.F and 0.1F for
// the float scaleStep.
template <class Value>
Action Set(Value& setting, Value value, const char* reply) {
    return [=, &setting](Cli& cli) {
        setting = value;
        return Reply(cli, reply);
    };
}

Next Exit(Cli& cli) {
    ShowPromptRow(cli.ui.screen, "Returning To LumraSCN.....");
    return Next::ReturnToEditor;
}

// For commands that wrote over the screen: the editor's frame is put back before the editor takes
// over.
Next Leave(Cli& cli) {
    RedrawEditorFrame(cli.ui.screen);
    return Next::ReturnToEditor;
}

Next Trace(Cli& cli) {
    // Drops "trace " and keeps the file name: "trace ball" gives "ball".
    cli.ui.CallOnTextScreen(cli.line.substr(6));
    return Leave(cli);
}

Next RunSystemCommand(Cli& cli) {
    // Drops "dos " from the line. The table lets only lines of more than 5 characters through, so
    // the start at 4 is always within the line.
    const std::string command = cli.line.substr(4);
    cli.ui.screen.Clear();
    cli.ui.screen.Write("Running '" + UpperCase(command) + "' From LumraCLI\n\n");
    cli.ui.Call(command);
    return Leave(cli);
}

Next RunInterpreter(Cli& cli) {
    cli.ui.CallOnTextScreen("command");
    return Leave(cli);
}

// A line that no entry matches is run as a system command, through a batch file that switches echo
// off, runs the line and then pauses so that its output can be read.
Next RunUnmatchedLine(Cli& cli) {
    constexpr const char* kBatchFile = "tmp.bat";
    TextWriter batch;
    for (const std::string& line : {std::string("echo off"), cli.line, std::string("pause")}) batch.Line(line);
    cli.ui.screen.SetMode(Mode::Graphics);
    batch.Save(kBatchFile);
    // The error is held back until the batch file has been removed, and only then thrown on;
    // otherwise a failed command would leave the file behind.
    const std::optional<Error> error = ErrorOf([&] { cli.ui.Call(kBatchFile); });
    DiscardFile(kBatchFile);
    if (error) throw Failure(*error);
    return Leave(cli);
}

Next SetTextSize(Cli& cli) {
    // In "text size 3" the argument starts at position 10. The sizes 1 and 5 are themselves
    // allowed.
    const float size = NumberValue(cli.line.substr(10));
    if (size < 1 || size > 5) return Reply(cli, "Error - Text Size Invalid !!");
    cli.work.state.textSize = size;
    return Reply(cli, "Text Size Set To" + NumberText(size));
}

Next Zoom(Cli& cli) {
    Reply(cli, "Error - Invalid Zoom Command !! No Longer Valid");
    cli.log.PushMessage("        Use 1,2,3,4 Or 0 At Main Menu");
    return Next::Prompt;
}

// Entries without a length match only a whole line, so "global color" does not catch "global color
// all", and their order does not matter. A misspelt command matches nothing and goes to
// RunUnmatchedLine.
std::vector<Command> CommandTable(DisplaySettings& display, EditorState& state) {
    using enum ObjectKind;
    // Turns a command that takes an argument into an action by storing a copy of that argument.
    const auto with = [](auto command, auto argument) { return [=](Cli& cli) { return command(cli, argument); }; };
    return {
        {{"exit", "lumrascn"}, Exit},
        {{"trace "}, Trace, 6},
        {{"trace"}, Say("Error - No Filename Given !! Format:- 'Trace filename'")},
        {{"title on"}, Set(display.windowTitles, true, "Titles Switched On")},
        {{"title off"}, Set(display.windowTitles, false, "Titles Switched Off")},
        {{"short title on"}, Set(display.shortTitles, true, "Short Titles Switched On")},
        {{"short title off"}, Set(display.shortTitles, false, "Short Titles Switched Off")},
        {{"arrow on", "scale on"}, Set(state.arrows, true, "Arrows Switched On")},
        {{"arrow off", "scale off"}, Set(state.arrows, false, "Arrows Switched Off")},
        {{"error no"}, [](Cli& cli) { return Reply(cli, "Last Error No :-" + NumberText(cli.work.state.lastError)); }},
        {{"filename"}, [](Cli& cli) { return Reply(cli, "Currently Loaded File :- " + cli.ShownFileName()); }},
        {{"safety on"}, Set(state.safety, true, "Safety Switched On")},
        {{"safety off"}, Set(state.safety, false, "Safety Switched Off")},
        {{"fastscale on", "fast scale on"}, Set(display.scaleStep, 1.F, "Fastscale Switched On")},
        {{"fastscale off", "fast scale off"}, Set(display.scaleStep, 0.1F, "Fastscale Switched Off")},
        {{"mouse on"}, Set(state.mouse, true, "Mouse Switched On")},
        {{"mouse off"}, Set(state.mouse, false, "Mouse Switched Off")},
        {{"ver"}, Say(kVersion)},
        {{"auto scale on", "autoscale on"}, Set(display.autoScale, true, "Auto Scale Switched On")},
        {{"auto scale off", "autoscale off"},
         Set(display.autoScale, false, "Auto Scale Switched Off - May Cause Problems With Display !!")},
        {{"text size"}, SetTextSize, 10},
        {{"dos"}, RunSystemCommand, 5},
        {{"dos"}, RunInterpreter},
        {{"zoom"}, Zoom},
        {{"global"}, Say("Error - Invalid Global Command !! Press F1 For Help")},
        {{"global color"}, with(GlobalColour, kSurfacedKinds)},
        {{"global color all"}, with(GlobalColour, kColouredKinds)},
        {{"global color polygon"}, with(GlobalColour, KindSet{Polygon})},
        {{"global color ring"}, with(GlobalColour, KindSet{Ring})},
        {{"global color cone"}, with(GlobalColour, KindSet{Cone})},
        {{"global color sphere"}, with(GlobalColour, KindSet{Sphere})},
        {{"global material"}, with(GlobalMaterial, kSurfacedKinds)},
        {{"global material polygon"}, with(GlobalMaterial, KindSet{Polygon})},
        {{"global material ring"}, with(GlobalMaterial, KindSet{Ring})},
        {{"global material cone"}, with(GlobalMaterial, KindSet{Cone})},
        {{"global material sphere"}, with(GlobalMaterial, KindSet{Sphere})},
        {{"help"}, RunHelp},
        {{"multi move"}, AskMultiMove},
        {{"multi copy sphere"}, with(AskMultiCopy, Sphere)},
        {{"multi copy cone"}, with(AskMultiCopy, Cone)},
        {{"multi copy ring"}, with(AskMultiCopy, Ring)},
        {{"multi copy polygon"}, with(AskMultiCopy, Polygon)},
        {{"radial copy sphere"}, with(AskRadialCopy, Sphere)},
        {{"radial copy cone"}, with(AskRadialCopy, Cone)},
        {{"radial copy ring"}, with(AskRadialCopy, Ring)},
    };
}

}  // namespace

Next RunHelp(Cli& cli) {
    cli.ui.CallHelp();
    // Help has taken over the screen, so the item list is no longer there, and LoopStart draws the
    // message box anew.
    cli.listScreen = false;
    return Next::LoopStart;
}

// Builds the table for each line, because its entries refer to the settings inside this cli. The
// first match decides what comes next; cli.line must already be in lower case, as all the words
// are.
Next RunLine(Cli& cli) {
    for (const Command& command : CommandTable(cli.work.display, cli.work.state)) {
        if (command.Matches(cli.line)) return command.action(cli);
    }
    return RunUnmatchedLine(cli);
}

}  // namespace lumra::cli
