// Reduces a picture to 256 colours chosen for it.
#pragma once

#include "outside/picture.h"

namespace lumra::outside {

// Entry 0 of the palette is always black, for borders. Shades between the entries are dithered.
IndexedPicture Quantise(const Picture& picture);

}  // namespace lumra::outside
