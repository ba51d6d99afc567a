// Cell libraries, NAME.lib, and library.def, which names the current one.
#pragma once

#include <string>
#include <vector>

#include "kit/text_file.h"
#include "scene/scene.h"

namespace lumra {

constexpr int kMostCells = 20;
constexpr const char* kLibraryExtension = ".lib";

struct Cell {
    std::string title;
    std::string name;
    ObjectTable objects;

    bool operator==(const Cell&) const = default;
};

// A cell takes no floor, view point or ambient light along: those belong to the scene it is placed in.
Cell MakeCell(const std::string& title, const std::string& name, const ObjectTable& objects);

// Reads each cell once, and only when it is needed: damage further on in the file goes unnoticed.
class CellLibrary {
public:
    explicit CellLibrary(const std::string& libraryName);

    int count() const { return count_; }
    std::int64_t fileSize() const { return file_.size(); }

    // The number runs from 1 to count().
    const Cell& CellAt(int number);

    // The first cell of that name in any case, or null.
    const Cell* Find(const std::string& cellName);

private:
    TextReader file_;
    int count_;
    std::vector<Cell> cells_;
};

void WriteLibrary(const std::string& libraryName, const std::vector<Cell>& cells);

std::string ReadLibraryName();
void WriteLibraryName(const std::string& libraryName);

}  // namespace lumra
