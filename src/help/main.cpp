// lumrahlp: shows, searches and prints the manual.
#include <algorithm>

#include "help/help_text.h"
#include "kit/answer_box.h"
#include "kit/frames.h"
#include "kit/program.h"
#include "platform/ascii.h"
#include "platform/machine.h"

namespace lumra::help {
namespace {

enum class Next { Banner, HelpMenu, End };

// Lives for the whole run. The pages are split once, and the last search answer is kept so that
// the next search can offer it again.
struct Viewer {
    Ui& ui;
    std::vector<Page> pages = AllPages();
    std::string searchAnswer = {};
};

constexpr std::string_view kBannerLines[] = {
    "LumraHELP v1.3.5 Help System For LumraSCN v1.3",
    "Written By The Makers Of LumraSCN",
    "For Everyone Who Builds A Scene",
    "Thirteen Topics To Read Or Print",
};
constexpr TextCell kNoticePlace{9, 30};

// Serves both ends of the program: the last line is the invitation on entry and the farewell on
// exit.
void HelpBanner(Screen& screen, std::string_view lastLine) {
    screen.Fill(Between({50, 76}, {590, 258}), Colour::Black);
    DrawBevelFrame(screen, {50, 76, 540, 184});
    screen.SetTextColour(Colour::White);
    PrintCentredLines(screen, {7, 40}, kBannerLines);
    PrintCentred(screen, {15, 40}, lastLine);
}

void ShowNotice(Screen& screen, std::string_view notice) {
    DrawFramedBox(screen, {100, 85, 350, 110});
    screen.Print(kNoticePlace, notice, Colour::White);
}

// Each page lies a step further right and down than the one before; the fifth starts at the top again.
// Returns false when the user has seen enough.
bool ShowPage(Ui& ui, std::string_view title, const Page& page, int pagesBefore) {
    // The step runs 0, 1, 2, 3 and back to 0, so the sixth page (pagesBefore 5) has step 1. The
    // box moves 16 pixels right and 32 down per step, the text two columns and two rows, so a
    // change to one needs a change to the other.
    const int step = pagesBefore % 4;
    // Blank lines don't count towards the height. A page with six lines of text and three blank
    // ones at its end gets a box for six; at step 0 the text fills rows 11 to 16 and the prompt
    // stands on row 18.
    const int lines = static_cast<int>(page.body.size() - std::ranges::count(page.body, ""));
    DrawFramedBox(ui.screen, {20 + 16 * step, 120 + 32 * step, 540, kGlyphHeight * lines + 80});
    const auto print = [&](int row, std::string_view text, Colour colour) {
        ui.screen.Print({row + 2 * step, 5 + 2 * step}, text, colour);
    };
    print(9, title, Colour::Red);
    print(10, page.heading, Colour::Yellow);
    int row = 11;
    for (const std::string_view line : page.body) print(row++, line, Colour::Grey);
    print(12 + lines, "Any Key For Next Page....", Colour::Grey);
    return ui.input.WaitKey() != kEscape;
}

Next ShowPages(Viewer& viewer, const Topic& topic) {
    int shown = 0;
    for (const Page& page : viewer.pages) {
        // shown++ is reached just for pages of this topic, since && stops earlier for the others.
        // The first page of a topic therefore starts at step 0. Escape makes ShowPage return false
        // and ends the loop.
        if (page.topic->key == topic.key && !ShowPage(viewer.ui, topic.title, page, shown++)) break;
    }
    return Next::HelpMenu;
}

// Goes through the pages of all topics in manual order and stops at each hit until a key is
// pressed. Escape ends the search early.
Next Search(Viewer& viewer) {
    Ui& ui = viewer.ui;
    viewer.searchAnswer = KeyboardAnswerBox(ui, KeyboardBoxForm::HelpViewer,
                                            {"Enter Search String Or Subject", 40, viewer.searchAnswer, true});
    // An empty answer would match almost every page, so it is turned away with a beep.
    if (viewer.searchAnswer.empty()) {
        ui.Beep();
        return Next::Banner;
    }
    const std::string title = "Found '" + LowerCase(viewer.searchAnswer) + "'";
    int shown = 0;
    for (const Page& page : viewer.pages) {
        const bool found = page.Mentions(viewer.searchAnswer);
        ShowNotice(ui.screen, found ? "Found Data" : "Searching....");
        if (found && !ShowPage(ui, title, page, shown++)) break;
    }
    return Next::HelpMenu;
}

// The whole manual is put together in memory and handed to the printer in one call.
Next PrintAllHelp(Viewer& viewer) {
    ShowNotice(viewer.ui.screen, "Printing....");
    SendToPrinter(PrintedForm(viewer.pages));
    return Next::HelpMenu;
}

Next Leave(Screen& screen) {
    HelpBanner(screen, "Help System Exited");
    return Next::End;
}

// Handles one choice and returns the next screen. The entries and their keys come from the topic
// table, so a new topic needs no change here. Topics are looked up before the commands, so a topic
// with the key S, T or Z would hide that command.
Next HelpMenu(Viewer& viewer) {
    Screen& screen = viewer.ui.screen;
    DrawFramedBox(screen, {40, 120, 560, 200});
    screen.SetTextColour(Colour::White);
    screen.Print({9, 35}, "Help Menu", Colour::Yellow);
    for (const Topic& topic : kTopicTitleTable) screen.Print(topic.place, topic.entry);
    screen.Print({18, 7}, "S) Search For Subject");
    screen.Print({18, 40}, "T) Print All Help");
    screen.Print({19, 30}, "Z) Leave Help System", Colour::Yellow);
    for (;;) {
        // Upper case lets small letters work too. Escape has the same effect as Z.
        const Key key = UpperCase(viewer.ui.input.WaitKey());
        const auto* topic = std::ranges::find(kTopicTitleTable, key, &Topic::key);
        if (topic != std::end(kTopicTitleTable)) return ShowPages(viewer, *topic);
        if (key == 'S') return Search(viewer);
        if (key == 'T') return PrintAllHelp(viewer);
        if (key == 'Z' || key == kEscape) return Leave(screen);
    }
}

// Both values lead to the menu; Next::Banner just has the banner drawn first.
Next Show(Viewer& viewer, Next screen) {
    if (screen == Next::Banner) HelpBanner(viewer.ui.screen, "Press Any Key To Enter The Help System");
    return HelpMenu(viewer);
}

// The viewer is created outside the screen loop, so its pages and last search outlast a change of
// screen. An error, such as one from printing, leads back to the menu instead of ending the
// program.
int RunHelpViewer(Ui& ui) {
    Viewer viewer{ui};
    ui.screen.Fill(kWholeScreen, Colour::Grey);
    return RunScreens<Next>(ui, Program::HelpViewer,
                            {.first = Next::Banner,
                             .show = [&](Next screen) { return Show(viewer, screen); },
                             .afterError = [](Next, Error) { return Next::HelpMenu; }});
}

}  // namespace
}  // namespace lumra::help

int main() {
    return lumra::RunProgram(lumra::help::RunHelpViewer);
}
