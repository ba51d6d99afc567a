// The editor's side of every call of another program: what it writes before, and what it reads after.
#include "editor/editor.h"
#include "platform/files.h"
#include "scene/hand_over.h"
#include "scene/selector_files.h"

namespace lumra::editor {
namespace {

// For programs that take over the whole job; the view area is blanked on return, and the callers
// then ask for a full redraw.
void Call(Editor& editor, std::string_view commandLine) {
    editor.ui.Call(commandLine);
    editor.ui.screen.Fill(kViewArea, Colour::Grey);
}

// The scene must be written before the call and read after it. If nothing comes back the editor
// keeps its own work, but it counts as unsaved either way, which holds back the main menu entries
// that need a saved scene.
void HandOverScene(Editor& editor, HandOverTarget target, std::string_view commandLine) {
    WriteHandOver(target, editor.work);
    Call(editor, commandLine);
    editor.saved = false;
    if (const std::optional<Work> back = ReadHandBack(target, editor.work)) editor.work = *back;
}

SelectorRequest RequestOf(const Work& work) {
    return {work.CurrentObject().TripleAt(Field::colorR), work.state.speedFactor, work.state.mouse};
}

}  // namespace

Next RunAnimationEditor(Editor& editor) {
    HandOverScene(editor, HandOverTarget::AnimationEditor, "lumraanm.exe");
    return Next::RedrawAndShowMainMenu;
}

Next RunLibraryManager(Editor& editor) {
    HandOverScene(editor, HandOverTarget::LibraryManager, "lumralib.exe");
    return Next::RedrawAndShowMainMenu;
}

Next RunCommandLine(Editor& editor) {
    WriteCliSettings(editor.work);
    HandOverScene(editor, HandOverTarget::CommandLine, "lumracli.exe");
    // Read last, so that the settings are applied to the scene that HandOverScene has just taken
    // back.
    editor.work = ReadCliSettings(editor.work);
    return Next::RedrawAndShowMainMenu;
}

// Nothing is read back, so the work and its saved flag stay as they were.
Next RunCompiler(Editor& editor) {
    WriteCompilerHandOver(editor.work);
    Call(editor, "lumracom");
    return Next::RedrawAndShowMainMenu;
}

Next RunHelp(Editor& editor) {
    editor.ui.CallHelp();
    return Next::RedrawAndShowMainMenu;
}

void ChooseColour(Editor& editor) {
    const SelectorRequest request = RequestOf(editor.work);
    WriteColourRequest(request);
    editor.ui.Call("lumrasel");
    // Without an answer the colour that was sent is put back, so the object does not change.
    editor.work.CurrentObject().SetTriple(Field::colorR, ReadColourAnswer(request.colour).value_or(request.colour));
    DeleteFile(kHandOverFile);
}

void ChooseMaterial(Editor& editor) {
    WriteMaterialRequest(RequestOf(editor.work));
    editor.ui.Call("lumramat");
    ApplyMaterial(ReadMaterialAnswer(), editor.work.CurrentObject());
    DeleteFile(kHandOverFile);
}

}  // namespace lumra::editor
