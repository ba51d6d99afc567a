// img2gif [switches] stem: turns stem.ppm into stem.gif. The switches are meant for other converters and ignored.
#include <cstdlib>

#include "outside/gif.h"
#include "outside/quantise.h"
#include "platform/files.h"
#include "platform/machine.h"

int main(int argc, char** argv) {
    using namespace lumra;
    using namespace lumra::outside;
    if (argc < 2) return ComplainOnTerminal("usage: img2gif [switches] stem");

    const std::string stem = argv[argc - 1];
    std::string file = stem + ".ppm";
    DiscardFile(stem + ".gif");  // if this run fails, an earlier one's picture must not be shown in its place
    try {
        const Picture picture = DecodePpm(ReadFile(file, kLargestPictureFile));
        file = stem + ".gif";
        ReplaceFile(file, EncodeGif(Quantise(picture)));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        return ComplainOnTerminal("img2gif: " + file + ": " + failure.what());
    }
}
