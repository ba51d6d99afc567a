// Everything that a scene text describes. The third axis points up.
#pragma once

#include <vector>

#include "outside/shapes.h"
#include "outside/surface.h"

namespace lumra::outside {

struct Studio {
    Vector from;
    Vector at;
    Vector up{0, 0, 1};
    double aspect = 4.0 / 3;  // the picture's width to its height
    double angle = 45;        // the horizontal field of view, in degrees
    int width = 0;
    int height = 0;
    bool adaptive = false;
    Vector background;
    double haze = 0;
    Vector ambient;
};

struct Light {
    Vector position;
    Vector colour;
    double falloff = 0;
};

struct Body {
    Shape shape;
    std::size_t surface;  // its place in the world's surfaces
};

struct World {
    Studio studio;
    std::vector<Light> lights;
    std::vector<Surface> surfaces;
    std::vector<Body> bodies;
};

}  // namespace lumra::outside
