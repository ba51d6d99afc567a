// The object edit menu: the values of the current object, changed one at a time.
#include "editor/editor.h"
#include "kit/answer_box.h"
#include "kit/numbers.h"
#include "scene/value_menu.h"

namespace lumra::editor {
namespace {

using enum ObjectKind;

constexpr KindSet kShapes{Polygon, Ring, Cone};  // their positions have a menu of their own
// Wider than the set for which EditMenu writes the texts of M and N: for Ambient those rows stay
// blank, but ObjectEditMenu and Change still accept the keys.
constexpr KindSet kTakesFinish = kSurfacedKinds + Ambient;

// clang-format off
constexpr ValueRow kValueRows[] = {
    {.row = 3, .key = '1', .label = "1 Set X Pos(", .prompt = "Set X Pos", .field = Field::posX,
     .shownFor = {Sphere, Light, ViewPoint}, .hiddenFor = {Floor, Ambient}},
    {.row = 4, .key = '2', .label = "2 Set Y Pos(", .prompt = "Set Y Pos", .field = Field::posY,
     .shownFor = {Sphere, Light, ViewPoint}, .hiddenFor = {Floor, Ambient}},
    {.row = 5, .key = '3', .label = "3 Set Z Pos(", .prompt = "Set Z Pos", .field = Field::posZ,
     .shownFor = {Sphere, Light, ViewPoint}, .hiddenFor = {Floor, Ambient}},
    {.row = 6, .key = '4', .label = "4 Radius   (", .prompt = "Set Radius", .field = Field::radius,
     .form = kThreeCharacters, .shownFor = {Sphere}, .hiddenFor = {Light}},
    {.row = 6, .key = '4', .label = "4 Floor Ext(", .prompt = "Set Floor Extents", .field = Field::extent,
     .shownFor = {Floor}},
    {.row = 6, .key = '4', .label = "4 Haze dens(", .prompt = "Set Haze Density", .field = Field::density,
     .form = kThreeCharacters, .preset = "000", .shownFor = {Haze}},
    {.row = 6, .key = '4', .label = "4 Look At X(", .prompt = "Set Look At Pos X", .field = Field::lookAtX,
     .shownFor = {ViewPoint}},
    {.row = 7, .key = '5', .label = "5 Look At Y(", .prompt = "Set Look At Pos Y", .field = Field::lookAtY,
     .shownFor = {ViewPoint}},
    {.row = 8, .key = '6', .label = "6 Look At Z(", .prompt = "Set Look At Pos Z", .field = Field::lookAtZ,
     .shownFor = {ViewPoint}},
    {.row = 7, .key = '5', .label = "5 Color Red:", .prompt = "Set Red (0-100)", .field = Field::colorR,
     .form = kHundredthsAsFraction, .shownFor = kColouredKinds},
    {.row = 8, .key = '6', .label = "6 Color Gre:", .prompt = "Set Green (0-100)", .field = Field::colorG,
     .form = kHundredthsAsFraction, .shownFor = kColouredKinds},
    {.row = 9, .key = '7', .label = "7 Color Blu:", .prompt = "Set Blue (0-100)", .field = Field::colorB,
     .form = kHundredthsAsFraction, .shownFor = kColouredKinds},
    {.row = 11, .key = '9', .label = "9 Falloff    :", .prompt = "Set Falloff (0-10)", .field = Field::falloff,
     .form = kThreeCharacters, .preset = "2", .shownFor = {Light}},
    {.row = 11, .key = '9', .label = "9 Ambient r ", .prompt = "Set Ambient Red (0-100)", .field = Field::ambientR,
     .form = kHundredthsAsPercent, .shownFor = kSurfacedKinds, .hiddenFor = {Ambient}},
    {.row = 12, .key = 'A', .label = "A Ambient g ", .prompt = "Set Ambient Gre (0-100)", .field = Field::ambientG,
     .form = kHundredthsAsPercent, .shownFor = kSurfacedKinds, .hiddenFor = {Ambient}},
    {.row = 13, .key = 'B', .label = "B Amdient b ", .prompt = "Set Ambient Blue (0-100)", .field = Field::ambientB,
     .form = kHundredthsAsPercent, .shownFor = kSurfacedKinds, .hiddenFor = {Ambient}},
    {.row = 14, .key = 'C', .label = "C Specular r", .prompt = "Set Specular R (0-100)", .field = Field::specularR,
     .form = kHundredthsAsPercent, .shownFor = kSurfacedKinds, .hiddenFor = {Ambient}},
    {.row = 15, .key = 'D', .label = "D Specular g", .prompt = "Set Specular G (0-100)", .field = Field::specularG,
     .form = kHundredthsAsPercent, .shownFor = kSurfacedKinds, .hiddenFor = {Ambient}},
    {.row = 16, .key = 'E', .label = "E Specular b", .prompt = "Set Specular B (0-100)", .field = Field::specularB,
     .form = kHundredthsAsPercent, .shownFor = kSurfacedKinds, .hiddenFor = {Ambient}},
    {.row = 17, .key = 'F', .label = "F Shine     ", .prompt = "Set Shine (0-100)", .field = Field::shine,
     .form = kUnitsAsPercent, .shownFor = kSurfacedKinds, .hiddenFor = {Ambient}},
    {.row = 18, .key = 'G', .label = "G Transpar r", .prompt = "Set Trans R (0-100)", .field = Field::transparentR,
     .form = kHundredthsAsPercent, .shownFor = kSurfacedKinds, .hiddenFor = {Ambient}},
    {.row = 19, .key = 'H', .label = "H Transpar g", .prompt = "Set Trans G (0-100)", .field = Field::transparentG,
     .form = kHundredthsAsPercent, .shownFor = kSurfacedKinds, .hiddenFor = {Ambient}},
    {.row = 20, .key = 'I', .label = "I Transpar b", .prompt = "Set Trans B (0-100)", .field = Field::transparentB,
     .form = kHundredthsAsPercent, .shownFor = kSurfacedKinds, .hiddenFor = {Ambient}},
    {.row = 21, .key = 'J', .label = "J IOR value ", .prompt = "Set IOR value (0-100)", .field = Field::ior,
     .form = kTenthsAsPercent, .shownFor = kSurfacedKinds, .hiddenFor = {Ambient}},
    {.row = 22, .key = 'K', .label = "K Fuzz value", .prompt = "Set Fuzz value (0-100)", .field = Field::fuzz,
     .form = kHundredthsAsPercent, .shownFor = kSurfacedKinds, .hiddenFor = {Ambient}},
    // Not for a ring or a cone, which keep a normal flag or the apex in that field.
    {.row = 23, .key = 'L', .label = "L Grid Size(", .prompt = "Set Grid Size (0-999)", .field = Field::gridSize,
     .form = kThreeCharacters, .shownFor = {Floor}, .hiddenFor = {Sphere, Polygon, Ambient}},
};
// clang-format on

bool SlotIsUsed(const Work& work, int item) {
    // The range is tested first, so callers may pass the number before the first slot or after the
    // last without the table being indexed out of range.
    return ObjectTable::Holds(item) && work.scene.startTable[item].IsUsed();
}

// Builds the menu for the kind of the current object. It holds only for that object and its
// present values, so it has to be built again after every change or step.
Menu EditMenu(const Work& work) {
    const int item = work.state.currentItem;
    const SceneObject& object = work.CurrentObject();
    // The colour shows whether the neighbouring slot is in use. At either end of the table
    // SlotIsUsed answers false, so the row is not white there.
    Menu menu{{26, 'O', "O Back One Item", WhiteIf(SlotIsUsed(work, item - 1))},
              {27, 'P', "P Fwd One Item", WhiteIf(SlotIsUsed(work, item + 1))},
              {28, 'Z', "Z Main Menu"}};
    // A row that does not suit the object's kind is still added, with its position and key but
    // without text.
    const auto add = [&](KindSet kinds, const MenuRow& row) {
        menu.push_back(kinds.Has(object.kind) ? row : MenuRow{row.row, row.key});
    };
    add(kUsedKinds, {2, '0', "0 Edit Label" + NumberItem(item)});
    // These three share a row and a key. An object has one kind, so at most one of them carries
    // text and the others are added blank.
    add({Polygon}, {3, '1', "1 Set Poly Pos"});
    add({Ring}, {3, '1', "1 Set Ring Pos"});
    add({Cone}, {3, '1', "1 Set Cone Pos"});
    add(kColouredKinds, {10, '8', "8 Color From List"});
    add(kSurfacedKinds, {24, 'M', "M Surface Texture"});
    add(kSurfacedKinds, {25, 'N', "N Material List"});
    AddValueRows(menu, kValueRows, object);
    return menu;
}

void EditObjectLabel(Editor& editor) {
    // A reference into the scene, so the assignment below changes the stored label. The old label
    // is handed to the answer box; an empty answer only beeps and leaves it as it was.
    std::string& label = editor.work.scene.labels[editor.work.state.currentItem];
    const std::string answer = AnswerBox(editor.ui, {"Edit Object Label ?", 26, label});
    if (answer.empty()) return editor.ui.Beep();
    label = answer;
}

// Returns whether the key was one that changes the current object or steps to another.
bool Change(Editor& editor, Key key) {
    // Also a reference: stepping it changes which object is current for the whole editor.
    int& item = editor.work.state.currentItem;
    const ObjectKind kind = editor.work.CurrentObject().kind;
    // The step stops at slots 1 and kObjectCount, but does not test whether the neighbour is in
    // use. At an end the key falls through the remaining branches, none of which takes 'O' or 'P',
    // and the function returns false.
    if (key == 'O' && item > 1) {
        --item;
    } else if (key == 'P' && item < kObjectCount) {
        ++item;
    } else if (key == '0' && kUsedKinds.Has(kind)) {
        EditObjectLabel(editor);
    } else if (key == '8' && kColouredKinds.Has(kind)) {
        ChooseColour(editor);
    } else if (key == 'N' && kTakesFinish.Has(kind)) {
        // ChooseMaterial and ChooseColour run another program and store its answer in the current
        // object themselves, so nothing is left to set here.
        ChooseMaterial(editor);
    } else if (const ValueRow* row = FindValueRow(kValueRows, key, kind)) {
        // The question is an argument, so it is answered before SetValue starts to erase the
        // figures.
        SetValue(editor, row->field, AskValue(editor.ui, *row));
    } else {
        return false;
    }
    return true;
}

}  // namespace

// The highlight goes on top of the finished drawing; in the other order the redraw would cover it.
void ShowCurrentObject(Editor& editor) {
    editor.views.RedrawAllObjects();
    editor.views.HighlightCurrentObject();
}

// The views draw from the values in the work, so erasing after the assignment would miss the old
// lines and leave them on the screen. Nothing is redrawn here: the caller has to see to that, as
// ObjectEditMenu does by naming itself as the next screen.
void SetValue(Editor& editor, Field field, float value) {
    editor.views.EraseAllObjects();
    editor.work.CurrentObject()[field] = value;
}

// One run handles a single change. After it the function returns its own screen, so the drawing,
// the menu and the kind are all taken afresh: 'P' on object 3 makes 4 current, and the next run
// shows the menu of 4.
Next ObjectEditMenu(Editor& editor) {
    // Set on entry, so merely opening this menu makes the work count as unsaved.
    editor.saved = false;
    ShowCurrentObject(editor);
    editor.views.DrawAxisArrows();
    const Menu menu = EditMenu(editor.work);
    DrawEditorMenu(editor, "object", menu);
    // Can be read once, because any key that changes the object also leaves the loop.
    const ObjectKind kind = editor.work.CurrentObject().kind;
    for (;;) {
        const Key key = WaitMenuKey(editor.ui, menu);
        if (key == 'Z') return Next::ShowMainMenu;
        // For a polygon, ring or cone '1' opens the position menu. For other kinds it goes on to
        // Change, where a sphere, for example, is asked for its X position.
        if (key == '1' && kShapes.Has(kind)) return Next::ShapePositionMenu;
        if (key == 'M' && kTakesFinish.Has(kind)) return Next::SurfaceMenu;
        // A key that Change does not take leaves the screen as it is, and the loop waits for the
        // next one.
        if (Change(editor, key)) return Next::ObjectEditMenu;
    }
}

}  // namespace lumra::editor
