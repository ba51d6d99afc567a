// Menus in the right-hand panel: a table of rows that one routine draws and one routine answers.
#pragma once

#include <string>
#include <vector>

#include "kit/ui.h"

namespace lumra {

constexpr int kMenuColumn = 62;

// A row without a key is a title or a status; a row without a text can be clicked although nothing shows.
struct MenuRow {
    int row = 0;
    Key key = kNoKey;
    std::string text = {};
    Colour colour = Colour::White;
    int column = kMenuColumn;
};

using Menu = std::vector<MenuRow>;

constexpr Colour WhiteIf(bool available) {
    return available ? Colour::White : Colour::Grey;
}

// The label and the free memory, capped at what the row can show.
MenuRow MemoryRow(int row, const std::string& label);

// The library manager's fill stops one pixel column short of the panel's frame.
enum class PanelFill { Whole, Narrow };

void ClearMenuPanel(Screen& screen, PanelFill fill = PanelFill::Whole);

// With the mouse switch on, a button at buttonX on each of the rows that shows a character in the tested column.
void DrawListButtons(Ui& ui, int firstRow, int lastRow, int testedColumn, int buttonX);
void DrawMenuButtons(Ui& ui, int firstRow, int lastRow);

// Clears the panel, prints the rows and gives each visible entry its button. Leaves the text colour white.
// The name tells a menu that is redrawn with new values, on which a held button goes on acting, from another one.
void DrawMenu(Ui& ui, std::string_view name, const Menu& menu, PanelFill fill = PanelFill::Whole);

// The typed key in capitals, or the key of the row whose button was clicked, or kNoKey.
Key MenuKey(const Menu& menu, const Event& event);

// Waits until MenuKey gives a key.
Key WaitMenuKey(Ui& ui, const Menu& menu);

// A row of a menu together with what choosing it does. An entry that is refused has no action.
template <class State, class Next>
struct MenuEntry {
    MenuRow row;
    Next (*action)(State&) = nullptr;

    // Grey and refused unless available.
    MenuEntry OnlyIf(bool available) const {
        return {{row.row, row.key, row.text, WhiteIf(available)}, available ? action : nullptr};
    }
};

template <class Entry>
Menu RowsOf(const std::vector<Entry>& entries) {
    Menu menu;
    for (const Entry& entry : entries) menu.push_back(entry.row);
    return menu;
}

// The action of the key, or null. Esc stands for "Z", the way out.
template <class Entry>
auto ActionOf(const std::vector<Entry>& entries, Key key) -> decltype(Entry::action) {
    if (key == kEscape) key = 'Z';
    for (const Entry& entry : entries) {
        if (entry.row.key == key) return entry.action;
    }
    return nullptr;
}

// Waits until the user chooses an entry that has an action, and returns that action.
template <class Entry>
auto WaitMenuAction(Ui& ui, const std::vector<Entry>& entries) {
    const Menu menu = RowsOf(entries);
    for (;;) {
        if (const auto action = ActionOf(entries, WaitMenuKey(ui, menu))) return action;
    }
}

}  // namespace lumra
