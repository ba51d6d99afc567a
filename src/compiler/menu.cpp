// The compiler's menu, its settings and its warning box.
#include "kit/menu.h"

#include "compiler/compiler.h"
#include "kit/answer_box.h"
#include "kit/frames.h"
#include "kit/waits.h"
#include "platform/ascii.h"
#include "scene/cell_library.h"
#include "scene/hand_over.h"
#include "scene/view_layout.h"
#include "scene/view_titles.h"

namespace lumra::compiler {
namespace {

using Entry = MenuEntry<Compiler, Next>;

// Loops until the answer is exactly "1" or "2". Any other answer, an empty one included, beeps and
// opens the box again with the current version, not the rejected text.
std::string AskVersion(Ui& ui, const std::string& current) {
    for (;;) {
        std::string answer = AnswerBox(ui, {"Lumra Version (1 Or 2) ?", 1, current});
        if (answer == "1" || answer == "2") return answer;
        ui.Beep();
    }
}

// Each box is offered the present value, and its answer replaces that value in the compiler's
// defaults at once. The file is written a single time, after the last answer.
Next SetDefaults(Compiler& compiler) {
    Defaults& defaults = compiler.defaults;
    // This must be a copy taken first: the version is overwritten below, and the comparison at the
    // end needs the earlier one.
    const std::string oldVersion = defaults.version;
    const auto ask = [&](std::string& value, std::string_view prompt, int limit) {
        value = AnswerBox(compiler.ui, {prompt, limit, value});
    };
    ask(defaults.width, "Default Picture Width ?", 4);
    ask(defaults.height, "Default Picture Height ?", 4);
    ask(defaults.converterSwitches, "Converter Switches ?", 5);
    defaults.includeLibrary =
        AnswerBox(compiler.ui, {"Include Library (Y/N) ?", 1, UpperCase(defaults.includeLibrary)});
    ask(defaults.viewAngle, "Angle Of View ?", 3);
    defaults.version = AskVersion(compiler.ui, oldVersion);
    ask(defaults.depth, "Recursive Depth (1-10) ?", 2);
    ask(defaults.autoRaytrace, "Auto Raytrace (Y/N) ?", 1);
    ask(defaults.autoView, "Auto View Pic (Y/N) ?", 1);
    ask(defaults.viewer, "Picture Viewer ?", 8);
    // Saving comes before the warning, so the new settings are kept whether or not the version
    // changed. Both ways out lead back to the compiler menu.
    WriteDefaults(defaults);
    if (defaults.version == oldVersion) return Next::CompilerMenu;
    return ShowWarning(compiler.ui, {"Different Lumra Version Number Has Been Entered",
                                     "Don't Run Lumra V1.0 .V's With Lumra V2.0 And Vise Versa"});
}

// The switch is a template argument, so each instantiation has the plain signature of a menu
// action and can stand in an entry.
template <bool Compiler::*Switch>
Next Toggle(Compiler& compiler) {
    compiler.*Switch = !(compiler.*Switch);
    compiler.ui.Pause(CalibratedRounds(3500));
    return Next::MenuRows;
}

Next RunHelp(Compiler& compiler) {
    compiler.ui.CallHelp();
    return Next::CompilerMenu;
}

// Removes the step file that WriteStepFile saves, and the hand-over file. The library name is
// written out here, since AskLibraryName changes it only in memory.
Next Exit(Compiler& compiler) {
    DiscardFile(kStepFile);
    DeleteFile(kHandOverFile);
    WriteLibraryName(compiler.libraryName);
    return Next::End;
}

// The list is built from the compiler's state on each call, so labels, colours and actions agree
// with the switches and settings of that moment.
std::vector<Entry> Entries(const Compiler& compiler) {
    // "No " carries a blank so that both words are three wide; printed over "Yes", it leaves no
    // stray letter.
    const auto yesOrNo = [](std::string label, bool on) { return label.append(on ? "Yes" : "No "); };
    const auto ifLoaded = [&](const char* text) { return compiler.loaded ? text : ""; };
    const auto status = [](int row, const std::string& text) { return Entry{{row, kNoKey, text, Colour::Yellow}}; };
    const Defaults& defaults = compiler.defaults;
    // Compile Anim gets an action only for a frame count above 0, the condition StepsOf also sets
    // because it divides by that count. The recursion row stays in the list for version 1, but
    // with empty text.
    return {
        {{2, kNoKey, "Compiler Menu", compiler.ui.screen.textColour(), 64}},
        {{4, 'A', ifLoaded("A) Compile Anim"), WhiteIf(compiler.work.scene.frameCount >= 1)},
         compiler.work.scene.frameCount > 0 ? CompileAnim : nullptr},
        {{5, 'B', ifLoaded("B) Compile Single")}, CompileSingle},
        {{7, 'C', yesOrNo("C) Use Library>", compiler.useLibrary)}, Toggle<&Compiler::useLibrary>},
        Entry{{8, 'D', "D) Change Library"}, AskLibraryName}.OnlyIf(compiler.useLibrary),
        {{11, 'G', yesOrNo("G) AutoTrace>", compiler.autoTrace)}, Toggle<&Compiler::autoTrace>},
        {{12, 'H', yesOrNo("H) AutoView >", compiler.autoView)}, Toggle<&Compiler::autoView>},
        {{13, 'I', "I) Set Defaults"}, SetDefaults},
        {{14, kNoKey, "Lib  > " + compiler.libraryName}},
        {{16, kHelpKey, "F1 Help System"}, RunHelp},
        {{17, 'Z', "Z) Main Menu"}, Exit},
        status(19, "Default Settings"),
        {MemoryRow(20, "Memory>")},
        status(21, "Lumra Ver > V" + defaults.version + ".0"),
        status(22, "Pic Width > " + defaults.width),
        status(23, "Pic Height> " + defaults.height),
        status(24, "Switches  > " + defaults.converterSwitches),
        status(25, "View Angle> " + defaults.viewAngle),
        status(26, defaults.version == "1" ? "" : "Recursion > " + defaults.depth),
    };
}

}  // namespace

void DrawViewFrames(Screen& screen) {
    DrawEmptyViews(screen);
    DrawAxisArrows(screen, kFourViews);
}

// Drawing and waiting use the same local list, so the rows shown and the keys accepted cannot
// differ. The chosen action runs at once, and its result becomes the menu's own.
Next CompilerMenu(Compiler& compiler) {
    const std::vector<Entry> entries = Entries(compiler);
    DrawMenu(compiler.ui, "compiler", RowsOf(entries));
    compiler.ui.input.ReplaceF1(kHelpKey);
    return WaitMenuAction(compiler.ui, entries)(compiler);
}

Next AskLibraryName(Compiler& compiler) {
    compiler.libraryName = AnswerBox(compiler.ui, {"Library Name ?", 8, compiler.libraryName});
    return Next::CompilerMenu;
}

// Returns only after WaitToContinue, and then always with the compiler menu, so an action can end
// with "return ShowWarning(...)".
Next ShowWarning(Ui& ui, const Message& warning) {
    DrawFramedBox(ui.screen, {50, 125, 540, 125});
    ui.screen.Print({10, 24}, "A Compiler Warning Has Occurred");
    PrintCentred(ui.screen, {12, 40}, warning.line1);
    PrintCentred(ui.screen, {14, 40}, warning.line2);
    WaitToContinue(ui);
    return Next::CompilerMenu;
}

}  // namespace lumra::compiler
