// lumrasel: lets the user choose a named colour for the program that called it.
#include "kit/program.h"
#include "scene/selector_files.h"
#include "selectors/colour_table.h"
#include "selectors/select_from_list.h"

namespace lumra {
namespace {

// The usual path is ReadIndex, List, End. Each screen that fails leads to one that needs less,
// until Resume has none left to name.
enum class Next {
    ReadIndex,
    List,
    ListOnceMore,  // after a file could not be written; it does without the index file, which may be that one
    End,
};

struct ColourSelector {
    Ui& ui;
    SelectionList list;
    SelectorRequest request = {};
    // Counts from 1, and keeps this value when the index file cannot be read.
    int index = 1;
};

SelectionList ColourList() {
    SelectionList list{.boxWidth = 200,
                       .title = "Select Colours Using",
                       .keyHelp = "Spce:-Dn L:-Up Ret:-Sel",
                       .keyHelpColumn = 4,
                       .nameWidth = 18,
                       .countText = " colours remaining. ",
                       .indexFile = "selector.def",
                       .names = {}};
    // The names keep the order of kColourTable, which lets Answer use the chosen index for the
    // table.
    for (const NamedColour& colour : kColourTable) list.names.emplace_back(colour.name);
    return list;
}

// After an escape the answer repeats the requested colour, which ReadColourAnswer reports as no
// choice. The blanks after red and green make no difference to that reader.
ColourTexts Answer(const Selection& selection, const Triple& requested) {
    if (selection.escaped) return UnchangedColour(requested);
    const NamedColour& colour = kColourTable[selection.index - 1];
    return {std::string(colour.red) + ' ', std::string(colour.green) + ' ', colour.blue};
}

Next Show(ColourSelector& selector, Next next) {
    // Reading the index is a step of its own, so that its failure still leads to the list.
    if (next == Next::ReadIndex) {
        selector.index = ReadListIndex(selector.list);
        return Next::List;
    }
    const Selection selection = SelectFromList(selector.ui, selector.list, selector.index);
    if (next == Next::List) {
        // The index is saved before the answer. If saving it fails, ListOnceMore opens at the old
        // index and skips this write; if the answer fails, it opens at the colour just chosen.
        WriteListIndex(selector.list, selection.index);
        selector.index = selection.index;
    }
    WriteColourAnswer(Answer(selection, selector.request.colour));
    return Next::End;
}

std::optional<Next> Resume(Next failed, Error /*error*/) {
    if (failed == Next::ReadIndex) return Next::List;
    if (failed == Next::List) return Next::ListOnceMore;
    return std::nullopt;
}

int RunColourSelector(Ui& ui) {
    ColourSelector selector{ui, ColourList()};
    const auto startUp = [&] {
        selector.request = ReadColourRequest();
        ui.mouse = selector.request.mouse;
    };
    // The functions passed here refer to the local selector, so they must not be kept beyond this
    // call.
    return RunScreens<Next>(ui, Program::ColourSelector,
                            {.startUp = startUp,
                             .first = Next::ReadIndex,
                             .show = [&](Next next) { return Show(selector, next); },
                             .afterError = Resume});
}

}  // namespace
}  // namespace lumra

int main() {
    return lumra::RunProgram(lumra::RunColourSelector);
}
