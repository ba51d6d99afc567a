// The scene writer: from an object table to the ray tracer's scene text. It knows neither screen nor files.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "compiler/steps.h"
#include "kit/error_box.h"

namespace lumra::compiler {

// All are written as they stand. The version also chooses the dialect.
struct TextOptions {
    std::string version;
    std::string viewAngle;
    std::string width;
    std::string height;
    std::string antialias;
};

// One table in one frame: the scene's own objects with their steps, or a cell's at its offset.
struct Pass {
    const ObjectTable& objects;
    const StepTable* steps = nullptr;
    int frame = 0;
    Triple offset = {};
};

struct Progress {
    std::function<void(std::string_view)> log = [](std::string_view) {};
    std::function<void()> slotDone = [] {};
};

// Why the compile cannot go on; nothing when all is well.
using Warning = std::optional<Message>;

// Whether the scene has a light, one view point and something to look at.
Warning CheckScene(const ObjectTable& objects);

std::string Banner(const std::string& version);

// Appends the blocks of all slots. On a warning the text holds what was written up to the faulty object.
Warning WriteScene(std::string& text, const Pass& pass, const TextOptions& options, const Progress& progress = {});

}  // namespace lumra::compiler
