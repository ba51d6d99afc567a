// lumracli: typed commands over the editor's whole scene and its settings.
#include "cli/cli.h"
#include "kit/program.h"
#include "scene/hand_over.h"

namespace lumra::cli {
namespace {

// The order matters: ReadCliSettings takes the work that ReadHandOver produced and returns it with
// the settings, and the file name can be logged only once the work is in place.
void CliStartup(Cli& cli) {
    cli.ui.screen.Fill(kWholeScreen, Colour::Grey);
    cli.work = ReadHandOver(HandOverTarget::CommandLine);
    cli.ui.mouse = cli.work.state.mouse;
    cli.work = ReadCliSettings(cli.work);
    cli.log.PushMessage(kVersion);
    cli.log.PushMessage("");
    cli.log.PushMessage("F1 Then 'M':- CLI Help System / Esc :- Main Menu");
    cli.log.PushMessage("Current File :- " + cli.ShownFileName());
}

// Saves the settings and the whole work to files before ending the screen loop, because the editor
// gets its data back through them.
Next CliReturnToEditor(const Cli& cli) {
    WriteCliSettings(cli.work);
    WriteHandBack(HandOverTarget::CommandLine, cli.work);
    WriteEditorSettings(cli.work.display);
    return Next::End;
}

Next Show(Cli& cli, Next screen) {
    // LoopStart draws the message box afresh and then prompts, while a plain Prompt goes on in the
    // box already there.
    if (screen == Next::ReturnToEditor) return CliReturnToEditor(cli);
    if (screen == Next::LoopStart) DrawMessageBox(cli.ui.screen);
    return Prompt(cli);
}

// The failed command is not repeated. Its error number stays in the state, and the frame is set up
// again because the command may have left other things on the screen.
Next Resume(Cli& cli, Error error) {
    cli.work.state.lastError = static_cast<int>(error);
    RedrawEditorFrame(cli.ui.screen);
    return Next::LoopStart;
}

int RunCommandLine(Ui& ui) {
    Cli cli{ui};
    return RunScreens<Next>(ui, Program::CommandLine,
                            {.startUp = [&] { CliStartup(cli); },
                             .first = Next::LoopStart,
                             .show = [&](Next screen) { return Show(cli, screen); },
                             .afterError = [&](Next, Error error) { return Resume(cli, error); }});
}

}  // namespace
}  // namespace lumra::cli

int main() {
    return lumra::RunProgram(lumra::cli::RunCommandLine);
}
