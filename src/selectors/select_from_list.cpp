/*
 * Lets the user step through a list one entry at a time and returns where they stopped.
 * SelectFromList draws the frame and help, hands control to Browse until Enter, Escape or the
 * right button ends it, then paints the areas it used grey. Indexes count from 1, so ShowEntry
 * subtracts 1 to reach the vector. The index file is the caller's business: SelectFromList neither
 * reads nor writes it.
 */
#include "selectors/select_from_list.h"

#include "kit/frames.h"
#include "kit/keypad.h"
#include "kit/numbers.h"
#include "kit/text_file.h"
#include "kit/waits.h"
#include "platform/ascii.h"

namespace lumra {
namespace {

constexpr Key kBack = 'L';
constexpr Key kOn = ' ';
constexpr PadKey kClickKeys[] = {{{14, 5}, '<', kBack}, {{14, 8}, '>', kOn}, {{14, 11}, 'E', kEnter}};
constexpr Keypad kClickPad{{15, 197, 112, 36}, kClickKeys};

int Count(const SelectionList& list) {
    return static_cast<int>(list.names.size());
}

// Needs 1 <= index <= Count(list), since nothing here checks it; a list without names therefore
// cannot be shown.
void ShowEntry(Screen& screen, const SelectionList& list, int index) {
    screen.Print({10, 5}, Padded(list.names[index - 1], list.nameWidth));
    // The number is how many entries still follow: 7 for entry 3 of 10.
    screen.Print({12, 4}, NumberItem(Count(list) - index).append(list.countText));
}

Selection Browse(Ui& ui, const SelectionList& list, int index) {
    ShowEntry(ui.screen, list, index);
    ui.input.Present();
    for (;;) {
        const Event event = PollMouse(ui);
        const Key key = UpperCase(KeypadKey(kClickPad, event));
        if (key == kOn && index < Count(list)) {
            ++index;
        } else if (key == kBack && index > 1) {
            --index;
        } else if (key == kEnter || key == kEscape || event.right) {
            // Escape returns the current index as well, so callers must test the flag first.
            return {index, key == kEscape};
        } else if (IsCharacter(key)) {
            ui.Beep();
        } else {
            continue;
        }
        ShowEntry(ui.screen, list, index);
        if (event.left) ui.Pause(CalibratedRounds(2000));
    }
}

}  // namespace

int ReadListIndex(const SelectionList& list) {
    const int index = Rounded(TextReader::Open(list.indexFile).Number());
    return index >= 1 && index <= Count(list) ? index : 1;
}

void WriteListIndex(const SelectionList& list, int index) {
    SaveItems(list.indexFile, index);
}

Selection SelectFromList(Ui& ui, const SelectionList& list, int index) {
    const Box box{20, 85, list.boxWidth, 110};
    DrawFramedBox(ui.screen, box);
    if (ui.mouse) DrawKeypad(ui.screen, kClickPad);
    ui.screen.Print({7, 5}, list.title);
    ui.screen.Print({8, list.keyHelpColumn}, list.keyHelp);

    const Selection selection = Browse(ui, list, index);

    ui.screen.Fill(box, Colour::Grey);
    if (ui.mouse) ui.screen.Fill(kClickPad.box, Colour::Grey);
    return selection;
}

}  // namespace lumra
