// From a world to its picture, on all cores.
#pragma once

#include <functional>

#include "outside/picture.h"
#include "outside/world.h"

namespace lumra::outside {

// The progress function is told the percentage done, by one thread at a time.
Picture Render(
    const World& world, int depth, const std::function<void(int)>& progress = [](int) {});

}  // namespace lumra::outside
