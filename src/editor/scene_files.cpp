// Saving, loading and listing scenes. The editor's state changes only once the file work has succeeded.
#include "editor/editor.h"
#include "kit/answer_box.h"
#include "kit/frames.h"
#include "kit/numbers.h"
#include "kit/waits.h"
#include "platform/ascii.h"
#include "platform/error.h"
#include "platform/files.h"
#include "scene/scene_file.h"

namespace lumra::editor {
namespace {

// The box is up before reading starts and jumps straight to done afterwards, as ReadScene reports
// no steps in between. The box's lifetime ends with this function, also when ReadScene throws.
SceneFile ReadWithProgress(Screen& screen, const std::string& name) {
    ProgressBox progress(screen);
    SceneFile file = ReadScene(name);
    progress.Show(1, 1);
    return file;
}

std::string Directory() {
    constexpr int kColumnWidth = 16;
    std::string text;
    int width = 0;
    for (const std::string& name : ListFiles(kSceneExtension)) {
        const std::string entry = Padded(name + ' ', kColumnWidth);
        // Breaks before an entry that would pass the right edge. With 80 text columns, five
        // entries of 16 fill a line exactly (80 > 80 is false) and the sixth starts a new one.
        if (width + std::ssize(entry) > kTextColumns) {
            text += '\n';
            width = 0;
        }
        text += entry;
        width += static_cast<int>(entry.size());
    }
    return (text.empty() ? "No Scene Files" : text) + '\n' + CountItem(FreeDiskSpace()) + "Bytes Free\n";
}

}  // namespace

// Offers the current scene name as the answer. A WriteScene that throws skips the lines below it,
// so the old name and the saved flag stay as they were.
Next SaveSceneFile(Editor& editor) {
    const std::string name =
        AnswerBox(editor.ui, {"Save Data Filename ?", kLongestSceneName, editor.work.state.sceneName});
    ProgressBox progress(editor.ui.screen);
    progress.Show(1, 1);
    WriteScene(name, editor.work.scene);
    editor.work.state.sceneName = name;
    editor.saved = true;
    return Next::RedrawAndShowMainMenu;
}

Next LoadSceneFile(Editor& editor) {
    const std::string name = AnswerBox(editor.ui, {"Load Data Filename ?", kLongestSceneName});
    editor.views.EraseAllObjects();
    return ReadSceneFile(editor, name);
}

// Takes the name as an argument, so a caller that already knows it can load without the prompt in
// LoadSceneFile.
Next ReadSceneFile(Editor& editor, const std::string& name) {
    const SceneFile file = ReadWithProgress(editor.ui.screen, name);
    editor.work.scene = file.scene;
    editor.work.state.sceneName = name;
    editor.tableFull = false;
    // By now the older scene is already the working one. The throw reports its layout and leaves
    // before saved is set to true.
    if (file.olderLayout) {
        editor.ui.screen.Fill(kViewArea, Colour::Grey);
        throw Failure(Error::OlderSceneFile);
    }
    editor.saved = true;
    return Next::RedrawAndShowMainMenu;
}

Next ListSceneFiles(Editor& editor) {
    Ui& ui = editor.ui;
    // Collected before the screen is cleared, so a failure while listing files leaves the present
    // screen standing.
    const std::string directory = Directory();
    ui.screen.Clear();
    ui.screen.Write("Directory Of Available LumraSCN Files\n\n" + directory +
                    "\nPress (W) To Load A File Or Any Key For Main Menu\n");
    if (ui.mouse) ui.Pause(CalibratedRounds(2000));
    // This way out skips the Clear below, so the listing is not wiped here before the filename is
    // asked for.
    if (WaitToContinue(ui).key == 'W') return LoadSceneFile(editor);
    ui.screen.Clear();
    return Next::RedrawAndShowMainMenu;
}

}  // namespace lumra::editor
