/*
 * Writes and reads binary PPM with three bytes a pixel, copying the pixels in one block after a
 * short text header.
 */
#include "outside/picture.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/error.h"

namespace lumra::outside {
namespace {

static_assert(sizeof(Rgb) == 3, "pixels are copied to and from the file as they lie in memory");

constexpr std::string_view kMagic = "P6";
constexpr int kTopLevel = 255;

void Require(bool sound) {
    if (!sound) throw Failure(Error::InputPastEnd);
}

// Skips blanks, then takes the digits off the front of the view. Where there are none, or the
// value overflows an int, from_chars leaves number at 0 and the range check throws.
int TakeHeaderNumber(std::string_view& bytes, int most) {
    bytes.remove_prefix(std::min(bytes.find_first_not_of(" \t\r\n"), bytes.size()));
    int number = 0;
    bytes = {std::from_chars(bytes.begin(), bytes.end(), number).ptr, bytes.end()};
    Require(number >= 1 && number <= most);
    return number;
}

}  // namespace

std::string EncodePpm(const Picture& picture) {
    std::string bytes(kMagic);
    bytes += '\n' + std::to_string(picture.width) + ' ' + std::to_string(picture.height) + "\n255\n";
    return bytes.append(reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size() * sizeof(Rgb));
}

Picture DecodePpm(std::string_view bytes) {
    Require(bytes.starts_with(kMagic));
    bytes.remove_prefix(kMagic.size());
    const int width = TakeHeaderNumber(bytes, kLargestPictureSize);
    const int height = TakeHeaderNumber(bytes, kLargestPictureSize);
    const std::size_t size = sizeof(Rgb) * width * height;
    // The third number is taken off before the sizes are compared. A 2 by 1 picture needs more
    // than 6 bytes left: the blank and its pixels.
    Require(TakeHeaderNumber(bytes, kTopLevel) == kTopLevel && bytes.size() > size);
    Picture picture(width, height);
    std::memcpy(picture.pixels.data(), &bytes[1], size);  // one blank ends the header
    return picture;
}

}  // namespace lumra::outside
