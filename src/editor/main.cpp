// lumrascn: the scene editor, and the hub from which every other program is started.
#include "editor/editor.h"
#include "kit/program.h"
#include "kit/waits.h"
#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "scene/scene_file.h"

namespace lumra::editor {
namespace {

// The name stays the scene's even if no such file exists: that is how a new scene is begun under a name.
Next LoadNamedScene(Editor& editor, const std::string& name) {
    RequirePlainName(name + kSceneExtension);
    editor.work.state.sceneName = name;
    return ReadSceneFile(editor, name);
}

Next Show(Editor& editor, Next screen, const std::string& commandTail) {
    switch (screen) {
        case Next::LoadNamedScene: return LoadNamedScene(editor, commandTail);
        case Next::RedrawAndShowMainMenu: return RedrawAndShowMainMenu(editor);
        case Next::ShowMainMenu: return ShowMainMenu(editor);
        case Next::NewShapeMenu: return NewShapeMenu(editor);
        case Next::ObjectEditMenu: return ObjectEditMenu(editor);
        case Next::ShapePositionMenu: return ShapePositionMenu(editor);
        case Next::SurfaceMenu: return SurfaceMenu(editor);
        case Next::End: break;
    }
    return Next::End;
}

Next Resume(Editor& editor, Error error) {
    editor.work.state.lastError = static_cast<int>(error);
    editor.ui.screen.Fill(kContinueButton, Colour::Grey);
    // Without its title files the editor ends, but not over a passing fault, and never with unsaved work.
    const std::optional<Error> again = ErrorOf([&] { editor.views.RedrawAllObjects(); });
    if (again && editor.saved && !IsDiskFault(*again) && *again != Error::OutOfMemory) throw Failure(*again);
    return Next::ShowMainMenu;
}

int RunEditor(Ui& ui, const std::string& commandTail) {
    Editor editor{ui};
    const bool nameGiven = !commandTail.empty();
    return RunScreens<Next>(ui, Program::Editor,
                            {.startUp = [&] { StartUp(editor, nameGiven); },
                             .first = nameGiven ? Next::LoadNamedScene : Next::RedrawAndShowMainMenu,
                             .show = [&](Next screen) { return Show(editor, screen, commandTail); },
                             .afterAbandon = Next::RedrawAndShowMainMenu,
                             .afterError = [&](Next, Error error) { return Resume(editor, error); }});
}

}  // namespace
}  // namespace lumra::editor

int main(int argc, char** argv) {
    using namespace lumra;
    std::string tail;
    for (int i = 1; i < argc; ++i) tail.append(" ").append(argv[i]);
    tail = UpperCase(WithoutLeadingBlanks(tail));
    if (tail == "/?" || tail == "?") {
        PrintOnTerminal("\nLumraSCN v1.3.5 Command Line Switch\nUsage : LumraSCN filename (No Extension)\n\n");
        return EXIT_SUCCESS;
    }
    return RunProgram([&](Ui& ui) { return editor::RunEditor(ui, tail); });
}
