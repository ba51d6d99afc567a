// The start picture's file: a 7-byte header, then the memory of the 320 x 200 screen,
// whose first 768 bytes are at the same time its palette in 6-bit levels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/video.h"

namespace lumra::startscreen {

constexpr const char* kStartPictureFile = "v1.3";
constexpr ModeSize kPictureSize = SizeOf(Mode::Picture);

// Always a whole screen: what the file does not hold is 0, and what goes beyond a screen is dropped.
using ScreenMemory = std::vector<Colour>;

ScreenMemory DecodeStartPicture(std::string_view bytes);

// The palette overwrites the first pixels.
std::string EncodeStartPicture(const ScreenMemory& pixels, const Palette& palette);

// The picture's own palette, dimmed to step / steps of its brightness.
Palette FadedPalette(const ScreenMemory& memory, int step, int steps);

}  // namespace lumra::startscreen
