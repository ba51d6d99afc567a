/*
 * Turns palette pictures into GIF bytes and back, all in memory. giflib reads and writes through
 * two callbacks: AppendBytes adds to the string that EncodeGif returns, and TakeBytes eats from
 * the front of the view that DecodeGif was given. Decoding has to follow the file's own order:
 * open, skip to the image, then read one line for each row. Require turns giflib's error results
 * into a thrown Failure.
 */
#include "outside/gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>

#include "platform/error.h"

namespace lumra::outside {
namespace {

void Require(bool sound, Error error = Error::InputPastEnd) {
    if (!sound) throw Failure(error);
}

int AppendBytes(GifFileType* gif, const GifByteType* bytes, int count) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

// A short count at the end of the data tells giflib that the read failed, so a truncated file ends
// in an error and not in a read past the view.
int TakeBytes(GifFileType* gif, GifByteType* bytes, int count) {
    auto& rest = *static_cast<std::string_view*>(gif->UserData);
    const std::size_t taken = rest.copy(reinterpret_cast<char*>(bytes), count);
    rest.remove_prefix(taken);
    return static_cast<int>(taken);
}

void SkipToImage(GifFileType* gif) {
    for (;;) {
        GifRecordType record{};
        Require(DGifGetRecordType(gif, &record) == GIF_OK && record != TERMINATE_RECORD_TYPE);
        if (record == IMAGE_DESC_RECORD_TYPE) return Require(DGifGetImageDesc(gif) == GIF_OK);
        int code = 0;
        GifByteType* block = nullptr;
        // An extension's blocks have to be read up to the null block that ends them before the
        // next record can be asked for.
        Require(DGifGetExtension(gif, &code, &block) == GIF_OK);
        while (block != nullptr) Require(DGifGetExtensionNext(gif, &block) == GIF_OK);
    }
}

// The rows in the order in which the file holds them. A user's own converter may interlace.
std::vector<int> RowOrder(int height, bool interlaced) {
    using Passes = std::vector<std::pair<int, int>>;
    std::vector<int> rows;
    // Ten interlaced rows come as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    for (const auto& [first, step] : interlaced ? Passes{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : Passes{{0, 1}}) {
        for (int y = first; y < height; y += step) rows.push_back(y);
    }
    return rows;
}

}  // namespace

std::string EncodeGif(const IndexedPicture& picture) {
    std::array<GifColorType, 256> colours{};
    std::ranges::transform(picture.palette, colours.begin(), [](Rgb c) {
        return GifColorType{c.red, c.green, c.blue};
    });
    const ColorMapObject map{static_cast<int>(colours.size()), 8, false, colours.data()};
    Raster<Colour> raster = picture.raster;  // giflib wants to write to what it reads
    auto* pixels = reinterpret_cast<GifPixelType*>(raster.pixels.data());

    std::string bytes;
    GifFileType* gif = EGifOpen(&bytes, AppendBytes, nullptr);
    Require(gif != nullptr, Error::OutOfMemory);
    const bool written = EGifPutScreenDesc(gif, raster.width, raster.height, 8, 0, &map) == GIF_OK &&
                         EGifPutImageDesc(gif, 0, 0, raster.width, raster.height, false, nullptr) == GIF_OK &&
                         EGifPutLine(gif, pixels, raster.width * raster.height) == GIF_OK;
    // Closing stands first in the condition, so that the handle is released even when writing
    // failed. It also writes the file's trailer, so its own result counts too.
    Require(EGifCloseFile(gif, nullptr) == GIF_OK && written, Error::OutOfMemory);
    return bytes;
}

IndexedPicture DecodeGif(std::string_view bytes) {
    const auto close = [](GifFileType* file) { DGifCloseFile(file, nullptr); };
    const std::unique_ptr<GifFileType, decltype(close)> gif(DGifOpen(&bytes, TakeBytes, nullptr), close);
    Require(gif != nullptr);
    SkipToImage(gif.get());

    const GifImageDesc& image = gif->Image;
    // An image's own colour map goes before the one for the whole file; either may be absent.
    const ColorMapObject* map = image.ColorMap != nullptr ? image.ColorMap : gif->SColorMap;
    const auto [smaller, larger] = std::minmax(image.Width, image.Height);
    Require(map != nullptr && smaller >= 1 && larger <= kLargestPictureSize);
    IndexedPicture picture{{image.Width, image.Height}, {}};
    std::transform(map->Colors, map->Colors + map->ColorCount, picture.palette.begin(), [](GifColorType c) {
        return Rgb{c.Red, c.Green, c.Blue};
    });
    for (const int y : RowOrder(image.Height, image.Interlace)) {
        Require(DGifGetLine(gif.get(), reinterpret_cast<GifPixelType*>(&picture.raster.At(0, y)), image.Width) ==
                GIF_OK);
    }
    return picture;
}

}  // namespace lumra::outside
