// lumralib: keeps libraries of cells, and places their cells into the editor's scene.
#include <utility>

#include "kit/answer_box.h"
#include "kit/frames.h"
#include "kit/numbers.h"
#include "kit/program.h"
#include "library/manager.h"
#include "scene/cell_library.h"
#include "scene/hand_over.h"

namespace lumra::library {
namespace {

using Entry = MenuEntry<Manager, Next>;

Next StartLibraryManager(Manager& manager) {
    const std::string offered = ReadLibraryName();
    manager.work = ReadHandOver(HandOverTarget::LibraryManager);
    DrawFramedBox(manager.ui.screen, kProgressBox);
    DrawProgressBar(manager.ui.screen, kProgressBox, 1, 1);
    manager.ui.mouse = manager.work.state.mouse;
    manager.libraryName = AnswerBox(manager.ui, {"Library Name ?", 8, offered});
    return Next::ReturnToView;
}

Next ViewObjects(Manager& manager) {
    manager.work.state.viewScale = 1;
    ShowViewScreen(manager, PlacedCellsShown::Yes);
    return Next::RunLibraryMenu;
}

Next RunHelp(Manager& manager) {
    manager.ui.Call(kHelpCommand);
    return Next::ReturnToView;
}

Next ReturnToEditor(Manager& manager) {
    WriteHandBack(HandOverTarget::LibraryManager, manager.work);
    manager.nextErrorEnds = true;  // the scene is safe, and a library name is not worth keeping the user here
    WriteLibraryName(manager.libraryName);
    return Next::End;
}

std::vector<Entry> LibraryMenu(const Manager& manager) {
    const std::string& sceneName = manager.work.state.sceneName;
    const bool named = !sceneName.empty();
    const bool hasCells = manager.cellCount > 0;
    return {
        {{2, kNoKey, "Library Menu", manager.ui.screen.textColour(), 64}},
        {{4, 'A', "A) Add '" + sceneName + "'", WhiteIf(named && manager.cellCount < kMostCells)},
         named ? AddCell : nullptr},
        {{5, 'B', "B) Place Cell"}, PlaceCell},
        {{6, 'C', "C) Remove Cell"}, RemovePlacedCell},
        {{7, 'D', "D) Edit Cell"}, EditPlacedCell},
        {{8, 'E', "E) View Placed"}, ShowPlacedCells},
        Entry{{9, 'F', "F) View Library"}, ShowLibraryList}.OnlyIf(hasCells),
        Entry{{10, 'G', "G) Delete Cell"}, DeleteCell}.OnlyIf(hasCells),
        {{11, 'H', "H) View Objects"}, ViewObjects},
        {{13, 'I', "I) Make New Lib"}, MakeNewLibrary},
        {{15, 'J', "J) Animate Cell"}, EditEndPositions},
        {{16, 'K', "K) Start To Fin"}, CopyStartToEndPositions},
        {{17, 'L', "L) Extract Cell"}, ExtractCell},
        {{19, kHelpKey, "F1 Help System"}, RunHelp},
        {{20, 'Z', "Z) Main Menu"}, ReturnToEditor},
        {MemoryRow(21, "Memory  >")},
        {{22, kNoKey, "Cells   >" + NumberItem(manager.cellCount), Colour::Yellow}},
        {{23, kNoKey, "Lib Size>" + CountItem(manager.librarySize), Colour::Yellow}},
    };
}

Next ShowLibraryMenu(Manager& manager) {
    const CellLibrary library(manager.libraryName);
    manager.cellCount = library.count();
    manager.librarySize = library.fileSize();
    return Next::RunLibraryMenu;
}

Next RunLibraryMenu(Manager& manager) {
    manager.nextErrorEnds = false;
    const std::vector<Entry> entries = LibraryMenu(manager);
    DrawMenu(manager.ui, "library", RowsOf(entries), kPanelFill);
    manager.ui.input.ReplaceF1(kHelpKey);
    return WaitMenuAction(manager.ui, entries)(manager);
}

Next Show(Manager& manager, Next screen) {
    switch (screen) {
        case Next::StartLibraryManager: return StartLibraryManager(manager);
        case Next::ReturnToView: ShowViewScreen(manager, PlacedCellsShown::No); return Next::ShowLibraryMenu;
        case Next::ShowLibraryMenu: return ShowLibraryMenu(manager);
        default: return RunLibraryMenu(manager);
    }
}

// When the way back to the menu fails too, as with a library that may not be read, the boxes would never end.
Next Resume(Manager& manager, Error error) {
    if (std::exchange(manager.nextErrorEnds, true)) throw Failure(error);
    return Next::ReturnToView;
}

int RunLibraryManager(Ui& ui) {
    Manager manager{ui};
    return RunScreens<Next>(ui, Program::LibraryManager,
                            {.first = Next::StartLibraryManager,
                             .show = [&](Next screen) { return Show(manager, screen); },
                             .afterAbandon = Next::ReturnToView,
                             .afterError = [&](Error error) { return Resume(manager, error); },
                             .libraryName = &manager.libraryName});
}

}  // namespace
}  // namespace lumra::library

int main() {
    return lumra::RunProgram(lumra::library::RunLibraryManager);
}
