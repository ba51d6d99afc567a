/*
 * Draws menus from tables of rows and turns clicks and typed keys into the rows' keys. DrawMenu
 * prints the rows before it adds buttons, because a button is drawn only where the screen already
 * shows a character. MenuKey goes by the table and not by the screen, so it must get the menu that
 * was drawn.
 */
#include "kit/menu.h"

#include <algorithm>

#include "kit/frames.h"
#include "kit/waits.h"
#include "platform/ascii.h"
#include "platform/machine.h"

namespace lumra {
namespace {

constexpr Box kMenuPanel{480, 0, 159, 478};
constexpr int kRowWidth = 18;  // one more would cut into the panel's frame
constexpr int kEntryNameColumn = 65;
constexpr int kMenuButtonX = 486;

// A number that lost digits to the screen's edge would read as another one.
std::string TextAsShown(const MenuRow& row) {
    // The cells from the row's column to the screen's edge. Only a digit beyond them matters: lost
    // letters are left to the edge, a lost digit puts '>' in the last visible cell.
    const std::size_t room = kTextColumns - row.column + 1;
    if (row.text.find_first_of("0123456789", room) == std::string::npos) return row.text;
    return row.text.substr(0, room - 1) + '>';
}

}  // namespace

MenuRow MemoryRow(int row, const std::string& label) {
    // The largest number that fits after the label and a blank: "Free" leaves 18 - 4 - 1 = 13
    // nines. The label must stay below 17 characters, or no digit is left to convert.
    const std::int64_t most = std::stoll(std::string(kRowWidth - label.size() - 1, '9'));
    return {row, kNoKey, label + ' ' + std::to_string(std::min(FreeMemory(), most)), Colour::Yellow};
}

void ClearMenuPanel(Screen& screen, PanelFill fill) {
    screen.Fill(Between({483, 3}, {fill == PanelFill::Whole ? 637 : 635, 475}), Colour::Black);
    DrawBevelFrame(screen, kMenuPanel);
}

void DrawListButtons(Ui& ui, int firstRow, int lastRow, int testedColumn, int buttonX) {
    if (!ui.mouse) return;
    for (int row = firstRow; row <= lastRow; ++row) {
        if (ui.screen.CharacterAt({row, testedColumn}) == ' ') continue;
        DrawFramedBox(ui.screen, {buttonX, kGlyphHeight * row - 14, 17, 10}, Colour::Grey);
    }
}

void DrawMenuButtons(Ui& ui, int firstRow, int lastRow) {
    DrawListButtons(ui, firstRow, lastRow, kEntryNameColumn, kMenuButtonX);
}

void DrawMenu(Ui& ui, std::string_view name, const Menu& menu, PanelFill fill) {
    ClearMenuPanel(ui.screen, fill);
    for (const MenuRow& row : menu) ui.screen.Print({row.row, row.column}, TextAsShown(row), row.colour);
    for (const MenuRow& row : menu) {
        // A row that has a key but no text stays without a button, since its tested cell is blank.
        if (row.key != kNoKey) DrawMenuButtons(ui, row.row, row.row);
    }
    ui.screen.SetTextColour(Colour::White);
    ui.input.Present(name);
}

Key MenuKey(const Menu& menu, const Event& event) {
    const TextCell cell = CellUnder(event.pointer);
    // These are the two text columns that the button covers; a click on the entry's name does not
    // choose it.
    if (event.left && (cell.column == kMenuColumn || cell.column == kMenuColumn + 1)) {
        for (const MenuRow& row : menu) {
            if (row.row == cell.row && row.key != kNoKey) return row.key;
        }
    }
    return UpperCase(event.key);
}

Key WaitMenuKey(Ui& ui, const Menu& menu) {
    Key key = kNoKey;
    while (key == kNoKey) key = MenuKey(menu, PollMouse(ui));
    return key;
}

}  // namespace lumra
