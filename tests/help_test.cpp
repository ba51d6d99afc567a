/*
 * Tests the manual first as data, for pages that fit their box and can be found by searching, and
 * then through the lumrahlp viewer, driven by keys and judged by what stands on the screen or in
 * printer.txt. The viewer tests move between the menu and the pages, and AtTheMenu tells them when
 * a topic has ended. The page counts hang together: the thirteen topics add up to the 129 pages
 * that the data and printing tests expect, so adding or removing a page means changing all three.
 */
#include "help/help_text.h"
#include "kit/error_box.h"
#include "support/testing.h"

namespace lumra::testing {
namespace {

// Goes by the menu's title at its fixed place, so moving the menu on the screen means changing
// this too.
bool AtTheMenu(const Suite& suite) {
    return suite.From({9, 35}) == "Help Menu";
}

TEST(Manual, EveryPageFitsItsBox) {
    const std::vector<help::Page> pages = help::AllPages();
    EXPECT_EQ(pages.size(), 129U);
    for (const help::Page& page : pages) {
        SCOPED_TRACE(page.heading);
        EXPECT_LE(page.heading.size(), 65U);
        EXPECT_LE(page.body.size(), 9U);
        EXPECT_LE(std::ranges::count(page.body, ""), 1);  // a second would push the last line under the prompt
        for (const std::string_view line : page.body) EXPECT_LE(line.size(), 65U);
    }
}

// The search passes over headings, so what they name must stand in the body too.
TEST(Manual, SearchFindsEveryMessageAndCommandOnItsPage) {
    const std::vector<help::Page> pages = help::AllPages();
    // Both conditions must hold on the same page: a text mentioned under some other kind of
    // heading does not count.
    const auto foundUnder = [&](std::string_view heading, std::string_view text) {
        return std::ranges::any_of(
            pages, [&](auto& page) { return page.heading.starts_with(heading) && page.Mentions(text); });
    };
    constexpr std::string_view kMessage = "Message : ";
    for (const help::Page& page : pages) {
        if (!page.heading.starts_with(kMessage)) continue;
        EXPECT_TRUE(page.Mentions(page.heading.substr(kMessage.size()))) << page.heading;
    }
    // Goes through the programs by number, so StartScreen has to stay the last one in the
    // enumeration; any placed after it would go unchecked.
    for (int program = 0; program <= static_cast<int>(Program::StartScreen); ++program) {
        // Takes each number from 0 to 99, named or not, so whatever text ErrorMessage falls back
        // on must be in the manual too.
        for (int error = 0; error < 100; ++error) {
            const auto [line1, line2] = ErrorMessage(static_cast<Program>(program), static_cast<Error>(error), "NAME");
            for (const std::string& line : {line1, line2}) EXPECT_TRUE(foundUnder(kMessage, line)) << line;
        }
    }
    for (const std::string kind : {"Sphere", "Cone", "Ring", "Polygon"}) {
        EXPECT_TRUE(foundUnder("Command : ", "Error - Selected Item Not A " + kind + " !!")) << kind;
    }
    // The two parts are joined as they stand, so the spaces count: "multi " and "copy cone" make
    // "multi copy cone". An empty ending tests the command alone.
    for (const auto& [command, endings] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"", {"exit", "lumrascn", "trace", "error no", "filename", "ver", "text size", "dos", "zoom", "help"}},
             {"global color", {"", " all", " polygon", " ring", " cone", " sphere"}},
             {"global material", {"", " polygon", " ring", " cone", " sphere"}},
             {"multi ", {"move", "copy sphere", "copy cone", "copy ring", "copy polygon"}},
             {"radial copy ", {"sphere", "cone", "ring"}}}) {
        for (const std::string& ending : endings)
            EXPECT_TRUE(foundUnder("Command : ", command + ending)) << command << ending;
    }
    for (const std::string name : {"title", "short title", "arrow", "scale", "safety", "fastscale", "fast scale",
                                   "mouse", "auto scale", "autoscale"}) {
        EXPECT_TRUE(foundUnder("Command : ", name + " on") && foundUnder("Command : ", name + " off")) << name;
    }
}

