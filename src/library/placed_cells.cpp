// The scene's twenty placed cells: their list, picking a slot, and the operations on them.
#include <algorithm>

#include "kit/answer_box.h"
#include "kit/frames.h"
#include "kit/numbers.h"
#include "kit/waits.h"
#include "library/manager.h"

namespace lumra::library {
namespace {

// The lists count slots from 1, which leaves 0 free to mean none.
constexpr int kNoSlot = 0;
constexpr int kNameColumn = 11;
constexpr std::array kAxisLabels{"X:", "Y:", "Z:"};
constexpr int kAxisSpacing = 8;

void DrawPlacedCellsList(Manager& manager) {
    Screen& screen = manager.ui.screen;
    DrawFramedBox(screen, kListTitleBox);
    screen.Print({kListTitleRow, 14}, "Placed Cells List");
    DrawFramedBox(screen, {42, 55, 280, 335});
    for (int slot = 1; slot <= kPlacedCellCount; ++slot) {
        const PlacedCell& cell = manager.work.scene.placedCells[slot];
        screen.Print({ListRow(slot), 7}, NumberItem(slot));
        // An empty name is what marks a slot as empty; its offsets may be leftovers and are not
        // shown.
        screen.Print({ListRow(slot), kNameColumn}, cell.name.empty() ? "Empty Slot" : cell.name);
        for (int axis = 0; axis < 3 && !cell.name.empty(); ++axis) {
            // Offsets are kept as the text typed in, so they print without conversion, at columns
            // 18, 26 and 34.
            screen.Print({ListRow(slot), 18 + kAxisSpacing * axis}, kAxisLabels[axis] + cell.offset[axis]);
        }
    }
}

// Drawn beside the start list, row for row; end positions are numbers, and show for empty slots
// too.
void DrawEndPositions(Manager& manager) {
    Screen& screen = manager.ui.screen;
    DrawFramedBox(screen, kListTitleBox);
    screen.Print({kListTitleRow, 14}, "Cell Start Position");
    DrawFramedBox(screen, {350, 30, 240, 20});
    screen.Print({kListTitleRow, 51}, "Cell End Position");
    DrawFramedBox(screen, {350, 55, 240, 335});
    for (int slot = 1; slot <= kPlacedCellCount; ++slot) {
        const Triple& end = manager.work.scene.placedCells[slot].end;
        screen.Print({ListRow(slot), 45}, NumberItem(slot));
        for (int axis = 0; axis < 3; ++axis) {
            screen.Print({ListRow(slot), 49 + kAxisSpacing * axis}, kAxisLabels[axis] + NumberItem(end[axis]));
        }
    }
}

// Both give any number, also one that is no slot.
int SlotUnder(Point pointer) {
    const TextCell cell = CellUnder(pointer);
    // NumberItem starts at column 7 with the sign blank, so the digits stand in 8 and 9. Row 7
    // gives 7 - 4 = slot 3.
    return cell.column == 8 || cell.column == 9 ? cell.row - ListRow(0) : kNoSlot;
}

int AskSlot(Ui& ui, std::string_view prompt) {
    const float number = AskNumber(ui, {prompt, 2});
    // Without the test 0.6 would round up to slot 1.
    return number < 1 ? kNoSlot : Rounded(number);
}

struct Picking {
    std::string_view prompt;
    bool emptySlotsToo = true;
    bool withEndPositions = false;
};

// Shows the list until a slot is picked; null when the user leaves with the right button.
PlacedCell* PickSlot(Manager& manager, const Picking& picking) {
    Ui& ui = manager.ui;
    PlacedCells& cells = manager.work.scene.placedCells;
    for (;;) {
        DrawPlacedCellsList(manager);
        if (picking.withEndPositions) DrawEndPositions(manager);
        DrawListButtons(ui, ListRow(0), ListRow(kPlacedCellCount), kNameColumn, 55);
        // The name is needed because the loop can wait here again.
        const Event event = WaitKeyOrClick(ui, EndingButtons::Either, "slots");
        if (ui.mouse && event.right) return nullptr;
        // With the mouse off, the key or click merely opens the prompt for a number; backing out
        // of that throws Abandoned.
        const int slot = ui.mouse ? SlotUnder(event.pointer) : AskSlot(ui, picking.prompt);
        // Holds comes first, so that cells is not indexed with a number outside it. The pointer
        // leads into the scene itself, so callers change it directly.
        if (PlacedCells::Holds(slot) && (picking.emptySlotsToo || !cells[slot].name.empty())) return &cells[slot];
        ui.Beep();
    }
}

void AskOffsets(Ui& ui, PlacedCell& cell, const std::array<std::string, 3>& presets) {
    constexpr std::array kPrompts{"Offset X ?", "Offset Y ?", "Offset Z ?"};
    for (int axis = 0; axis < 3; ++axis) {
        // The presets may be the cell's own offsets, as in EditPlacedCell: each is read before its
        // axis is overwritten.
        const std::string answer = AnswerBox(ui, {kPrompts[axis], 4, presets[axis]});
        NumberValue(answer);  // refuses a number too large to be used, before it is stored
        cell.offset[axis] = answer;
    }
}

}  // namespace

Next ShowPlacedCells(Manager& manager) {
    DrawPlacedCellsList(manager);
    return Next::RunLibraryMenu;
}

Next PlaceCell(Manager& manager) {
    ClearMenuPanel(manager.ui.screen, kPanelFill);
    PlacedCells& cells = manager.work.scene.placedCells;
    // The first slot without a name, which may be one that RemovePlacedCell freed.
    auto* const cell = std::ranges::find(cells, "", &PlacedCell::name);
    if (cell == cells.end()) {
        manager.ui.Beep();
        return Next::ShowLibraryMenu;
    }
    while ((cell->name = AnswerBox(manager.ui, {"Place Filename ?", kLongestSceneName})).empty()) manager.ui.Beep();
    // No presets, since a freed slot still holds the offsets of the cell removed from it.
    AskOffsets(manager.ui, *cell, {});
    return ShowPlacedCells(manager);
}

Next EditPlacedCell(Manager& manager) {
    ClearMenuPanel(manager.ui.screen, kPanelFill);
    PlacedCell* cell = PickSlot(manager, {.prompt = "Edit Cell No. ?", .emptySlotsToo = false});
    if (cell == nullptr) {
        DrawPlacedCellsList(manager);
        return Next::ShowLibraryMenu;
    }
    AskOffsets(manager.ui, *cell, cell->offset);
    // Wipes the list off the view area before the views are drawn.
    manager.ui.screen.Fill(kViewArea, Colour::Grey);
    return Next::ReturnToView;
}

Next RemovePlacedCell(Manager& manager) {
    manager.work.state.viewScale = 1;  // the cell may have been what made the views zoom out
    ClearMenuPanel(manager.ui.screen, kPanelFill);
    // Clearing the name is enough to free the slot; the other cells keep their numbers.
    if (PlacedCell* cell = PickSlot(manager, {.prompt = "Remove Number ?"})) cell->name.clear();
    DrawPlacedCellsList(manager);
    return Next::ShowLibraryMenu;
}

Next EditEndPositions(Manager& manager) {
    constexpr std::array kPrompts{"X End Position ?", "Y End Position ?", "Z End Position ?"};
    // Goes on until the user leaves; each pass redraws the lists with the values just set.
    while (PlacedCell* cell = PickSlot(manager, {.prompt = "Set Which End Pos ?", .withEndPositions = true})) {
        for (int axis = 0; axis < 3; ++axis) cell->end[axis] = AskNumber(manager.ui, {kPrompts[axis], 4});
    }
    return Next::ShowLibraryMenu;
}

Next CopyStartToEndPositions(Manager& manager) {
    if (AskYesOrNo(manager.ui, "Copy Cell Positions ?")) {
        // Works on a copy, so if an offset cannot be converted halfway through, the scene keeps
        // all its old end positions.
        PlacedCells cells = manager.work.scene.placedCells;
        for (PlacedCell& cell : cells) cell.end = cell.OffsetValue();
        manager.work.scene.placedCells = cells;
    }
    return Next::ReturnToView;
}

}  // namespace lumra::library
