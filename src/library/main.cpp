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

constexpr Program kProgram = Program::LibraryManager;

void StartLibraryManager(Manager& manager) {
    manager.libraryName = ReadLibraryName();
    manager.work = ReadHandOver(HandOverTarget::LibraryManager);
    DrawFramedBox(manager.ui.screen, kProgressBox);
    DrawProgressBar(manager.ui.screen, kProgressBox, 1, 1);
    manager.ui.mouse = manager.work.state.mouse;
}

// An abandoned question leaves no library chosen.
Next AskLibraryName(Manager& manager) {
    // Emptied before the box opens, since backing out throws Abandoned past the assignment below;
    // the old name lives on as the preset.
    const std::string offered = std::exchange(manager.libraryName, "");
    manager.libraryName = AnswerBox(manager.ui, {"Library Name ?", 8, offered});
    return Next::ReturnToView;
}

Next ViewObjects(Manager& manager) {
    manager.work.state.viewScale = 1;
    ShowViewScreen(manager, PlacedCellsShown::Yes);
    // RunLibraryMenu is next rather than ReturnToView, which would draw the views again without
    // the placed cells.
    return Next::RunLibraryMenu;
}

Next RunHelp(Manager& manager) {
    manager.ui.CallHelp();
    // The help viewer leaves the whole screen grey, so the views have to be drawn again.
    return Next::ReturnToView;
}

// Serves both as the action of entry Z and as the rescue after a failed visit, where the returned
// screen is ignored.
Next ReturnToEditor(Manager& manager) {
    WriteHandBack(HandOverTarget::LibraryManager, manager.work);
    return Next::End;
}

// Built afresh for each menu pass, since captions, colours and available actions follow the scene
// name and the cell count. Entry A has no action without a scene name; a name too long or a full
// library still reaches AddCell, which refuses with a beep.
std::vector<Entry> LibraryMenu(const Manager& manager) {
    const std::string& sceneName = manager.work.state.sceneName;
    const bool hasCells = manager.cellCount > 0;
    return {
        {{2, kNoKey, "Library Menu", manager.ui.screen.textColour(), 64}},
        {{4, 'A', "A) Add '" + sceneName + "'", WhiteIf(CanNameACell(sceneName) && manager.cellCount < kMostCells)},
         sceneName.empty() ? nullptr : AddCell},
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

// Actions that may have changed the library come back through here, because RunLibraryMenu shows
// the count and size last read.
Next ShowLibraryMenu(Manager& manager) {
    const CellLibrary library(manager.libraryName);
    manager.cellCount = library.count();
    manager.librarySize = library.fileSize();
    return Next::RunLibraryMenu;
}

Next RunLibraryMenu(Manager& manager) {
    const std::vector<Entry> entries = LibraryMenu(manager);
    DrawMenu(manager.ui, "library", RowsOf(entries), kPanelFill);
    manager.ui.input.ReplaceF1(kHelpKey);
    // The action runs within this screen, so an error in it reaches Resume with RunLibraryMenu as
    // the failed screen.
    return WaitMenuAction(manager.ui, entries)(manager);
}

Next Show(Manager& manager, Next screen) {
    switch (screen) {
        case Next::AskLibraryName: return AskLibraryName(manager);
        // Both steps run under one screen, so a failure in either reaches Resume as
        // ViewAfterError. Split in two, a damaged library would fail as ShowLibraryMenu each time
        // and be retried for ever.
        case Next::ViewAfterError: ShowViewScreen(manager, PlacedCellsShown::No); return ShowLibraryMenu(manager);
        case Next::ReturnToView: ShowViewScreen(manager, PlacedCellsShown::No); return Next::ShowLibraryMenu;
        case Next::ShowLibraryMenu: return ShowLibraryMenu(manager);
        default: return RunLibraryMenu(manager);
    }
}

std::optional<Next> Resume(Next failed, Error /*error*/) {
    // A missing library thus shows two boxes at most, one from ShowLibraryMenu and one from this
    // retry, then ends the loop.
    if (failed == Next::ViewAfterError) return std::nullopt;
    return Next::ViewAfterError;
}

int RunLibraryManager(Ui& ui) {
    Manager manager{ui};
    // A failed start returns without writing anything back, as the work may still be unread
    // defaults.
    if (RunOnce(ui, kProgram, [&] { StartLibraryManager(manager); }) != EXIT_SUCCESS) return EXIT_FAILURE;
    const int status = RunScreens<Next>(ui, kProgram,
                                        {.first = Next::AskLibraryName,
                                         .show = [&](Next screen) { return Show(manager, screen); },
                                         .afterAbandon = Next::ReturnToView,
                                         .afterError = Resume,
                                         .libraryName = &manager.libraryName});
    // Entry Z has already written the work back, so the library name is all that remains.
    if (status == EXIT_SUCCESS) return RunOnce(ui, kProgram, [&] { WriteLibraryName(manager.libraryName); });

    // A library that is missing or damaged ends the visit, but must not take the visit's work with it.
    RunOnce(ui, kProgram, [&] { ReturnToEditor(manager); });
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace lumra::library

int main() {
    return lumra::RunProgram(lumra::library::RunLibraryManager);
}
