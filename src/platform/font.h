// The suite's 8 x 16 font.
#pragma once

#include <array>
#include <cstdint>

#include "platform/geometry.h"

namespace lumra {

// One byte a row from the top; the highest bit is the leftmost pixel.
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

// Characters outside printable ASCII show as a small box.
const Glyph& GlyphOf(char character);

}  // namespace lumra
