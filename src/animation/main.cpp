// lumraanm: sets the end values of one object, and hands the scene back to the editor.
#include "animation/menus.h"
#include "kit/program.h"
#include "scene/hand_over.h"
#include "scene/item_screen.h"
#include "scene/views.h"

namespace lumra::animation {
namespace {

enum class Next { ItemScreen, ShowObject, ObjectMenu, SurfaceMenu, ReturnToEditor, End };

struct AnimationEditor {
    Ui& ui;
    Work work = {};
    Views views{ui.screen, work, FloorRule::ExtentOnly};

    // Looks the object up afresh on each call, so it follows currentItem. The start values of the
    // same object come from CurrentObject instead.
    SceneObject& EndValues() { return work.scene.endTable[work.state.currentItem]; }
};

void AnimStartup(AnimationEditor& editor) {
    editor.work = ReadHandOver(HandOverTarget::AnimationEditor);
    // The user's mouse setting travels with the hand-over and has to be passed on to this
    // program's own Ui.
    editor.ui.mouse = editor.work.state.mouse;
}

Next ItemScreen(AnimationEditor& editor) {
    int lastSelectedItem = 0;
    editor.work.state.currentItem = SelectItem(editor.ui, editor.work.scene, lastSelectedItem);
    editor.ui.screen.Fill(kViewArea, Colour::Grey);  // what the editor drew below the list may be of another scale
    editor.views.RedrawAllObjects();
    return Next::ShowObject;
}

Next ShowObject(AnimationEditor& editor) {
    editor.views.DrawEndPositions();
    editor.views.HighlightCurrentObject();
    return Next::ObjectMenu;
}

// Erases while the end table still holds the value that was drawn, then stores the new one and
// draws again. Storing first would leave the erasing to work from a position that was never on the
// screen.
void SetEndValue(AnimationEditor& editor, Field field, float value) {
    editor.views.EraseAllObjects();
    editor.views.EraseEndPositions();
    editor.EndValues()[field] = value;
    editor.views.RedrawAllObjects();
    editor.views.DrawEndPositions();
}

Next ObjectMenu(AnimationEditor& editor) {
    const ObjectKind kind = editor.work.CurrentObject().kind;
    const EndValueMenu menu = AnimMenu(editor.work.CurrentObject(), editor.EndValues());
    DrawMenu(editor.ui, "object", menu.rows);
    const auto [key, row] = WaitValueRow(editor.ui, menu.rows, menu.endValues, kind, "0Z");
    // No row means that one of the two extra keys, 0 or Z, was pressed.
    if (row == nullptr) return key == '0' ? Next::SurfaceMenu : Next::ReturnToEditor;
    SetEndValue(editor, row->field, AskValue(editor.ui, *row));
    // Polygons and cones go straight back to their menu; the other kinds pass through ShowObject,
    // which draws the end positions and the highlight again.
    return kind == ObjectKind::Polygon || kind == ObjectKind::Cone ? Next::ObjectMenu : Next::ShowObject;
}

// No extra keys are passed here, so a missing row just leads back to the object. After a change
// the menu is built anew and shows the new value.
Next SurfaceMenu(AnimationEditor& editor) {
    const SceneObject& start = editor.work.CurrentObject();
    const EndValueMenu menu = AnimSurfaceMenu(start, editor.EndValues());
    DrawMenu(editor.ui, "surface", menu.rows);
    const ValueRow* row = WaitValueRow(editor.ui, menu.rows, menu.endValues, start.kind).row;
    if (row == nullptr) return Next::ShowObject;
    editor.EndValues()[row->field] = AskValue(editor.ui, *row);
    editor.views.RedrawAllObjects();
    return Next::SurfaceMenu;
}

Next Show(AnimationEditor& editor, Next screen) {
    switch (screen) {
        case Next::ItemScreen: return ItemScreen(editor);
        case Next::ShowObject: return ShowObject(editor);
        case Next::ObjectMenu: return ObjectMenu(editor);
        case Next::SurfaceMenu: return SurfaceMenu(editor);
        // ReturnToEditor ends up here: the scene is written back before the program ends, so the
        // end values reach the editor.
        default: WriteHandBack(HandOverTarget::AnimationEditor, editor.work); return Next::End;
    }
}

// After an error the work done so far is still handed back. If the hand-back itself failed, trying
// again would only repeat the error, so there is no next screen.
std::optional<Next> Resume(AnimationEditor& editor, Next failed) {
    if (failed == Next::ReturnToEditor) return std::nullopt;
    editor.views.RedrawAllObjects();
    return Next::ReturnToEditor;
}

int RunAnimationEditor(Ui& ui) {
    // The functions below refer to this local, which lives until RunScreens returns.
    AnimationEditor editor{ui};
    return RunScreens<Next>(ui, Program::AnimationEditor,
                            {.startUp = [&] { AnimStartup(editor); },
                             .first = Next::ItemScreen,
                             .show = [&](Next screen) { return Show(editor, screen); },
                             .afterAbandon = Next::ReturnToEditor,
                             .afterError = [&](Next failed, Error) { return Resume(editor, failed); }});
}

}  // namespace
}  // namespace lumra::animation

int main() {
    return lumra::RunProgram(lumra::animation::RunAnimationEditor);
}
