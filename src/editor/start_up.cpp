// From the first words on the screen to the empty editor.
#include <algorithm>

#include "editor/editor.h"
#include "kit/frames.h"
#include "kit/numbers.h"
#include "kit/waits.h"
#include "scene/hand_over.h"

namespace lumra::editor {
namespace {

constexpr std::string_view kStartPanelTexts[] = {
    "LumraSCN v1.3.5",
    "A Graphical Front End For The Lumra Ray Tracer",
    "Build A Scene In Four Views, Animate It And Compile It",
    "Begin With A View Point, A Light And A Shape",
    "F1 Gives Help At The Main Menu",
    "Press Any Key To Continue",
};

// Times 10000 squarings. The volatile target keeps the compiler from dropping the loop, and the
// largest square, 100000000, fits a 32-bit int. The result is at least one nanosecond, because
// StartUp divides by it.
double SecondsForSquarings() {
    const auto start = Now();
    [[maybe_unused]] volatile int square = 0;
    for (int i = 1; i <= 10000; ++i) square = i * i;
    return std::chrono::duration<double>(std::max(Now() - start, std::chrono::nanoseconds(1))).count();
}

void ShowStartPanel(Ui& ui) {
    DrawFramedBox(ui.screen, {50, 60, 540, 250});
    DrawBevelFrame(ui.screen, kWholeScreen);
    ui.screen.SetTextColour(Colour::Yellow);
    PrintCentredLines(ui.screen, {6, 40}, kStartPanelTexts);
    WaitKeyOrClick(ui);
}

}  // namespace

void StartUp(Editor& editor, bool nameGiven) {
    Ui& ui = editor.ui;
    ui.screen.Clear();
    ui.screen.SetTextColour(Colour::Yellow);
    ui.screen.Write("LumraSCN V1.3.5 Released 22/1/94\nChecking Speed Of Computer . . . .\n");
    const double seconds = SecondsForSquarings();
    // The factor is the reciprocal of the time: 0.00002 seconds gives 50000. The index printed
    // below is the time itself, so there a smaller number means a faster computer.
    editor.work.state.speedFactor = Stored(1 / seconds);
    ui.screen.Write("Speed Index : " + NumberText(seconds) + "\nStarting LumraSCN . . . .\n");
    ui.Pause(CalibratedRounds(20000));

    editor.work.display = ReadEditorSettings();
    // With a scene name given, the opening program and the panel that waits for a key are skipped.
    // The settings above are read either way.
    if (!nameGiven) {
        ui.Call("lumrascr.exe");
        ShowStartPanel(ui);
    }
    ui.screen.Fill(kWholeScreen, Colour::Grey);
}

}  // namespace lumra::editor
