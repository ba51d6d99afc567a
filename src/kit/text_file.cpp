/*
 * Reads and writes text files item by item. The reader moves one position through its bytes: an
 * item skips leading blanks, takes characters up to a stop, then passes the separator, so items
 * must be read in the order they were written. The writer only appends to its buffer, and quotes a
 * text that would otherwise be split or misread.
 */
#include "kit/text_file.h"

#include <algorithm>
#include <cmath>

#include "kit/numbers.h"
#include "platform/ascii.h"
#include "platform/error.h"

namespace lumra {
namespace {

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

bool TextReader::Take(char expected) {
    const bool found = !AtEnd() && bytes_[position_] == expected;
    if (found) ++position_;
    return found;
}

void TextReader::BeginItem() {
    while (Take(' ')) {
    }
    if (AtEnd()) throw Failure(Error::InputPastEnd);
}

// Stops at a line break whatever the stop characters, so an unclosed quote cannot run into the
// next line.
std::string_view TextReader::TakeUntil(char stop, char otherStop) {
    const std::string_view rest = std::string_view(bytes_).substr(position_);
    const std::string_view item(rest.begin(), std::ranges::find_if(rest, [=](char c) {
                                    return c == stop || c == otherStop || IsLineBreak(c);
                                }));
    position_ += item.size();
    return item;
}

void TextReader::EndItem() {
    while (Take(' ')) {
    }
    // One separator at most is passed, a comma or a line break, so an empty line after it still
    // counts as an empty text.
    if (Take(',')) return;
    Take('\r');
    Take('\n');
}

float TextReader::Number() {
    BeginItem();
    const std::optional<float> value = ParseNumber(TakeUntil(' ', ','));
    if (!value) throw Failure(Error::InputPastEnd);
    EndItem();
    return *value;
}

int TextReader::WholeNumber(int limit) {
    const double value = Number();
    if (value < 0 || value > limit || value != std::floor(value)) throw Failure(Error::InputPastEnd);
    return static_cast<int>(value);
}

void TextReader::Item(int& value) {
    value = Rounded(Number());
}

std::string TextReader::Text() {
    BeginItem();
    const char end = Take('"') ? '"' : ',';
    std::string text(TakeUntil(end, end));
    if (end == '"') Take('"');
    EndItem();
    return text;
}

void TextWriter::Number(double value) {
    AppendNumberText(bytes_, value);
    bytes_ += " \r\n";
}

void TextWriter::Text(std::string_view text) {
    std::string item(text);
    std::ranges::replace_if(item, IsLineBreak, ' ');
    // A comma would end the item early, and a leading quote would be taken as an opening one.
    if (item.find(',') != std::string::npos || WithoutLeadingBlanks(item).starts_with('"')) {
        std::ranges::replace(item, '"', '\'');
        item = '"' + item + '"';
    }
    Line(item);
}

void TextWriter::Line(std::string_view line) {
    bytes_.append(line).append("\r\n");
}

}  // namespace lumra
