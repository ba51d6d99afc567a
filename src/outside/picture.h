// Pictures in full colour and with a palette, and their PPM files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/video.h"

namespace lumra::outside {

// Row by row from the top left.
template <class Pixel>
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Raster() = default;
    Raster(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const Raster&) const = default;
};

using Picture = Raster<Rgb>;

struct IndexedPicture {
    Raster<Colour> raster;
    Palette palette;
};

constexpr int kLargestPictureSize = 9999;
constexpr std::int64_t kLargestPictureFile = std::int64_t{4} * kLargestPictureSize * kLargestPictureSize;

std::string EncodePpm(const Picture& picture);

// Throws Error::InputPastEnd.
Picture DecodePpm(std::string_view bytes);

}  // namespace lumra::outside
