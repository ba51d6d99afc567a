// Writes the seven title bitmap files into the current folder, from the suite's own font.
#include <fstream>
#include <string>

#include "kit/text_file.h"
#include "platform/font.h"
#include "scene/view_titles.h"

int main() {
    using namespace lumra;
    for (const std::string title : {"X", "Y", "Z", "Plan", "Front", "Right", "Left"}) {
        TextWriter file;
        for (int column = 0; column <= TitleWidth(title); ++column) {
            const Glyph& glyph = GlyphOf(title[column / kGlyphWidth]);
            for (int row = kTitleFirstRow; row <= kTitleLastRow; ++row) {
                const bool ink = (glyph[row] << column % kGlyphWidth & 0x80) != 0;
                file.Number(static_cast<int>(ink ? Colour::Black : Colour::Grey));
            }
        }
        std::ofstream(title + ".dat", std::ios::binary) << file.bytes();
    }
}
