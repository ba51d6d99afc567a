// Text on the screen: placed on a row, or flowing from the cursor.
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/font.h"
#include "platform/screen.h"

namespace lumra {
namespace {

constexpr int kTabWidth = 8;

// Each row of a glyph spread to eight bytes of 0 or 1, so that one multiplication colours it.
constexpr auto kSpreadRows = [] {
    std::array<std::uint64_t, 256> rows{};
    for (int bits = 0; bits < 256; ++bits) {
        std::array<std::uint8_t, kGlyphWidth> pixels{};
        // The highest bit goes into the first byte in memory, the leftmost pixel, and bit_cast
        // keeps that order whatever the machine's byte order.
        for (int x = 0; x < kGlyphWidth; ++x) pixels[x] = bits >> (kGlyphWidth - 1 - x) & 1;
        rows[bits] = std::bit_cast<std::uint64_t>(pixels);
    }
    return rows;
}();

bool InGrid(TextCell at, Mode mode) {
    const ModeSize size = SizeOf(mode);
    // A cursor past the end of a full row stands in column 81, which is refused here.
    return at.row >= 1 && at.row <= size.textRows && at.column >= 1 && at.column <= size.width / kGlyphWidth;
}

}  // namespace

void Screen::DrawCharacter(TextCell at, char character, Colour colour) {
    if (!InGrid(at, image_.mode)) return;
    const Glyph& glyph = GlyphOf(character);
    const Point corner{(at.column - 1) * kGlyphWidth, (at.row - 1) * kGlyphHeight};
    for (int y = 0; y < kGlyphHeight; ++y) {
        // Each byte is 0 or 1, so no product carries into its neighbour: row 0xC0 in colour 7
        // becomes the bytes 7, 7 and six zeros, and the zeros overwrite the background.
        const std::uint64_t pixels = kSpreadRows[glyph[y]] * static_cast<std::uint64_t>(colour);
        std::memcpy(&image_.pixels[corner.y + y][corner.x], &pixels, kGlyphWidth);
    }
    image_.characters[at.row - 1][at.column - 1] = colour == Colour::Black ? ' ' : character;
}

void Screen::Print(TextCell at, std::string_view text, Colour colour) {
    for (const char character : text) {
        if (at.column > kTextColumns) break;
        DrawCharacter(at, character, colour);
        ++at.column;
    }
    // After text that reaches the right edge the cursor is in column 81, and the next character
    // from Write starts a new line.
    image_.cursor = at;
    signal_.Changed();
}

void Screen::Write(std::string_view text) {
    for (const char character : text) WriteCharacter(character);
    signal_.Changed();
}

void Screen::WriteCharacter(char character) {
    TextCell& cursor = image_.cursor;
    switch (character) {
        case '\n': NewLine(); break;
        case '\r': cursor.column = 1; break;
        // Moves to the next of columns 1, 9, 17 and so on: from column 10 it adds 8 - 9 % 8 = 7
        // and arrives at 17.
        case '\t': cursor.column += kTabWidth - (cursor.column - 1) % kTabWidth; break;
        case '\b':
            // Steps back over a line start: from row 5, column 1 the cursor goes to row 4, column
            // 81, and the next line makes that 80. At the top left it stays put, and nothing is
            // erased.
            if (cursor.column == 1 && cursor.row > 1) cursor = {cursor.row - 1, kTextColumns + 1};
            cursor.column = std::max(cursor.column - 1, 1);
            break;
        default:
            // Wrapping waits for the next character, so a line of exactly 80 followed by a line
            // feed leaves no empty row.
            if (cursor.column > kTextColumns) NewLine();
            DrawCharacter(cursor, character, textColour_);
            ++cursor.column;
    }
}

void Screen::NewLine() {
    const int rows = SizeOf(image_.mode).textRows;
    const bool scroll = image_.cursor.row >= rows;
    image_.cursor = {std::min(image_.cursor.row + 1, rows), 1};
    if (!scroll) return;
    const auto pixelsEnd = std::next(image_.pixels.begin(), std::ptrdiff_t{rows} * kGlyphHeight);
    std::shift_left(image_.pixels.begin(), pixelsEnd, kGlyphHeight);
    std::shift_left(image_.characters.begin(), image_.characters.begin() + rows, 1);
    // Shifting does not clear the bottom row; Fill blanks its pixels and, through Span, its
    // characters.
    Fill({0, (rows - 1) * kGlyphHeight, kScreenWidth - 1, kGlyphHeight - 1}, Colour::Black);
}

char Screen::CharacterAt(TextCell at) const {
    return InGrid(at, image_.mode) ? image_.characters[at.row - 1][at.column - 1] : ' ';
}

}  // namespace lumra
