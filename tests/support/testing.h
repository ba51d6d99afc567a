// What every test file starts from.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <ostream>

#include "platform/error.h"
#include "platform/screen.h"
#include "scene/hand_over.h"
#include "scene/scene_file.h"
#include "support/scenes.h"
#include "support/suite.h"

namespace lumra::testing {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// The number in the error box on the screen; 0 when there is none.
inline int ShownError(const Suite& suite) {
    const std::string heading = "An Error Has Occurred No>";
    const std::string row = suite.From({10, 26});
    return row.starts_with(heading) ? std::stoi(row.substr(heading.size())) : 0;
}

// The prompt and the answer of the open answer box.
inline std::string Prompt(const Suite& suite) {
    const std::string row = suite.Row(8).substr(0, 30);
    return row.substr(row.find_first_not_of(' '), row.find_last_not_of(' ') + 1 - row.find_first_not_of(' '));
}
inline std::string AnswerLine(const Suite& suite) {
    const std::string row = suite.From({10, 5}).substr(0, 28);
    return row.substr(0, row.find_last_not_of(' ') + 1);
}

// A graphics screen that belongs to no console.
struct Canvas {
    Canvas() { screen.SetMode(Mode::Graphics); }

    Colour PixelAt(Point point) const { return video->image.pixels[point.y][point.x]; }

    int Count(Colour colour) const {
        int count = 0;
        for (const auto& row : video->image.pixels) count += static_cast<int>(std::ranges::count(row, colour));
        return count;
    }

    std::unique_ptr<Video> video = std::make_unique<Video>();
    Screen screen{*video};
};

}  // namespace lumra::testing
