/*
 * Changes the case of ASCII letters, compares without regard to it, and cuts text into words and
 * lines. Both splitters eat their text from the front until it is empty. Words come back as
 * copies, but lines are views into the caller's text, which must outlive them.
 */
#include "platform/ascii.h"

#include <algorithm>

namespace lumra {

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(UpperCase(c));
    return result;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return UpperCase(x) == UpperCase(y); });
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
    // In a text of blanks alone the search gives npos, which substr would reject; the cap makes
    // the result empty.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::vector<std::string> SplitAtBlanks(std::string_view text) {
    std::vector<std::string> words;
    while (!(text = WithoutLeadingBlanks(text)).empty()) {
        words.emplace_back(text.substr(0, text.find(' ')));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its line feed, so the count is capped: for a final "b" it is 1,
        // not 2.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

std::string Padded(std::string_view text, int width) {
    std::string result(text);
    if (std::ssize(result) < width) result.resize(width, ' ');
    return result;
}

}  // namespace lumra
