// The main menu, and the entries that need no screen of their own.
#include <optional>

#include "editor/editor.h"
#include "kit/answer_box.h"
#include "kit/numbers.h"
#include "kit/waits.h"
#include "platform/files.h"
#include "scene/hand_over.h"

namespace lumra::editor {
namespace {

using Entry = MenuEntry<Editor, Next>;

// A stretch of one text row over a view's title. A click there stands for the key, but only in the
// layout that inFourViews names.
struct TitleClickArea {
    bool inFourViews;
    int row;
    int firstColumn;
    Key key;
};

constexpr int kTitleClickWidth = 10;
constexpr TitleClickArea kTitleClickAreas[] = {
    {true, 1, 11, '1'}, {true, 1, 41, '2'}, {true, 16, 11, '3'}, {true, 16, 41, '4'}, {false, 1, 26, '0'},
};

// Replaces the whole of one table by the other. A refusal changes nothing and returns to the menu
// without a redraw.
Next CopyTable(Editor& editor, std::string_view prompt, const ObjectTable& from, ObjectTable& to) {
    if (!AskYesOrNo(editor.ui, prompt)) return Next::ShowMainMenu;
    // Must come before the copy: the views draw from the work itself, so the old figures can be
    // erased only while their values are still there.
    editor.views.EraseAllObjects();
    to = from;
    editor.saved = false;
    return Next::RedrawAndShowMainMenu;
}

Next StartToFin(Editor& editor) {
    return CopyTable(editor, "Copy Start Data (Y/N)?", editor.work.scene.startTable, editor.work.scene.endTable);
}

Next FinToStart(Editor& editor) {
    return CopyTable(editor, "Copy End Data (Y/N)?", editor.work.scene.endTable, editor.work.scene.startTable);
}

Next SetFrames(Editor& editor) {
    editor.work.scene.frameCount = AskNumber(editor.ui, {"Number Of Frames ?", 2});
    editor.saved = false;
    return Next::RedrawAndShowMainMenu;
}

// The scratch files through which the programs exchange data are discarded only once the user has
// agreed. A refusal leads back to the main menu with a full redraw.
Next ExitProgram(Editor& editor) {
    if (!AskYesOrNo(editor.ui, "Exit Program (Y/N) ?")) return Next::RedrawAndShowMainMenu;
    for (const char* scratch : {kHandOverFile, kSettingsHandOverFile, kStepFile}) DiscardFile(scratch);
    Screen& screen = editor.ui.screen;
    screen.SetMode(Mode::Text);
    screen.SetTextColour(Colour::Yellow);
    screen.Write("LumraSCN v1.3.... Just Imagine....\n\n");
    return Next::End;
}

// Built anew for every showing, since its texts, colours and conditions depend on the scan and the
// editor's state at that moment. Animation and the compiler need at least one used slot, the
// library and the compiler need saved work, and quitting needs saved work or the safety setting
// turned off.
std::vector<Entry> MainMenu(const Editor& editor, const TableScan& scan) {
    using enum ObjectKind;
    // Shared by the entries that add an object to the table, so they change colour together when
    // it is full.
    const Colour room = WhiteIf(!scan.IsFull());
    const EditorState& state = editor.work.state;
    return {
        {{2, kNoKey, "Main Menu", Colour::White, 66}},
        {{3, 'A', "A) Place Floor", room}, [](Editor& e) { return CreateObject(e, Floor, "Add Floor"); }},
        {{4, 'B', "B) New Shape", room}, NewShape},
        {{5, 'C', "C) New Light", room}, [](Editor& e) { return CreateObject(e, Light, "Add Light"); }},
        {{6, 'D', "D) Place Haze", room}, [](Editor& e) { return CreateObject(e, Haze, "Add Haze"); }},
        {{7, 'E', "E) View Point", WhiteIf(!scan.viewPointPresent)},
         [](Editor& e) { return CreateObject(e, ViewPoint, "View Point"); }},
        {{8, 'F', "F) Edit Object"}, EditObject},
        {{9, 'G', "G) Delete Object"}, DeleteObject},
        {{10, 'H', "H) Copy Object", room}, CopyObject},
        Entry{{11, 'I', "I) Animation"}, RunAnimationEditor}.OnlyIf(scan.usedCount > 0),
        Entry{{12, 'J', "J) Library Menu"}, RunLibraryManager}.OnlyIf(editor.saved),
        {{13, 'K', "K) Frames(" + NumberItem(editor.work.scene.frameCount) + ")"}, SetFrames},
        {{14, 'L', "L) Start To Fin"}, StartToFin},
        {{15, 'M', "M) Fin To Start"}, FinToStart},
        {{16, 'R', "R) Redraw Screen"}, [](Editor&) { return Next::RedrawAndShowMainMenu; }},
        {{17, 'S', "S) List *.SCN"}, ListSceneFiles},
        {{18, 'V', "V) LumraCLI"}, RunCommandLine},
        {{19, 'W', "W) Load Data"}, LoadSceneFile},
        {{20, 'X', "X) Save Data"}, SaveSceneFile},
        Entry{{21, 'Y', "Y) Compiler"}, RunCompiler}.OnlyIf(scan.usedCount > 0 && editor.saved),
        Entry{{22, 'Z', "Z) Quit To Dos"}, ExitProgram}.OnlyIf(editor.saved || !state.safety),
        {{.key = kHelpKey}, RunHelp},
        {MemoryRow(23, "Memory    >")},
        {{24, kNoKey, "Item Used >" + NumberItem(scan.usedCount * 100.0 / kObjectCount) + "%", Colour::Yellow}},
        {{25, kNoKey, "File Name > " + state.sceneName, Colour::Yellow}},
        {{26, kNoKey, "  G.U.I. v1.3.5", Colour::Grey}},
        {{27, kNoKey, "    For Lumra", Colour::Grey}},
    };
}

// Turns a left click on a view's title into the key that chooses a layout. With four views shown,
// row 16, column 45 lies within columns 41 to 50 and gives '4'. With a single view shown, only the
// title at columns 26 to 35 of row 1 counts, and it gives '0'.
std::optional<Key> ClickedTitle(const Event& event, int viewLayout) {
    const TextCell cell = CellUnder(event.pointer);
    for (const TitleClickArea& area : kTitleClickAreas) {
        const bool inside = cell.row == area.row && cell.column >= area.firstColumn &&
                            cell.column < area.firstColumn + kTitleClickWidth;
        if (event.left && inside && area.inFourViews == (viewLayout == kFourViews)) return area.key;
    }
    return std::nullopt;
}

// Returns whether the key was one that chooses the layout.
bool ChooseLayout(Editor& editor, Key key) {
    int& layout = editor.work.display.viewLayout;
    // '0' leads back from a single view, so it is not taken when four views are already shown. The
    // digits map straight to the layout's number: '3' gives 3.
    if (key < '0' || key > '4' || (key == '0' && layout == kFourViews)) return false;
    layout = key - '0';
    editor.ui.screen.Fill(kViewArea, Colour::Grey);
    return true;
}

}  // namespace

void DrawEditorMenu(Editor& editor, std::string_view name, const Menu& menu) {
    DetectMouse(editor.ui);
    // Copied into the work because RequestOf passes this value on to the colour and material
    // selectors.
    editor.work.state.mouse = editor.ui.mouse;
    DrawMenu(editor.ui, name, menu);
}

Next RedrawAndShowMainMenu(Editor& editor) {
    int& layout = editor.work.display.viewLayout;
    // A layout number beyond the last single view falls back to four views before anything is
    // drawn with it.
    if (layout > kLeftView) layout = kFourViews;
    editor.views.RedrawAllObjects();
    return Next::ShowMainMenu;
}

// Scans the start table, draws a menu to match, then polls until a key or click leads to a layout
// or an action. Each outcome leaves the function, so the scan and the menu never go stale within
// the loop.
Next ShowMainMenu(Editor& editor) {
    const TableScan scan = ScanObjectTable(editor.work.scene.startTable);
    // Returning to the main menu gives up the object that was being edited and makes the first
    // free slot current.
    editor.work.state.currentItem = scan.firstFree;
    if (scan.IsFull() && !editor.tableFull) {
        editor.ui.Beep();
        editor.views.RedrawAllObjects();
    }
    // Stored only after the comparison above, which needs the previous finding. Once an object is
    // deleted this becomes false, so filling the table again beeps again.
    editor.tableFull = scan.IsFull();

    const std::vector<Entry> entries = MainMenu(editor, scan);
    const Menu menu = RowsOf(entries);
    DrawEditorMenu(editor, "main", menu);
    editor.ui.input.ReplaceF1(kHelpKey);
    for (;;) {
        const Event event = PollMouse(editor.ui);
        // A click on a title takes precedence; any other event is looked up in the menu.
        const Key key = ClickedTitle(event, editor.work.display.viewLayout).value_or(MenuKey(menu, event));
        // Tried before the entries, whose visible keys are letters and so do not clash with the
        // digits. ChooseLayout only blanks the view area, hence the redraw.
        if (ChooseLayout(editor, key)) return Next::RedrawAndShowMainMenu;
        if (const auto action = ActionOf(entries, key)) return action(editor);
    }
}

}  // namespace lumra::editor
