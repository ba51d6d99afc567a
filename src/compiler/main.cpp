// lumracom: compiles a saved scene into the ray tracer's scene text and the batch files that render it.
#include "compiler/compiler.h"
#include "kit/frames.h"
#include "kit/program.h"
#include "platform/ascii.h"
#include "scene/cell_library.h"
#include "scene/hand_over.h"
#include "scene/scene_file.h"

namespace lumra::compiler {
namespace {

// The mouse state comes out of the hand-over, so that must be read first.
void CompilerStartup(Compiler& compiler) {
    compiler.work = ReadCompilerHandOver();
    compiler.ui.mouse = compiler.work.state.mouse;
    compiler.libraryName = ReadLibraryName();
    compiler.defaults = ReadDefaults();
}

Next LoadScene(Compiler& compiler) {
    // Only "Y" or "y" switches an option on. Any other text, an empty one included, means no.
    compiler.useLibrary = EqualIgnoringCase(compiler.defaults.includeLibrary, "Y");
    if (compiler.useLibrary) AskLibraryName(compiler);
    compiler.autoTrace = EqualIgnoringCase(compiler.defaults.autoRaytrace, "Y");
    compiler.autoView = EqualIgnoringCase(compiler.defaults.autoView, "Y");

    ProgressBox progress(compiler.ui.screen);
    SceneFile file = ReadScene(compiler.work.state.sceneName, SceneExtent::WithoutLabels);
    progress.Show(1, 1);
    // The scene from the file replaces the one handed over, so the link name has to be carried
    // across before the assignment or TextPass would lose it.
    file.scene.linkName = compiler.work.scene.linkName;
    compiler.work.scene = file.scene;
    // An older file is reported as too short, but all that it holds can still be compiled.
    if (file.olderLayout) throw Failure(Error::InputPastEnd);
    // Not reached for an older layout. Its scene is already stored by then, but the flag stays
    // false.
    compiler.loaded = true;
    return Next::CompilerMenu;
}

Next Show(Compiler& compiler, Next screen) {
    if (screen == Next::LoadScene) return LoadScene(compiler);
    // MenuRows goes straight to the menu and keeps the frames that are on the screen.
    if (screen == Next::CompilerMenu) DrawViewFrames(compiler.ui.screen);
    return CompilerMenu(compiler);
}

int RunCompiler(Ui& ui) {
    Compiler compiler{ui};
    // Loading is tried once at the start. An abandoned question or an error leads to the menu and
    // not back to LoadScene, so a scene file that cannot be read does not fail over and over.
    return RunScreens<Next>(ui, Program::Compiler,
                            {.startUp = [&] { CompilerStartup(compiler); },
                             .first = Next::LoadScene,
                             .show = [&](Next screen) { return Show(compiler, screen); },
                             .afterAbandon = Next::CompilerMenu,
                             .afterError = [](Next, Error) { return Next::CompilerMenu; }});
}

}  // namespace
}  // namespace lumra::compiler

int main() {
    return lumra::RunProgram(lumra::compiler::RunCompiler);
}
