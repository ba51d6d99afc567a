/*
 * Converts between the start picture's file and a screenful of bytes, and works out the palettes
 * for its fade. The palette travels inside the first pixels, so FadedPalette reads it from the
 * same memory that DecodeStartPicture returns.
 */
#include "startscreen/start_picture.h"

#include <algorithm>

#include "kit/numbers.h"
#include "platform/error.h"

namespace lumra::startscreen {
namespace {

constexpr std::size_t kHeaderSize = 7;
constexpr int kPixelCount = kPictureSize.width * kPictureSize.height;
constexpr int kTopLevel = 63;

}  // namespace

ScreenMemory DecodeStartPicture(std::string_view bytes) {
    if (bytes.size() < kHeaderSize) throw Failure(Error::InputPastEnd);
    // The casts stop bytes above 127 from turning negative: 0x00 and 0xFA give 64000, a whole
    // screen.
    const int length = static_cast<unsigned char>(bytes[5]) | static_cast<unsigned char>(bytes[6]) << 8;
    ScreenMemory memory(kPixelCount);
    std::ranges::transform(bytes.substr(kHeaderSize, std::min(length, kPixelCount)), memory.begin(),
                           [](char byte) { return static_cast<Colour>(byte); });
    return memory;
}

std::string EncodeStartPicture(const ScreenMemory& pixels, const Palette& palette) {
    // The mark, the segment and offset of video memory, and the length.
    std::string bytes{
        '\xFD', 0, '\xA0', 0, 0, static_cast<char>(kPixelCount & 0xFF), static_cast<char>(kPixelCount >> 8)};
    for (const Rgb colour : palette) {
        for (const int level : {colour.red, colour.green, colour.blue}) {
            bytes += static_cast<char>(Rounded(level * kTopLevel / 255.0));
        }
    }
    // The palette has already filled 768 bytes here, so copying resumes at pixel 768 and positions
    // stay aligned.
    for (std::size_t i = bytes.size() - kHeaderSize; i < pixels.size(); ++i) bytes += static_cast<char>(pixels[i]);
    return bytes;
}

Palette FadedPalette(const ScreenMemory& memory, int step, int steps) {
    auto next = memory.begin();
    const auto level = [&] {
        // Rounds in 6-bit levels first, then widens: level 63 at step 5 of 15 becomes 21, and then
        // 85.
        const int faded = Rounded(static_cast<double>((static_cast<int>(*next++) & kTopLevel) * step) / steps);
        return static_cast<std::uint8_t>(Rounded(faded * 255.0 / kTopLevel));
    };
    Palette palette;
    // Braces evaluate from left to right, which keeps red, green and blue in file order.
    for (Rgb& colour : palette) colour = {level(), level(), level()};
    return palette;
}

}  // namespace lumra::startscreen
