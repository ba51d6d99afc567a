/*
 * Lists the slots in two columns and has the user choose one by number or by mouse. SelectItem
 * prints the list, waits for a choice and starts again with a beep until the choice is a used
 * slot. The last selected item is shared with the caller: it gets the star and is what an empty
 * answer stands for.
 */
#include "scene/item_screen.h"

#include "kit/answer_box.h"
#include "kit/frames.h"
#include "kit/numbers.h"
#include "kit/waits.h"

namespace lumra {
namespace {

constexpr int kFirstRow = 3;
// Two items share a row, so fifty items fill rows 3 to 27.
constexpr int kLastRow = kFirstRow + kObjectCount / 2 - 1;

// Any number, also one that is no slot.
int AskItem(Ui& ui, int lastSelectedItem) {
    const std::string answer = AnswerBox(ui, {.prompt = "Select Item No ?", .limit = 2, .listScreen = true});
    const float number = NumberValue(answer);
    if (answer.empty()) return lastSelectedItem;
    // Anything below 1, such as 0.9, becomes 0, which is no slot, so SelectItem refuses it instead
    // of rounding it up to the first.
    return number < 1 ? 0 : Rounded(number);
}

int WaitForChoice(Ui& ui, int lastSelectedItem) {
    for (;;) {
        const Event event = PollMouse(ui);
        const int row = CellUnder(event.pointer).row;
        if (event.key != kNoKey) return AskItem(ui, lastSelectedItem);
        if (event.left && row >= kFirstRow && row <= kLastRow) {
            // Reverses the placing in PrintItemList: row 5 gives item 5 in the left half and item
            // 6 in the right.
            return 2 * (row - kFirstRow) + (event.pointer.x > kScreenWidth / 2 ? 2 : 1);
        }
        if (event.right) Abandon(ui);
    }
}

}  // namespace

void PrintItemList(Screen& screen, const Scene& scene, const ItemListStyle& style) {
    for (int item = 1; item <= kObjectCount; ++item) {
        const SceneObject& object = scene.startTable[item];
        const int row = kFirstRow + (item - 1) / 2;
        const int column = item % 2 == 1 ? 2 : 41;
        screen.Print({row, column}, NumberItem(item), Colour::Yellow);
        if (item == style.starredItem) screen.Print({row, column}, "*", Colour::White);
        const Colour kindColour = style.whiteKinds.Has(object.kind) ? Colour::White : Colour::Grey;
        screen.Print({row, column + 4}, KindName(object.kind), kindColour);
        if (object.IsUsed()) screen.Print({row, column + 13}, scene.labels[item], Colour::White);
    }
    screen.Print({2, style.titleColumn}, "Select Item", Colour::White);
}

int SelectItem(Ui& ui, const Scene& scene, int& lastSelectedItem) {
    ui.Pause(CalibratedRounds(3000));
    DrawFramedBox(ui.screen, kItemListBox);
    for (;;) {
        PrintItemList(ui.screen, scene, {.starredItem = lastSelectedItem});
        ui.input.Present("items");
        const int item = WaitForChoice(ui, lastSelectedItem);
        if (ObjectTable::Holds(item)) {
            // Remembered before the test for use, so a refused empty slot still gets the star in
            // the next round.
            lastSelectedItem = item;
            if (scene.startTable[item].IsUsed()) break;
        }
        ui.Beep();
    }
    ui.screen.Fill(Between({0, 0}, {479, 434}), Colour::Grey);
    return lastSelectedItem;
}

}  // namespace lumra
