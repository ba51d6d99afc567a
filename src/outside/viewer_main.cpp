// lumravue: shows the frames that runanim.bat lists, round and round, until a key or a click.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "outside/gif.h"
#include "platform/ascii.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/launch.h"
#include "platform/screen.h"

namespace lumra::outside {
namespace {

constexpr Duration kFrameTime = std::chrono::milliseconds(80);

// Keeps the lines of exactly two words whose second ends in .bat in either case: "call Frame1.BAT"
// gives Frame1.gif. A frame without a picture still gets in, since IsOlder is false when either
// file is missing; Play drops it later.
std::vector<std::string> ListedPictures() {
    constexpr std::string_view kBatchExtension = ".bat";
    std::vector<std::string> names;
    if (!FindFile("runanim.bat")) return names;
    const std::string batch = ReadFile("runanim.bat");
    for (const std::string_view line : SplitLines(batch)) {
        const std::vector<std::string> words = SplitAtBlanks(line);
        if (words.size() != 2 || !LowerCase(words[1]).ends_with(kBatchExtension)) continue;
        // The stem must prove plain before IsOlder sees it, because IsOlder looks names up through
        // FindFile, which throws for any other.
        const std::string stem = words[1].substr(0, words[1].size() - kBatchExtension.size());
        // A picture from before its scene text shows an earlier compile.
        if (IsPlainName(stem) && !IsOlder(stem + ".gif", stem + ".v")) names.push_back(stem + ".gif");
    }
    return names;
}

// Nothing for a frame that was not traced, or whose file is damaged.
std::optional<IndexedPicture> LoadPicture(const std::string& name) {
    IndexedPicture picture;
    if (ErrorOf([&] { picture = DecodeGif(ReadFile(name, kLargestPictureFile)); })) return std::nullopt;
    return picture;
}

// In the middle of the screen: a large picture shrunk to fit, a small one enlarged by a whole factor.
void ShowPicture(Screen& screen, const IndexedPicture& picture) {
    const Raster<Colour>& raster = picture.raster;
    const double fit = std::min(1.0 * kScreenWidth / raster.width, 1.0 * kScreenHeight / raster.height);
    // A fit of 2.7 becomes a zoom of 2, while 0.6 is kept as it is.
    const double zoom = fit < 1 ? fit : static_cast<int>(fit);
    // A very narrow or flat picture could shrink to no pixels at all; the lower bound of 1 keeps
    // the divisors below from being zero.
    const int width = std::max(1, static_cast<int>(raster.width * zoom));
    const int height = std::max(1, static_cast<int>(raster.height * zoom));
    const Box place{(kScreenWidth - width) / 2, (kScreenHeight - height) / 2, width - 1, height - 1};
    // The margin takes the first palette entry with the smallest sum of red, green and blue.
    const auto* darkest = std::ranges::min_element(picture.palette, {}, [](Rgb c) { return c.red + c.green + c.blue; });

    if (screen.mode() != Mode::Photo) screen.SetMode(Mode::Photo);
    std::array<Colour, kScreenWidth> row{};
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            row[x] = place.Holds({x, y})
                         ? raster.At((x - place.x) * raster.width / width, (y - place.y) * raster.height / height)
                         : static_cast<Colour>(darkest - picture.palette.begin());
        }
        screen.SetPixelRow({0, y}, row);
    }
    screen.SetPalette(picture.palette);
}

// Returns false when there was nothing to show.
bool Play(Screen& screen, Input& input, std::vector<std::string> names) {
    // The remainder is taken after a step and after an erase, which leaves the index at the
    // following name: with three names, 2 becomes 3 and then 0. The bound of 1 avoids a remainder
    // by zero once the last name is gone.
    for (std::size_t next = 0; !names.empty(); next %= std::max<std::size_t>(names.size(), 1)) {
        const std::optional<IndexedPicture> picture = LoadPicture(names[next]);
        if (!picture) {
            names.erase(names.begin() + static_cast<std::ptrdiff_t>(next));
            continue;
        }
        ShowPicture(screen, *picture);
        // A lone picture has no successor, so it waits without a time limit. An empty event means
        // that the frame's time is up.
        if (!input.Wait(names.size() > 1 ? kFrameTime : kForever).IsEmpty()) return true;
        ++next;
    }
    return false;
}

int RunViewer(Console& console) {
    Screen screen(console.video);
    Input input(console);
    input.Present();
    const Mode callersMode = screen.mode();
    const bool shown = Play(screen, input, ListedPictures());
    // The mode goes back before the message is written, so that the text appears in the caller's
    // mode.
    if (screen.mode() != callersMode) screen.SetMode(callersMode);
    if (shown) return EXIT_SUCCESS;
    screen.Write(
        "No traced picture to show: the trace failed, was stopped or has not been run.\n"
        "If it failed, the ray tracer's reason stands on the terminal.\nPress any key.\n");
    while (input.Wait().IsEmpty()) {
    }
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace lumra::outside

int main() {
    return lumra::RunOnConsole(lumra::outside::RunViewer);
}
