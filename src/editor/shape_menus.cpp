// The position menus of polygons, rings and cones.
#include "editor/editor.h"
#include "kit/numbers.h"
#include "scene/value_menu.h"

namespace lumra::editor {
namespace {

constexpr ValueRow kPolygonRows[] = {
    {3, '1', "1 Set TLX (", Field::posX, "Set TLX Pos"},      {4, '2', "2 Set TLY (", Field::posY, "Set TLY Pos"},
    {5, '3', "3 Set TLZ (", Field::posZ, "Set TLZ Pos"},      {7, '4', "4 Set TRX (", Field::corner2X, "Set TRX Pos"},
    {8, '5', "5 Set TRY (", Field::corner2Y, "Set TRY Pos"},  {9, '6', "6 Set TRZ (", Field::corner2Z, "Set TRZ Pos"},
    {11, '7', "7 Set BRX (", Field::corner3X, "Set BRX Pos"}, {12, '8', "8 Set BRY (", Field::corner3Y, "Set BRY Pos"},
    {13, '9', "9 Set BRZ (", Field::corner3Z, "Set BRZ Pos"}, {15, 'A', "A Set BLX (", Field::corner4X, "Set BLX Pos"},
    {16, 'B', "B Set BLY (", Field::corner4Y, "Set BLY Pos"}, {17, 'C', "C Set BLZ (", Field::corner4Z, "Set BLZ Pos"},
};

// A row without a prompt toggles its flag.
constexpr ValueRow kRingRows[] = {
    {3, '1', "1 Centre X(", Field::posX, "Set Ring X"},
    {4, '2', "2 Centre Y(", Field::posY, "Set Ring Y"},
    {5, '3', "3 Centre Z(", Field::posZ, "Set Ring Z"},
    {6, '4', "4 Normal A(", Field::normalA},
    {7, '5', "5 Normal B(", Field::normalB},
    {8, '6', "6 Normal C(", Field::normalC},
    {9, '7', "7 Min Rad (", Field::minRadius, "Set Min Radius"},
    {10, '8', "8 Max Rad (", Field::maxRadius, "Set Max Radius"},
};

constexpr ValueRow kConeRows[] = {
    {3, '1', "1 Base X   (", Field::posX, "Base X Pos"},
    {4, '2', "2 Base Y   (", Field::posY, "Base Y Pos"},
    {5, '3', "3 Base Z   (", Field::posZ, "Base Z Pos"},
    {6, '4', "4 Apex X   (", Field::apexX, "Apex X Pos"},
    {7, '5', "5 Apex Y   (", Field::apexY, "Apex Y Pos"},
    {8, '6', "6 Apex Z   (", Field::apexZ, "Apex Z Pos"},
    {9, '7', "7 Base Rad (", Field::baseRadius, "Set Base Radius"},
    {10, '8', "8 Apex Rad (", Field::apexRadius, "Set Apex Radius"},
};

struct ShapeMenu {
    ValueRows values;
    Menu texts;
};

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

Next ShapePositionMenu(Editor& editor) {
    const SceneObject& object = editor.work.CurrentObject();
    auto [values, menu] = MenuOf(object.kind);
    AddValueRows(menu, values, object);
    menu.push_back({25, 'Z', "Z Shape Menu"});
    ShowCurrentObject(editor);
    DrawEditorMenu(editor, "shape position", menu);

    const ValueRow* row = WaitValueRow(editor.ui, menu, values, object.kind).row;
    if (row == nullptr) return Next::ObjectEditMenu;
    const auto toggled = static_cast<float>(1 - Rounded(object[row->field]));
    SetValue(editor, row->field, row->prompt.empty() ? toggled : AskValue(editor.ui, *row));
    return Next::ShapePositionMenu;
}

}  // namespace lumra::editor
