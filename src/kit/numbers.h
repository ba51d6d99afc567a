// Numbers as the suite writes, reads and rounds them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumra {

// A sign character (blank or minus) and 7 significant digits: " .5", "-2", " 1.234568E+07".
// Throws Error::Overflow for a value that is not finite.
std::string NumberText(double value);
void AppendNumberText(std::string& text, double value);

// The number text and the blank that follows it on a line.
std::string NumberItem(double value);

// The same form for a count of bytes, which keeps all its digits.
std::string CountItem(std::int64_t count);

// The number that the text begins with, 0 if there is none. Throws Error::Overflow when it is too large to store.
float NumberValue(std::string_view text);

// Nothing unless the whole text is one number that can be stored.
std::optional<float> ParseNumber(std::string_view text);

// Takes a number off the front of the text; nothing, and the text as it was, when it begins with none.
// A number too large for single precision gives an infinity.
std::optional<float> TakeNumber(std::string_view& text);

// A computed value as it is stored. Throws Error::Overflow when it does not fit.
float Stored(long double value);

// The nearest whole number, an exact half to the even neighbour; held within a billion either way.
int Rounded(double value);

}  // namespace lumra
