// The selection screen that both selectors share: one entry at a time, stepped by keys or by the click pad.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/ui.h"

namespace lumra {

struct SelectionList {
    int boxWidth;
    std::string_view title;
    std::string_view keyHelp;
    int keyHelpColumn;
    int nameWidth;
    std::string_view countText;
    const char* indexFile;  // remembers the entry shown last
    std::vector<std::string> names;
};

struct Selection {
    int index;  // from 1
    bool escaped;
};

// An index outside the list gives 1.
int ReadListIndex(const SelectionList& list);
void WriteListIndex(const SelectionList& list, int index);

Selection SelectFromList(Ui& ui, const SelectionList& list, int index);

}  // namespace lumra
