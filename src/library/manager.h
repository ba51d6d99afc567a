// The cell library manager's state and its operations. Each names the way back to the menu.
#pragma once

#include <cstdint>
#include <string>

#include "kit/menu.h"
#include "scene/work.h"

namespace lumra::library {

enum class Next {
    AskLibraryName,
    ViewAfterError,   // as ReturnToView and ShowLibraryMenu in one; if that fails too, the program ends
    ReturnToView,     // draw the views, then as ShowLibraryMenu
    ShowLibraryMenu,  // read the library's count and size, then as RunLibraryMenu
    RunLibraryMenu,
    End,
};

struct Manager {
    Ui& ui;
    Work work = {};
    std::string libraryName = {};
    int cellCount = 0;
    std::int64_t librarySize = 0;
};

constexpr PanelFill kPanelFill = PanelFill::Narrow;

// The two lists that stand over the views: a title box, and rows 5 to 24 below it.
constexpr Box kListTitleBox{42, 30, 280, 20};
constexpr int kListTitleRow = 3;
constexpr int ListRow(int number) {
    return number + 4;
}

// view_screen.cpp
enum class PlacedCellsShown { No, Yes };
void ShowViewScreen(Manager& manager, PlacedCellsShown placedCells);

// placed_cells.cpp
Next PlaceCell(Manager& manager);
Next EditPlacedCell(Manager& manager);
Next RemovePlacedCell(Manager& manager);
Next ShowPlacedCells(Manager& manager);
Next EditEndPositions(Manager& manager);
Next CopyStartToEndPositions(Manager& manager);

// operations.cpp
Next MakeNewLibrary(Manager& manager);
bool CanNameACell(const std::string& sceneName);  // so that Place Cell can ask for it
Next AddCell(Manager& manager);
Next DeleteCell(Manager& manager);
Next ExtractCell(Manager& manager);
Next ShowLibraryList(Manager& manager);

}  // namespace lumra::library
