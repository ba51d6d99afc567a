// The operations on the library file. A rewrite reads all that it needs first, then replaces the file whole.
#include "kit/answer_box.h"
#include "kit/frames.h"
#include "kit/numbers.h"
#include "library/manager.h"
#include "platform/ascii.h"
#include "platform/error.h"
#include "scene/cell_library.h"
#include "scene/scene_file.h"

namespace lumra::library {
namespace {

// Cell n ends up at index n - 1; the callers count on that.
std::vector<Cell> ReadCells(CellLibrary& library, int count, ProgressBox& progress) {
    std::vector<Cell> cells;
    for (int number = 1; number <= count; ++number) {
        cells.push_back(library.CellAt(number));
        progress.Show(number, count);
    }
    return cells;
}

// Looks at more than the count, since a damaged or unreadable library may still hold cells worth saving.
bool MayHoldCells(const std::string& fileName) {
    std::string bytes;
    // Only a file that does not exist counts as empty; any other read error keeps the name taken.
    if (const auto error = ErrorOf([&] { bytes = ReadFile(fileName); })) return *error != Error::FileNotFound;
    // Blanks, zeros and line ends alone mean no cells: a file of just 0 frees the name, one
    // starting with 2 does not.
    return bytes.find_first_not_of(" 0\r\n") != std::string::npos;
}

bool IsFreeName(const std::string& libraryName) {
    const std::string fileName = libraryName + kLibraryExtension;
    // The plain-name test comes first, so that no file is opened under any other name.
    return IsPlainName(fileName) && !EqualIgnoringCase(libraryName, "LUMRASCN") && !MayHoldCells(fileName);
}

bool IsCellNumber(float number, const CellLibrary& library) {
    // A fraction passes too, and still rounds to an existing cell: with 4 cells, 2.6 becomes 3 and
    // nothing above 4 gets in.
    return number >= 1 && number <= static_cast<float>(library.count());
}

Next Refuse(Manager& manager, Next next) {
    manager.ui.Beep();
    return next;
}

}  // namespace

// Asks until the name is free; backing out throws Abandoned. The menu stays with the library it
// had, as manager.libraryName is not touched.
Next MakeNewLibrary(Manager& manager) {
    for (;;) {
        const std::string name = AnswerBox(manager.ui, {"New Library Name ?", 8, "NEW"});
        if (IsFreeName(name)) {
            WriteLibrary(name, {});
            return Next::ReturnToView;
        }
        manager.ui.Beep();
    }
}

bool CanNameACell(const std::string& sceneName) {
    return !sceneName.empty() && std::ssize(sceneName) <= kLongestSceneName;
}

Next AddCell(Manager& manager) {
    // Checked before the title is asked for, so nobody types one in vain.
    if (!CanNameACell(manager.work.state.sceneName)) return Refuse(manager, Next::RunLibraryMenu);
    const std::string title = AnswerBox(manager.ui, {"Cell Title\\Comment ?", 20});
    CellLibrary library(manager.libraryName);
    // The count comes from the file just opened, and ShowLibraryMenu then refreshes the one in the
    // menu.
    if (library.count() == kMostCells) return Refuse(manager, Next::ShowLibraryMenu);
    ProgressBox progress(manager.ui.screen);
    std::vector<Cell> cells = ReadCells(library, library.count(), progress);
    cells.push_back(MakeCell(title, manager.work.state.sceneName, manager.work.scene.startTable));
    WriteLibrary(manager.libraryName, cells);
    return Next::ReturnToView;
}

Next DeleteCell(Manager& manager) {
    const float number = AskNumber(manager.ui, {"Delete Cell No ?", 2});
    CellLibrary library(manager.libraryName);
    if (!IsCellNumber(number, library)) return Refuse(manager, Next::ReturnToView);
    ProgressBox progress(manager.ui.screen);
    std::vector<Cell> cells = ReadCells(library, library.count(), progress);
    // Later cells move down by one: deleting 2 of 4 erases index 1, and the old cell 3 becomes 2.
    cells.erase(cells.begin() + Rounded(number) - 1);
    WriteLibrary(manager.libraryName, cells);
    return Next::ReturnToView;
}

Next ExtractCell(Manager& manager) {
    const float number = AskNumber(manager.ui, {"Extract Cell No ?", 2});
    if (EqualIgnoringCase(AnswerBox(manager.ui, {"Are You Sure ? (Y/N)", 1, "N"}), "N")) return Next::ReturnToView;
    CellLibrary library(manager.libraryName);
    if (!IsCellNumber(number, library)) return Refuse(manager, Next::ReturnToView);
    ProgressBox progress(manager.ui.screen);
    // Reads only up to the wanted cell, which is then the last; IsCellNumber guarantees at least
    // one. The scene changes only after the read has succeeded.
    manager.work.scene.startTable = ReadCells(library, Rounded(number), progress).back().objects;
    // Entry A in the menu then offers the scene under this name.
    manager.work.state.sceneName = "A_CELL";
    return Next::ReturnToView;
}

Next ShowLibraryList(Manager& manager) {
    constexpr Box kBarBox{10, 420, 460, 20};
    Screen& screen = manager.ui.screen;
    ClearMenuPanel(screen, kPanelFill);
    DrawFramedBox(screen, kListTitleBox);
    screen.Print({kListTitleRow, 13}, "Current Library List");
    DrawFramedBox(screen, {42, 55, 298, 335});
    DrawFramedBox(screen, kBarBox);

    CellLibrary library(manager.libraryName);
    for (int number = 1; number <= kMostCells; ++number) {
        screen.Print({ListRow(number), 7}, NumberItem(number));
        // Slots beyond the count are listed without asking the library for them.
        if (number > library.count()) {
            screen.Print({ListRow(number), 11}, "Empty Slot");
            continue;
        }
        const Cell& cell = library.CellAt(number);
        screen.Print({ListRow(number), 11}, cell.title);
        screen.Print({ListRow(number), 33}, cell.name + kSceneExtension);
        DrawProgressBar(screen, kBarBox, number, library.count());
    }
    // The list stays on screen beside the menu; ReturnToView would draw the views over it.
    return Next::RunLibraryMenu;
}

}  // namespace lumra::library
