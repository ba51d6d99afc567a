// lumrascr: the display settings and the start picture, shown before an empty editor.
#include <span>

#include "kit/program.h"
#include "platform/files.h"
#include "scene/hand_over.h"
#include "startscreen/start_picture.h"

namespace lumra::startscreen {
namespace {

constexpr int kFadeSteps = 15;
// 15 steps of 66 ms make a fade of about one second.
constexpr Duration kFadeStepTime = std::chrono::milliseconds(66);

void ShowSettings(Ui& ui) {
    const DisplaySettings display = ReadEditorSettings();
    const auto line = [](std::string name, bool on) { return name.append(on ? " On\n" : " Off\n"); };
    ui.screen.SetTextColour(Colour::Yellow);
    ui.screen.Write("\n\n\n\n" + line("Short Title", display.shortTitles) + line("Auto Scale", display.autoScale) +
                    line("Fast Scale", display.scaleStep == 1) + line("Windows Titles", display.windowTitles) +
                    line(display.viewLayout == kFourViews ? "4 Windows" : "1 Window", true));
    ui.Pause(FixedRounds(30000));
}

void FadeInPicture(Ui& ui) {
    ui.screen.SetMode(Mode::Picture);
    // Set before any pixel is drawn, so that the fade brings the picture up and not the drawing of
    // the rows.
    ui.screen.SetPalette({});
    const ScreenMemory memory = DecodeStartPicture(ReadFile(kStartPictureFile));
    std::span<const Colour> rest = memory;
    // DecodeStartPicture returns a whole screen whatever the file's length, so each pass finds a
    // full row left to take.
    for (int y = 0; y < kPictureSize.height; ++y, rest = rest.subspan(kPictureSize.width)) {
        ui.screen.SetPixelRow({0, y}, rest.first(kPictureSize.width));
    }
    for (int step = 1; step <= kFadeSteps; ++step) {
        ui.screen.SetPalette(FadedPalette(memory, step, kFadeSteps));
        ui.Pause(kFadeStepTime);
    }
    // 768 bytes at 320 to a row reach into the third row.
    ui.screen.Fill({0, 0, kPictureSize.width - 1, 5}, Colour::Black);  // hides the palette's bytes
}

// Closes in from both sides, even columns first and odd ones second; x = 2 is paired with 318,
// which has the same parity. A key ends it at once, even between a line and its partner.
void DrawClosingLines(Ui& ui) {
    const auto blacken = [&](int x) { ui.screen.Line({x, 0}, {x, kPictureSize.height - 1}, Colour::Black); };
    for (const int first : {0, 1}) {
        for (int x = first; x <= kPictureSize.width / 2; x += 2) {
            blacken(x);
            ui.Pause(FixedRounds(300));
            if (ui.input.PollKey() != kNoKey) return;
            blacken(kPictureSize.width - x);
        }
    }
}

void WipeGrey(Ui& ui) {
    const auto wipe = [&](int y) {
        ui.screen.Line({0, y}, {kScreenWidth - 1, y}, Colour::Grey);
        ui.Pause(FixedRounds(30));
    };
    ui.screen.SetMode(Mode::Graphics);
    // With an even screen height this pass takes the even rows downwards and the next one the odd
    // rows upwards, so together they cover the screen.
    for (int y = 0; y < kScreenHeight; y += 2) wipe(y);
    for (int y = kScreenHeight - 1; y > 0; y -= 2) wipe(y);
}

int StartScreen(Ui& ui) {
    const int status = RunOnce(ui, Program::StartScreen, [&] {
        ShowSettings(ui);
        FadeInPicture(ui);
        ui.input.WaitKey();
        DrawClosingLines(ui);
        WipeGrey(ui);
    });
    // After success the grey that WipeGrey left stays on the screen; only a failed run is cleared
    // away.
    if (status != EXIT_SUCCESS) ui.screen.Clear();
    return status;
}

}  // namespace
}  // namespace lumra::startscreen

int main() {
    return lumra::RunProgram(lumra::startscreen::StartScreen);
}
