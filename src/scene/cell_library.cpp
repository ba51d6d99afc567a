/*
 * Reads and writes cell libraries through one layout shared by both directions. The cell count
 * comes first in the file and the cells follow in order, so the reader can only go forward: CellAt
 * reads on from where the file stands and keeps what it has read. Find goes through CellAt, so it
 * reads no further than the first match.
 */
#include "scene/cell_library.h"

#include "platform/ascii.h"
#include "scene/blocks.h"

namespace lumra {
namespace {

constexpr const char* kLibraryNameFile = "library.def";

void CellLayout(auto& file, auto& cell) {
    file.Items(cell.title, cell.name);
    ObjectTableBlock(file, cell.objects);
}

}  // namespace

Cell MakeCell(const std::string& title, const std::string& name, const ObjectTable& objects) {
    constexpr KindSet kLeftOut{ObjectKind::Floor, ObjectKind::ViewPoint, ObjectKind::Ambient};
    Cell cell{title, name, objects};
    // Only the kind changes: the slot keeps its place and fields, so the other objects keep their
    // numbers.
    for (SceneObject& object : cell.objects) {
        if (kLeftOut.Has(object.kind)) object.kind = ObjectKind::NotUsed;
    }
    return cell;
}

CellLibrary::CellLibrary(const std::string& libraryName)
    : file_(TextReader::Open(libraryName + kLibraryExtension)), count_(file_.WholeNumber(kMostCells)) {
    cells_.reserve(count_);  // cells that were handed out must not move
}

const Cell& CellLibrary::CellAt(int number) {
    // With two cells in memory, asking for cell 5 reads cells 3, 4 and 5.
    while (std::ssize(cells_) < number) {
        Cell cell;
        CellLayout(file_, cell);
        cells_.push_back(std::move(cell));
    }
    return cells_.at(number - 1);
}

const Cell* CellLibrary::Find(const std::string& cellName) {
    for (int number = 1; number <= count_; ++number) {
        if (EqualIgnoringCase(CellAt(number).name, cellName)) return &CellAt(number);
    }
    return nullptr;
}

void WriteLibrary(const std::string& libraryName, const std::vector<Cell>& cells) {
    TextWriter file;
    file.Number(static_cast<double>(cells.size()));
    for (const Cell& cell : cells) CellLayout(file, cell);
    file.Save(libraryName + kLibraryExtension, Sync::Yes);
}

std::string ReadLibraryName() {
    return TextReader::Open(kLibraryNameFile).Text();
}

void WriteLibraryName(const std::string& libraryName) {
    SaveItems(kLibraryNameFile, libraryName);
}

}  // namespace lumra
