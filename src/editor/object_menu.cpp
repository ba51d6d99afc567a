// The object edit menu: the values of the current object, changed one at a time.
#include "editor/editor.h"
#include "kit/answer_box.h"
#include "kit/numbers.h"
#include "scene/value_menu.h"

namespace lumra::editor {
namespace {

using enum ObjectKind;

constexpr KindSet kShapes{Polygon, Ring, Cone};  // their positions have a menu of their own
constexpr KindSet kTakesFinish = kSurfacedKinds + Ambient;

constexpr ValueRow Position(ValueRow row) {
    return ActingFor({Sphere, Floor, Light, ViewPoint, Ambient}, For({Sphere, Light, ViewPoint}, row));
}

constexpr ValueRow Finish(ValueRow row) {
    row.form = ValueForm::Percent;
    return ActingFor(kTakesFinish, For(kSurfacedKinds, row));
}

constexpr ValueRow kValueRows[] = {
    Position({3, '1', "1 Set X Pos(", Field::posX, "Set X Pos"}),
    Position({4, '2', "2 Set Y Pos(", Field::posY, "Set Y Pos"}),
    Position({5, '3', "3 Set Z Pos(", Field::posZ, "Set Z Pos"}),
    ActingFor({Sphere, Light}, For({Sphere}, {6, '4', "4 Radius   (", Field::radius, "Set Radius", 3})),
    For({Floor}, {6, '4', "4 Floor Ext(", Field::extent, "Set Floor Extents"}),
    For({Haze}, {6, '4', "4 Haze dens(", Field::density, "Set Haze Density", 3, 1, ValueForm::Stored, "000"}),
    For({ViewPoint}, {6, '4', "4 Look At X(", Field::lookAtX, "Set Look At Pos X"}),
    For({ViewPoint}, {7, '5', "5 Look At Y(", Field::lookAtY, "Set Look At Pos Y"}),
    For({ViewPoint}, {8, '6', "6 Look At Z(", Field::lookAtZ, "Set Look At Pos Z"}),
    For(kColouredKinds, {7, '5', "5 Color Red:", Field::colorR, "Set Red (0-100)", 3, 100}),
    For(kColouredKinds, {8, '6', "6 Color Gre:", Field::colorG, "Set Green (0-100)", 3, 100}),
    For(kColouredKinds, {9, '7', "7 Color Blu:", Field::colorB, "Set Blue (0-100)", 3, 100}),
    For({Light}, {11, '9', "9 Falloff    :", Field::falloff, "Set Falloff (0-10)", 3, 1, ValueForm::Stored, "2"}),
    Finish({11, '9', "9 Ambient r ", Field::ambientR, "Set Ambient Red (0-100)", 3, 100}),
    Finish({12, 'A', "A Ambient g ", Field::ambientG, "Set Ambient Gre (0-100)", 3, 100}),
    Finish({13, 'B', "B Amdient b ", Field::ambientB, "Set Ambient Blue (0-100)", 3, 100}),
    Finish({14, 'C', "C Specular r", Field::specularR, "Set Specular R (0-100)", 3, 100}),
    Finish({15, 'D', "D Specular g", Field::specularG, "Set Specular G (0-100)", 3, 100}),
    Finish({16, 'E', "E Specular b", Field::specularB, "Set Specular B (0-100)", 3, 100}),
    Finish({17, 'F', "F Shine     ", Field::shine, "Set Shine (0-100)", 3, 1}),
    Finish({18, 'G', "G Transpar r", Field::transparentR, "Set Trans R (0-100)", 3, 100}),
    Finish({19, 'H', "H Transpar g", Field::transparentG, "Set Trans G (0-100)", 3, 100}),
    Finish({20, 'I', "I Transpar b", Field::transparentB, "Set Trans B (0-100)", 3, 100}),
    Finish({21, 'J', "J IOR value ", Field::ior, "Set IOR value (0-100)", 3, 10}),
    Finish({22, 'K', "K Fuzz value", Field::fuzz, "Set Fuzz value (0-100)", 3, 100}),
    // Not for a ring or a cone, which keep a normal flag or the apex in that field.
    ActingFor(kTakesFinish - Ring - Cone,
              For({Floor}, {23, 'L', "L Grid Size(", Field::gridSize, "Set Grid Size (0-999)", 3})),
};

bool SlotIsUsed(const Work& work, int item) {
    return ObjectTable::Holds(item) && work.scene.startTable[item].IsUsed();
}

Menu EditMenu(const Work& work) {
    const int item = work.state.currentItem;
    const SceneObject& object = work.CurrentObject();
    Menu menu{{26, 'O', "O Back One Item", WhiteIf(SlotIsUsed(work, item - 1))},
              {27, 'P', "P Fwd One Item", WhiteIf(SlotIsUsed(work, item + 1))},
              {28, 'Z', "Z Main Menu"}};
    const auto add = [&](KindSet kinds, const MenuRow& row) {
        menu.push_back(kinds.Has(object.kind) ? row : MenuRow{row.row, row.key});
    };
    add(kUsedKinds, {2, '0', "0 Edit Label" + NumberItem(item)});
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
    std::string& label = editor.work.scene.labels[editor.work.state.currentItem];
    const std::string answer = AnswerBox(editor.ui, {"Edit Object Label ?", 26, label});
    if (answer.empty()) return editor.ui.Beep();
    label = answer;
}

// Returns whether the key was one that changes the current object or steps to another.
bool Change(Editor& editor, Key key) {
    int& item = editor.work.state.currentItem;
    const ObjectKind kind = editor.work.CurrentObject().kind;
    if (key == 'O' && item > 1) {
        --item;
    } else if (key == 'P' && item < kObjectCount) {
        ++item;
    } else if (key == '0' && kUsedKinds.Has(kind)) {
        EditObjectLabel(editor);
    } else if (key == '8' && kColouredKinds.Has(kind)) {
        ChooseColour(editor);
    } else if (key == 'N' && kTakesFinish.Has(kind)) {
        ChooseMaterial(editor);
    } else if (const ValueRow* row = FindValueRow(kValueRows, key, kind)) {
        SetValue(editor, row->field, AskValue(editor.ui, *row));
    } else {
        return false;
    }
    return true;
}

}  // namespace

void ShowCurrentObject(Editor& editor) {
    editor.views.RedrawAllObjects();
    editor.views.HighlightCurrentObject();
}

void SetValue(Editor& editor, Field field, float value) {
    editor.views.EraseAllObjects();
    editor.work.CurrentObject()[field] = value;
}

Next ObjectEditMenu(Editor& editor) {
    editor.saved = false;
    ShowCurrentObject(editor);
    editor.views.DrawAxisArrows();
    const Menu menu = EditMenu(editor.work);
    DrawEditorMenu(editor, "object", menu);
    const ObjectKind kind = editor.work.CurrentObject().kind;
    for (;;) {
        const Key key = WaitMenuKey(editor.ui, menu);
        if (key == 'Z') return Next::ShowMainMenu;
        if (key == '1' && kShapes.Has(kind)) return Next::ShapePositionMenu;
        if (key == 'M' && kTakesFinish.Has(kind)) return Next::SurfaceMenu;
        if (Change(editor, key)) return Next::ObjectEditMenu;
    }
}

}  // namespace lumra::editor
