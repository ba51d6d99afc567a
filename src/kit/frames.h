// The suite's look: bevelled frames, black boxes, the caption button and the progress box.
#pragma once

#include <span>
#include <string_view>

#include "platform/screen.h"

namespace lumra {

// Three pixels thick, on the edge of the box; the inside is not touched.
void DrawBevelFrame(Screen& screen, Box box);

// Fills the box and frames it.
void DrawFramedBox(Screen& screen, Box box, Colour fill = Colour::Black);

void DrawCaptionButton(Screen& screen, Box box, std::string_view caption);

// Prints the text so that its middle stands at the column.
void PrintCentred(Screen& screen, TextCell middle, std::string_view text);

// The same for several lines, on every second row.
void PrintCentredLines(Screen& screen, TextCell middleOfFirst, std::span<const std::string_view> lines);

constexpr Box kProgressBox{10, 220, 460, 40};

// The box with the yellow bar that shows while a file is read or written. It wipes itself however the work ends.
class ProgressBox {
public:
    explicit ProgressBox(Screen& screen);
    ProgressBox(const ProgressBox&) = delete;
    ProgressBox& operator=(const ProgressBox&) = delete;
    ~ProgressBox();

    void Show(int done, int total);

private:
    Screen& screen_;
};

// The yellow bar inside a box as wide as the progress box.
void DrawProgressBar(Screen& screen, Box box, int done, int total);

}  // namespace lumra
