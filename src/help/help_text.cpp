/*
 * Turns the built-in manual text into pages that can be searched and printed. AllPages cuts the
 * text at its marker lines, and the resulting pages serve both Mentions and PrintedForm. Pages
 * hold views into the text and pointers into the topic table rather than copies, which works
 * because both last as long as the program.
 */
#include "help/help_text.h"

#include <algorithm>

#include "kit/text_file.h"
#include "platform/ascii.h"

namespace lumra::help {
namespace {

constexpr char kManual[] =
#include "help/manual.inc"
    ;

}  // namespace

// Compares line by line, so a phrase broken across two lines is not found. An empty text matches a
// page that has at least one line.
bool Page::Mentions(std::string_view text) const {
    const std::string wanted = LowerCase(text);
    return std::ranges::any_of(body, [&](auto line) { return LowerCase(line).find(wanted) != std::string::npos; });
}

std::vector<Page> AllPages() {
    std::vector<Page> pages;
    const Topic* topic = kTopicTitleTable;
    bool inPage = false;
    for (const std::string_view line : SplitLines(kManual)) {
        if (line == "endofsearch") break;
        if (line == "nomore") {
            // Topics are matched by position alone, so the text must keep the order of
            // kTopicTitleTable.
            ++topic;
        } else if (line == "eof") {
            inPage = false;
        } else if (inPage) {
            pages.back().body.push_back(line);
        } else {
            // Outside a page, the first line that is no marker becomes the heading of a new one.
            pages.push_back({topic, line, {}});
            inPage = true;
        }
    }
    return pages;
}

std::string PrintedForm(const std::vector<Page>& pages) {
    const std::string rule(70, '-');
    TextWriter paper;
    for (const Page& page : pages) {
        for (const std::string_view line : {page.topic->title, page.heading}) {
            paper.Line(rule);
            paper.Line(line);
        }
        paper.Line(rule);
        for (const std::string_view line : page.body) {
            // Blank lines are left out on paper, though they stay in the page.
            if (!line.empty()) paper.Line(line);
        }
        paper.Line("");
        paper.Line("");
    }
    return paper.bytes();
}

}  // namespace lumra::help
