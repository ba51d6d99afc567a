// Creating, choosing, copying and deleting objects.
#include "editor/editor.h"
#include "kit/answer_box.h"
#include "kit/numbers.h"
#include "scene/item_screen.h"

namespace lumra::editor {
namespace {

// Ties a menu line, the key that picks it and the kind it creates into one entry.
struct Shape {
    int row;
    Key key;
    const char* text;
    ObjectKind kind;
};

// NewShapeMenu reads this table twice, once to draw the lines and once to match the pressed key,
// so the two can't drift apart. Rows 2 and 13 are taken by the heading and by Z.
constexpr Shape kShapes[] = {
    {5, 'A', "A) New Sphere", ObjectKind::Sphere},     {6, 'B', "B) New Polygon", ObjectKind::Polygon},
    {7, 'C', "C) New Ring", ObjectKind::Ring},         {8, 'D', "D) New Cone", ObjectKind::Cone},
    {9, 'E', "E) Ambient Light", ObjectKind::Ambient},
};

Next Refuse(Editor& editor, Next next = Next::RedrawAndShowMainMenu) {
    editor.ui.Beep();
    return next;
}

TableScan Scan(const Editor& editor) {
    return ScanObjectTable(editor.work.scene.startTable);
}

// Clears saved before the pick, so editing, copying and deleting all count as a change from the
// moment an item is asked for.
int ChooseItem(Editor& editor) {
    editor.saved = false;
    return SelectItem(editor.ui, editor.work.scene, editor.lastSelectedItem);
}

// The slot is touched only once the label is settled, so an abandoned prompt leaves nothing behind.
Next NameNewObject(Editor& editor, ObjectKind kind) {
    const int item = editor.work.state.currentItem;
    const Question question{"New Object Label ?", 26,
                            std::string(KindName(kind)) + " (Object" + NumberText(item) + ")"};
    // An empty answer beeps and asks again, so the loop can't end with an empty label.
    std::string label;
    while ((label = AnswerBox(editor.ui, question)).empty()) editor.ui.Beep();

    editor.work.scene.labels[item] = label;
    SceneObject& object = editor.work.CurrentObject();
    object.kind = kind;
    if (kind == ObjectKind::Light) {
        for (const Field field : {Field::colorR, Field::colorG, Field::colorB, Field::ambientR}) object[field] = 1;
    }
    return Next::ObjectEditMenu;
}

}  // namespace

// Both checks come before modeTitle or the scene is touched. A full table is tested first, so with
// no room left even a second view point is refused that way.
Next CreateObject(Editor& editor, ObjectKind kind, const std::string& modeTitle) {
    const TableScan scan = Scan(editor);
    if (scan.IsFull()) return Refuse(editor);
    if (kind == ObjectKind::ViewPoint && scan.viewPointPresent) return Refuse(editor, Next::ShowMainMenu);
    editor.modeTitle = modeTitle;
    return NameNewObject(editor, kind);
}

Next NewShape(Editor& editor) {
    if (Scan(editor).IsFull()) return Refuse(editor);
    editor.modeTitle = "New Shape";
    return Next::NewShapeMenu;
}

// While an ambient light exists its line stays in the menu but E is ignored: the same test sets
// the line's colour and guards the key.
Next NewShapeMenu(Editor& editor) {
    const bool ambientPresent = Scan(editor).ambientPresent;
    const auto available = [&](const Shape& shape) { return shape.kind != ObjectKind::Ambient || !ambientPresent; };
    Menu menu{{2, kNoKey, editor.modeTitle + " (" + NumberItem(editor.work.state.currentItem) + ")"},
              {13, 'Z', "Z) Main Menu"}};
    for (const Shape& shape : kShapes) menu.push_back({shape.row, shape.key, shape.text, WhiteIf(available(shape))});
    DrawEditorMenu(editor, "new shape", menu);
    for (;;) {
        const Key key = WaitMenuKey(editor.ui, menu);
        if (key == 'Z') return Next::RedrawAndShowMainMenu;
        for (const Shape& shape : kShapes) {
            if (shape.key == key && available(shape)) return NameNewObject(editor, shape.kind);
        }
    }
}

// Moves currentItem to the chosen object, which is what the edit menu then works on. CopyObject
// leaves currentItem alone, because there it is the destination.
Next EditObject(Editor& editor) {
    editor.work.state.currentItem = ChooseItem(editor);
    editor.modeTitle = "Edit Mode";
    return Next::ObjectEditMenu;
}

Next CopyObject(Editor& editor) {
    if (Scan(editor).IsFull()) return Refuse(editor);
    const int source = ChooseItem(editor);
    editor.views.RedrawAllObjects();
    // Braces evaluate their elements from left to right, so the prompts come in the order X, Y, Z.
    const Triple distance{AskNumber(editor.ui, {"Copy Distance X ?", 4}),
                          AskNumber(editor.ui, {"Copy Distance Y ?", 4}),
                          AskNumber(editor.ui, {"Copy Distance Z ?", 4})};
    Scene& scene = editor.work.scene;
    // The copy is complete before the destination slot is written, so the table is unchanged while
    // the distances are being asked.
    const SceneObject copy = Moved(scene.startTable[source], distance);

    editor.views.EraseAllObjects();
    editor.work.CurrentObject() = copy;
    scene.labels[editor.work.state.currentItem] = "Copy Of Item" + NumberText(source);
    editor.modeTitle = "Edit Mode";
    return Next::ObjectEditMenu;
}

// Empties the slot in place. Later objects are not moved up, so their item numbers stay valid.
Next DeleteObject(Editor& editor) {
    editor.views.EraseAllObjects();
    const int item = ChooseItem(editor);
    editor.work.scene.startTable[item] = {};
    editor.work.scene.labels[item].clear();
    return Next::RedrawAndShowMainMenu;
}

}  // namespace lumra::editor
