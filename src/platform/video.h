// The video memory that programs draw into and the window shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/event.h"
#include "platform/shared_word.h"

namespace lumra {

enum class Mode {
    Text,      // 80 x 25 characters
    Graphics,  // 640 x 480 in 16 colours, 80 x 30 characters
    Picture,   // 320 x 200 in 256 colours
    Photo,     // 640 x 480 in 256 colours
};

struct ModeSize {
    int width;
    int height;
    int textRows;
};

constexpr ModeSize SizeOf(Mode mode) {
    if (mode == Mode::Picture) return {320, 200, 12};
    return {kScreenWidth, kScreenHeight, mode == Mode::Text ? 25 : kTextRows};
}

// A palette index. The 256-colour modes use all its values.
enum class Colour : std::uint8_t { Black = 0, Red = 4, Grey = 7, DarkGrey = 8, Yellow = 14, White = 15 };

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

using Palette = std::array<Rgb, 256>;

// What is on the screen. A mode smaller than the arrays uses their top left corner.
struct Image {
    DialogueNumber dialogue = 0;  // goes with the pixels, so that the window knows which one the user sees
    Mode mode = Mode::Text;
    TextCell cursor;
    Palette palette;
    std::array<std::array<char, kTextColumns>, kTextRows> characters{};
    std::array<std::array<Colour, kScreenWidth>, kScreenHeight> pixels{};

    // The characters of a text row without its trailing blanks.
    std::string RowText(int row) const;

    // All rows down to the last that holds anything, each ending in a line feed.
    std::string Text() const;
};

// Tells the window when to redraw, so that it neither polls nor shows half-drawn screens.
class ChangeSignal {
public:
    // For the programs: something was drawn; the drawing is complete for now.
    void Changed() {
        if (state_.Get() != kDrawing) state_.Set(kDrawing);
    }
    void Settled() {
        if (state_.Get() == kDrawing) state_.Set(kSettled);
    }

    // For the window: sleeps until there is a complete change, or one that has gone on for `patience`.
    void Await(Duration patience);

private:
    enum : std::uint32_t { kShown, kDrawing, kSettled };
    SharedWord state_;
};

struct Video {
    Image image;
    ChangeSignal signal;
};

}  // namespace lumra
