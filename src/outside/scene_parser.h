// Reads the scene text that the compiler writes, in either dialect.
#pragma once

#include <string_view>

#include "outside/scene_scanner.h"
#include "outside/world.h"

namespace lumra::outside {

// Throws a SceneError.
World ParseScene(std::string_view text);

}  // namespace lumra::outside
