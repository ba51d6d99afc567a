// The message box at the bottom of the screen, and the line editor in it.
#include <optional>

#include "cli/cli.h"
#include "kit/frames.h"
#include "kit/menu.h"
#include "kit/waits.h"
#include "platform/ascii.h"
#include "scene/view_layout.h"

namespace lumra::cli {
namespace {

constexpr int kBoxWidth = 74;
// The prompt mark takes two columns and the cursor one, so a full line needs 73 of the box's 74
// columns.
constexpr std::size_t kLongestLine = 70;
constexpr Duration kBlink = std::chrono::milliseconds(500);

// Nothing when the user asks for help instead.
std::optional<std::string> CommandLineEditor(Ui& ui) {
    ui.input.Present("prompt");
    std::string line;
    for (bool underline = true;;) {
        ShowPromptRow(ui.screen, line + (underline ? '_' : '<'));
        const Event event = PollMouse(ui, kBlink);
        // The right button counts as Escape, and Escape hands back the same text as a typed exit
        // command.
        const Key key = event.right ? kEscape : event.key;
        if (key == kHelpKey) return std::nullopt;
        if (key == kEnter) return line;
        if (key == kEscape) return "exit";
        if (key == kBackspace) {
            // Backspace on an empty line does nothing, since pop_back needs at least one
            // character.
            if (!line.empty()) line.pop_back();
        } else if (IsCharacter(key) && key != ',' && key != ';' && line.size() < kLongestLine) {
            line += static_cast<char>(key);
        }
        // A key brings the underline back at once, and a pass without one swaps the two cursor
        // shapes, which makes the cursor blink.
        underline = key != kNoKey || !underline;
    }
}

}  // namespace

void DrawMessageBox(Screen& screen) {
    DrawFramedBox(screen, {10, 350, 620, 85});
}

void RedrawEditorFrame(Screen& screen) {
    screen.SetMode(Mode::Graphics);
    DrawEmptyViews(screen);
    ClearMenuPanel(screen);
    DrawMessageBox(screen);
}

void ShowPromptRow(Screen& screen, const std::string& text) {
    screen.Print({27, 3}, Padded("> " + text, kBoxWidth));
}

Next Prompt(Cli& cli) {
    cli.ui.mouse = cli.work.state.mouse;
    cli.log.Show(cli.ui.screen, kBoxWidth);
    // CommandLineEditor knows only kHelpKey, so F1 has to be mapped to it before the line is read.
    cli.ui.input.ReplaceF1(kHelpKey);
    const std::optional<std::string> line = CommandLineEditor(cli.ui);
    if (!line) return RunHelp(cli);
    // An empty line asks again without going through LoopStart, so the box is not redrawn.
    if (line->empty()) return Next::Prompt;
    // Lower case is also what the commands later write to the log.
    cli.line = LowerCase(*line);
    return RunLine(cli);
}

}  // namespace lumra::cli
