// lumra [-d depth] stem: a small ray tracer for the compiler's scene text. Reads stem.v and writes stem.ppm.
#include <cstdlib>

#include "kit/numbers.h"
#include "outside/render.h"
#include "outside/scene_parser.h"
#include "platform/files.h"
#include "platform/machine.h"

int main(int argc, char** argv) {
    using namespace lumra;
    using namespace lumra::outside;
    constexpr int kDeepest = 10;
    constexpr std::int64_t kLargestSceneText = 100'000'000;  // the compiler writes a few megabytes at most
    const bool depthGiven = argc == 4 && std::string_view(argv[1]) == "-d";
    if (argc != 2 && !depthGiven) return ComplainOnTerminal("usage: lumra [-d depth] stem");

    const std::string stem = argv[argc - 1];
    std::string file = stem + ".v";
    // Whatever happens next, no picture of an earlier run may pass for this one's.
    DiscardFile(stem + ".ppm");
    DiscardFile(stem + ".gif");
    try {
        const int depth = depthGiven ? Rounded(NumberValue(argv[2])) : kDeepest;
        if (depth < 1 || depth > kDeepest) return ComplainOnTerminal("lumra: the depth must be 1 to 10");
        const Picture picture = Render(ParseScene(ReadFile(file, kLargestSceneText)), depth, [&](int percent) {
            PrintOnTerminal("\rTracing " + file + ": " + std::to_string(percent) + (percent == 100 ? "%\n" : "%"));
        });
        file = stem + ".ppm";
        ReplaceFile(file, EncodePpm(picture));
        return EXIT_SUCCESS;
    } catch (const SceneError& error) {
        return ComplainOnTerminal("lumra: " + file + ":" + std::to_string(error.line) + ": " + error.what());
    } catch (const std::exception& failure) {
        return ComplainOnTerminal("lumra: " + file + ": " + failure.what());
    }
}
