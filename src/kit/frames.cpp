/*
 * Draws the suite's frames, buttons and bars straight onto the screen, keeping no state beyond the
 * screen itself. A box's width and height are distances to its last pixel, so its right edge is at
 * x + w.
 */
#include "kit/frames.h"

#include "kit/numbers.h"

namespace lumra {
namespace {

double HalfLength(std::string_view text) {
    return static_cast<double>(text.size()) / 2;
}

}  // namespace

void DrawBevelFrame(Screen& screen, Box box) {
    // The two outer rings are lit from the top left, the inner one from the bottom right.
    for (int ring = 0; ring < 3; ++ring) {
        const Box edge{box.x + ring, box.y + ring, box.w - 2 * ring, box.h - 2 * ring};
        const Colour topLeft = ring < 2 ? Colour::White : Colour::DarkGrey;
        // The outline first gives all four sides the bottom right colour; the two fills then
        // recolour the top and left, stopping one pixel short of the far corners.
        screen.Outline(edge, ring < 2 ? Colour::DarkGrey : Colour::White);
        screen.Fill({edge.x, edge.y, edge.w - 1, 0}, topLeft);
        screen.Fill({edge.x, edge.y, 0, edge.h - 1}, topLeft);
        screen.SetPixel({edge.x, edge.y}, Colour::Grey);
        screen.SetPixel({edge.x + edge.w, edge.y + edge.h}, Colour::Grey);
    }
}

void DrawFramedBox(Screen& screen, Box box, Colour fill) {
    screen.Fill(box, fill);
    DrawBevelFrame(screen, box);
}

void DrawCaptionButton(Screen& screen, Box box, std::string_view caption) {
    DrawFramedBox(screen, box);
    const int row = Rounded((box.y + box.h / 2.0) / kGlyphHeight + 1);
    screen.Print({row, Rounded((box.x + box.w / 2.0) / kGlyphWidth - HalfLength(caption) + 1)}, caption);
    screen.MoveCursor({row + 1, 1});
}

void PrintCentred(Screen& screen, TextCell middle, std::string_view text) {
    // Half lengths stay fractional until this single rounding. Ten characters around column 40
    // start in column 35.
    screen.Print({middle.row, Rounded(middle.column - HalfLength(text))}, text);
}

void PrintCentredLines(Screen& screen, TextCell middleOfFirst, std::span<const std::string_view> lines) {
    TextCell middle = middleOfFirst;
    for (const std::string_view line : lines) {
        PrintCentred(screen, middle, line);
        middle.row += 2;
    }
}

void DrawProgressBar(Screen& screen, Box box, int done, int total) {
    // The box supplies only the height; the columns are fixed. Half done reaches pixel 240 and
    // completion 465, inside the frame that ends at 470. The total must not be zero.
    screen.Fill(Between({14, box.y + 4}, {15 + Rounded(450.0 * done / total), box.y + box.h - 5}), Colour::Yellow);
}

ProgressBox::ProgressBox(Screen& screen) : screen_(screen) {
    DrawFramedBox(screen_, kProgressBox);
}

ProgressBox::~ProgressBox() {
    screen_.Fill(kProgressBox, Colour::Grey);
}

void ProgressBox::Show(int done, int total) {
    DrawProgressBar(screen_, kProgressBox, done, total);
}

}  // namespace lumra
