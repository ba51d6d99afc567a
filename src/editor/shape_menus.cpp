// The position menus of polygons, rings and cones.
#include "editor/editor.h"
#include "kit/numbers.h"
#include "scene/value_menu.h"

namespace lumra::editor {
namespace {

// The corners run round the outline: top left in the pos fields, top right in corner2, bottom
// right in corner3, bottom left in corner4. Rows 6, 10 and 14 stay empty to set the corners apart,
// and the keys go on from 9 to A, so B sets corner4Y.
constexpr ValueRow kPolygonRows[] = {
    {.row = 3, .key = '1', .label = "1 Set TLX (", .prompt = "Set TLX Pos", .field = Field::posX},
    {.row = 4, .key = '2', .label = "2 Set TLY (", .prompt = "Set TLY Pos", .field = Field::posY},
    {.row = 5, .key = '3', .label = "3 Set TLZ (", .prompt = "Set TLZ Pos", .field = Field::posZ},
    {.row = 7, .key = '4', .label = "4 Set TRX (", .prompt = "Set TRX Pos", .field = Field::corner2X},
    {.row = 8, .key = '5', .label = "5 Set TRY (", .prompt = "Set TRY Pos", .field = Field::corner2Y},
    {.row = 9, .key = '6', .label = "6 Set TRZ (", .prompt = "Set TRZ Pos", .field = Field::corner2Z},
    {.row = 11, .key = '7', .label = "7 Set BRX (", .prompt = "Set BRX Pos", .field = Field::corner3X},
    {.row = 12, .key = '8', .label = "8 Set BRY (", .prompt = "Set BRY Pos", .field = Field::corner3Y},
    {.row = 13, .key = '9', .label = "9 Set BRZ (", .prompt = "Set BRZ Pos", .field = Field::corner3Z},
    {.row = 15, .key = 'A', .label = "A Set BLX (", .prompt = "Set BLX Pos", .field = Field::corner4X},
    {.row = 16, .key = 'B', .label = "B Set BLY (", .prompt = "Set BLY Pos", .field = Field::corner4Y},
    {.row = 17, .key = 'C', .label = "C Set BLZ (", .prompt = "Set BLZ Pos", .field = Field::corner4Z},
};

// Keys 4 to 6 have no prompt because they toggle: ShapePositionMenu flips the stored value instead
// of asking for one. A row without .toggles needs a prompt for AskValue.
constexpr ValueRow kRingRows[] = {
    {.row = 3, .key = '1', .label = "1 Centre X(", .prompt = "Set Ring X", .field = Field::posX},
    {.row = 4, .key = '2', .label = "2 Centre Y(", .prompt = "Set Ring Y", .field = Field::posY},
    {.row = 5, .key = '3', .label = "3 Centre Z(", .prompt = "Set Ring Z", .field = Field::posZ},
    {.row = 6, .key = '4', .label = "4 Normal A(", .field = Field::normalA, .toggles = true},
    {.row = 7, .key = '5', .label = "5 Normal B(", .field = Field::normalB, .toggles = true},
    {.row = 8, .key = '6', .label = "6 Normal C(", .field = Field::normalC, .toggles = true},
    {.row = 9, .key = '7', .label = "7 Min Rad (", .prompt = "Set Min Radius", .field = Field::minRadius},
    {.row = 10, .key = '8', .label = "8 Max Rad (", .prompt = "Set Max Radius", .field = Field::maxRadius},
};

// The base centre shares the pos fields with the other shapes, while the apex has fields of its
// own.
constexpr ValueRow kConeRows[] = {
    {.row = 3, .key = '1', .label = "1 Base X   (", .prompt = "Base X Pos", .field = Field::posX},
    {.row = 4, .key = '2', .label = "2 Base Y   (", .prompt = "Base Y Pos", .field = Field::posY},
    {.row = 5, .key = '3', .label = "3 Base Z   (", .prompt = "Base Z Pos", .field = Field::posZ},
    {.row = 6, .key = '4', .label = "4 Apex X   (", .prompt = "Apex X Pos", .field = Field::apexX},
    {.row = 7, .key = '5', .label = "5 Apex Y   (", .prompt = "Apex Y Pos", .field = Field::apexY},
    {.row = 8, .key = '6', .label = "6 Apex Z   (", .prompt = "Apex Z Pos", .field = Field::apexZ},
    {.row = 9, .key = '7', .label = "7 Base Rad (", .prompt = "Set Base Radius", .field = Field::baseRadius},
    {.row = 10, .key = '8', .label = "8 Apex Rad (", .prompt = "Set Apex Radius", .field = Field::apexRadius},
};

// The value rows are kept apart from the fixed texts because they are needed twice: to add the
// lines with their current values, and later to find the row for a pressed key.
struct ShapeMenu {
    ValueRows values;
    Menu texts;
};

// Any kind other than polygon and ring falls through to the cone menu, so a new shape needs its
// own case here or it would be edited through the cone's fields.
ShapeMenu MenuOf(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Polygon:
            return {kPolygonRows,
                    {{2, kNoKey, "Set Polygon Pos"},
                     {19, kNoKey, "     Info"},
                     {20, kNoKey, "T = Top ,B = Bot"},
                     {21, kNoKey, "L = Left,R = Right"},
                     {22, kNoKey, "X = Xcord"}}};
        case ObjectKind::Ring:
            return {kRingRows,
                    {{2, kNoKey, "Set Ring Position"},
                     {12, kNoKey, "Info"},
                     {13, kNoKey, "Norm A = Flat"},
                     {14, kNoKey, "Norm B = Facing"},
                     {15, kNoKey, "Norm C = End on"}}};
        default: return {kConeRows, {{2, kNoKey, "Set Cone Position"}}};
    }
}

}  // namespace

// Handles one change per call. After a value is set it returns its own screen, so the next call
// builds the menu again from the object and shows the new value.
Next ShapePositionMenu(Editor& editor) {
    const SceneObject& object = editor.work.CurrentObject();
    // MenuOf returns by value, so menu is this call's own copy and can take the value rows and the
    // Z line.
    auto [values, menu] = MenuOf(object.kind);
    AddValueRows(menu, values, object);
    menu.push_back({25, 'Z', "Z Shape Menu"});
    ShowCurrentObject(editor);
    DrawEditorMenu(editor, "shape position", menu);

    const ValueRow* row = WaitValueRow(editor.ui, menu, values, object.kind).row;
    // Z is the one key in this menu without a value row, so a null row means the user is leaving.
    // This check must come before row is used below.
    if (row == nullptr) return Next::ObjectEditMenu;
    // Worked out for each chosen row but used just for toggles: a stored 1 gives 0 and a stored 0
    // gives 1.
    const auto toggled = static_cast<float>(1 - Rounded(object[row->field]));
    // The conditional evaluates one side, so a toggle row never reaches AskValue.
    SetValue(editor, row->field, row->toggles ? toggled : AskValue(editor.ui, *row));
    return Next::ShapePositionMenu;
}

}  // namespace lumra::editor
