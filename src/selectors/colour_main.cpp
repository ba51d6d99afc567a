// lumrasel: lets the user choose a named colour for the program that called it.
#include "kit/program.h"
#include "scene/selector_files.h"
#include "selectors/colour_table.h"
#include "selectors/select_from_list.h"

namespace lumra {
namespace {

enum class Next { ReadIndex, List, End };

struct ColourSelector {
    Ui& ui;
    SelectionList list;
    SelectorRequest request = {};
    int index = 1;
    bool indexFileFailed = false;
    int answerAttempts = 0;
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
    for (const NamedColour& colour : kColourTable) list.names.emplace_back(colour.name);
    return list;
}

ColourTexts Answer(const Selection& selection, const Triple& requested) {
    if (selection.escaped) return UnchangedColour(requested);
    const NamedColour& colour = kColourTable[selection.index - 1];
    return {std::string(colour.red) + ' ', std::string(colour.green) + ' ', colour.blue};
}

Next Show(ColourSelector& selector, Next next) {
    if (next == Next::ReadIndex) {
        selector.index = ReadListIndex(selector.list);
        return Next::List;
    }
    const Selection selection = SelectFromList(selector.ui, selector.list, selector.index);
    if (!selector.indexFileFailed) {
        selector.indexFileFailed = true;  // stays so if the write throws
        WriteListIndex(selector.list, selection.index);
        selector.indexFileFailed = false;
        selector.index = selection.index;
    }
    ++selector.answerAttempts;
    WriteColourAnswer(Answer(selection, selector.request.colour));
    return Next::End;
}

// The list starts again, but not for ever: an index file that fails is done without,
// and an answer that fails twice is given up.
Next Resume(const ColourSelector& selector, Error error) {
    if (selector.answerAttempts == 2) throw Failure(error);
    return Next::List;
}

int RunColourSelector(Ui& ui) {
    ColourSelector selector{ui, ColourList()};
    const auto startUp = [&] {
        selector.request = ReadColourRequest();
        ui.mouse = selector.request.mouse;
    };
    return RunScreens<Next>(ui, Program::ColourSelector,
                            {.startUp = startUp,
                             .first = Next::ReadIndex,
                             .show = [&](Next next) { return Show(selector, next); },
                             .afterError = [&](Error error) { return Resume(selector, error); }});
}

}  // namespace
}  // namespace lumra

int main() {
    return lumra::RunProgram(lumra::RunColourSelector);
}
