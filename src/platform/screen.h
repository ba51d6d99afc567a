// Drawing and printing into video memory. Everything is clipped, and costs only what it shows.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/video.h"

namespace lumra {

class Screen {
public:
    explicit Screen(Video& video) : image_(video.image), signal_(video.signal) {}

    Mode mode() const { return image_.mode; }

    // Switches to the mode and clears the screen.
    void SetMode(Mode mode);
    // The same, but a screen already in that mode keeps its picture.
    void Enter(Mode mode);
    void Clear();
    void SetPalette(const Palette& palette);

    void SetPixel(Point point, Colour colour);
    void SetPixelRow(Point start, std::span<const Colour> colours);
    void Fill(Box box, Colour colour);
    void Outline(Box box, Colour colour);

    // The pattern's bits say, highest first, which of every 16 pixels are drawn.
    void Line(Point from, Point to, Colour colour, std::uint16_t pattern = kSolid);
    void RealLine(RealPoint from, RealPoint to, Colour colour, std::uint16_t pattern = kSolid);

    // A circle is the pixels whose distance from the centre rounds to its radius,
    // so the circles from one radius to another fill the ring between them without a gap.
    void Circle(RealPoint centre, double radius, Colour colour) { Circles(centre, radius, radius, colour); }
    void Circles(RealPoint centre, double innerRadius, double outerRadius, Colour colour);

    // Paints everything that can be reached from the point without crossing that same colour.
    void FloodFill(Point start, Colour colour);

    // Text placed on a row stops at the right edge. The rest of each cell turns black.
    void Print(TextCell at, std::string_view text) { Print(at, text, textColour_); }
    void Print(TextCell at, std::string_view text, Colour colour);

    // Text at the cursor wraps and scrolls, and obeys line feed, return, tab and backspace.
    void Write(std::string_view text);

    // A cell that was painted over, or printed in black, reads as a blank.
    char CharacterAt(TextCell at) const;

    void MoveCursor(TextCell to) { image_.cursor = to; }
    Colour textColour() const { return textColour_; }
    void SetTextColour(Colour colour) { textColour_ = colour; }

private:
    static constexpr std::uint16_t kSolid = 0xFFFF;

    bool Holds(Point point) const;
    void Plot(Point point, Colour colour);
    void Span(int y, int left, int right, Colour colour);
    void DrawCharacter(TextCell at, char character, Colour colour);
    void WriteCharacter(char character);
    void NewLine();

    Image& image_;
    ChangeSignal& signal_;
    Colour textColour_ = Colour::White;
};

}  // namespace lumra
