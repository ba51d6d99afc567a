// GIF files, through giflib.
#pragma once

#include <string>
#include <string_view>

#include "outside/picture.h"

namespace lumra::outside {

std::string EncodeGif(const IndexedPicture& picture);

// The file's first image. Throws Error::InputPastEnd.
IndexedPicture DecodeGif(std::string_view bytes);

}  // namespace lumra::outside
