// The manual: its topics and pages, finding a text in them, and their printed form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"

namespace lumra::help {

struct Topic {
    Key key;
    TextCell place;  // in the menu
    std::string_view entry;
    std::string_view title;
};

// In the order of the help text.
constexpr Topic kTopicTitleTable[] = {
    {'A', {10, 7}, "A) About......", "Title   : About........"},
    {'E', {14, 7}, "E) Glossary Of Terms", "Title   : Glossary Of Terms"},
    {'F', {15, 7}, "F) New Features In v1.3", "Title   : New Features In Version 1.3"},
    {'G', {16, 7}, "G) Optimizing The System", "Title   : Optimizing The System"},
    {'H', {10, 40}, "H) Program Overview & Hints", "Title   : Program Overview And Hints"},
    {'B', {11, 7}, "B) Adding Objects", "Title   : Adding Objects To The World"},
    {'J', {12, 40}, "J) Setting The View", "Title   : Setting The View"},
    {'L', {14, 40}, "L) Using The Library", "Title   : Using The Library"},
    {'C', {12, 7}, "C) Animating Objects", "Title   : Animating Objects"},
    {'K', {13, 40}, "K) Using The Compiler", "Title   : Using The Compiler"},
    {'M', {15, 40}, "M) LumraCLI Commands", "Title   : LumraCLI Commands"},
    {'D', {13, 7}, "D) Compiler Run-time Errors", "Title   : Compiler Run-time Error Messages"},
    {'I', {11, 40}, "I) Program Run-time Errors", "Title   : Program Run-time Error Messages"},
};

struct Page {
    const Topic* topic;
    std::string_view heading;
    std::vector<std::string_view> body;

    // Looks in the body only, without regard to case.
    bool Mentions(std::string_view text) const;
};

// The pages of manual.txt, which is built in. There a page is a heading, up to nine lines and "eof";
// "nomore" ends a topic and "endofsearch" the text.
std::vector<Page> AllPages();

std::string PrintedForm(const std::vector<Page>& pages);

}  // namespace lumra::help
