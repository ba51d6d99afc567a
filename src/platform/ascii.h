// Letter case and words in plain ASCII text, whatever the locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumra {

constexpr int UpperCase(int code) {
    return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
}

std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

std::string_view WithoutLeadingBlanks(std::string_view text);
std::vector<std::string> SplitAtBlanks(std::string_view text);

// The lines of a text, without their CR LF or LF.
std::vector<std::string_view> SplitLines(std::string_view text);

// The text with blanks added up to the width; a longer text stays whole.
std::string Padded(std::string_view text, int width);

}  // namespace lumra