// The key itself shows the first page, and each space shows the next or, after the last, the menu.
// For 'e' the first space brings page two and the second the menu, so shown is 2, the number of
// pages. The capital B shows that the menu takes either case.
TEST(HelpViewer, EachKeyPagesThroughItsTopic) {
    Suite suite;
    suite.Start("lumrahlp");
    for (const auto& [key, pages, heading] : std::vector<std::tuple<char, int, std::string>>{
             {'a', 9, "About LumraSCN......"},
             {'B', 16, "Adding A Floor"},
             {'c', 10, "Setting Up An Animation"},
             {'d', 9, "Message : No Lights In World"},
             {'e', 2, "Word         Meaning"},
             {'f', 9, "Mouse Compatibility"},
             {'g', 4, "Freeing Base Memory"},
             {'h', 16, "Component Parts"},
             {'i', 9, "Message : File Not Found"},
             {'j', 1, "Placing The View Point"},
             {'k', 12, "Compiler Overview"},
             {'l', 14, "Entering The Library System"},
             {'m', 18, "Command : Trace 'filename'"},
         }) {
        EXPECT_THAT(suite.Press(key).From({10, 5}), StartsWith(heading));
        int shown = 0;
        for (; !AtTheMenu(suite); ++shown) suite.Type(" ");
        EXPECT_EQ(shown, pages) << key;
    }
    EXPECT_EQ(suite.Type("p\x1b").ExitStatus(), 0);
    EXPECT_THAT(suite.From({15, 31}), StartsWith("Help System Exited"));
    EXPECT_NE(suite.From({13, 24})[0], ' ');
}

TEST(HelpViewer, PagesCascadeAndTheFifthStartsAgain) {
    Suite suite;
    EXPECT_EQ(suite.Start("lumrahlp").PixelAt({639, 479}), Colour::Grey);
    EXPECT_THAT(suite.Type("e").From({21, 5}), StartsWith("Any Key For Next Page...."));
    // The text is in two pieces because b is a hexadecimal digit and would otherwise be read as
    // part of the escape. After Escape, b opens the topic and three spaces lead to its fourth
    // page.
    suite.Type(
        "\x1b"
        "b   ");
    EXPECT_THAT(suite.From({15, 11}), StartsWith("Title   : Adding Objects To The World"));
    EXPECT_EQ(suite.InkAt({15, 11}), Colour::Red);
    // The fifth page is back at row 10, column 5, where the first page of a topic has its heading.
    EXPECT_THAT(suite.Type(" ").From({10, 5}), StartsWith("Adding A Ring"));
}

TEST(HelpViewer, SearchLooksInBodiesWithoutRegardToCase) {
    Suite suite;
    suite.Start("lumrahlp").Type("s");
    EXPECT_THAT(suite.From({8, 20}), StartsWith("Enter Search String Or Subject"));
    EXPECT_THAT(suite.Type("NeckLace\r").From({9, 5}), StartsWith("Found 'necklace'"));
    EXPECT_THAT(suite.Row(11), HasSubstr("A necklace"));
    EXPECT_TRUE(AtTheMenu(suite.Type(" ")));
    // The search box offers the last text again just as it was typed, although the message showed
    // it in small letters.
    EXPECT_THAT(suite.Type("s").From({10, 15}), StartsWith("NeckLace---"));
    // This is the heading of a page, and the search does not look at headings, so it finds nothing
    // and returns to the menu.
    EXPECT_TRUE(AtTheMenu(suite.Answer("Freeing Base Memory")));
    EXPECT_EQ(suite.Type("s").Answer("").Beeps(), 1);
}

TEST(HelpViewer, PrintsEveryPageUnderItsTopicsTitle) {
    Suite suite;
    // Looking at topic j first shows that printing starts from the beginning of the manual,
    // whatever was read last.
    EXPECT_TRUE(AtTheMenu(suite.Start("lumrahlp").Type("j t")));
    const std::string rule = std::string(70, '-') + "\r\n";
    EXPECT_THAT(ReadFile("printer.txt"),
                StartsWith(rule + "Title   : About........\r\n" + rule + "About LumraSCN......\r\n" + rule + "Lumra"));
    const std::vector<std::string> lines = LinesOf("printer.txt");
    // Blank lines come to two for each page over the whole printout, 258 in all.
    EXPECT_EQ(std::ranges::count(lines, ""), 2 * 129);
    // The title is repeated on each page of its topic, so this equals the page count of topic m.
    EXPECT_EQ(std::ranges::count(lines, "Title   : LumraCLI Commands"), 18);
}

TEST(HelpViewer, PrinterThatFailsIsNotReady) {
    // The two ports fail at different moments: /dev/full can be opened but refuses what is
    // written, while the other cannot be opened at all. Both must lead to the same message and
    // back to the menu.
    for (const char* port : {"/dev/full", "/no/such/port"}) {
        Suite suite;
        suite.Set("LUMRA_PRINTER", port);
        EXPECT_THAT(suite.Start("lumrahlp").Type("t").Row(12), HasSubstr("Printer Not Ready Error"));
        EXPECT_TRUE(AtTheMenu(suite.Type(" ")));
    }
}

}  // namespace
}  // namespace lumra::testing
