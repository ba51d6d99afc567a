// The wireframe figure of one object in all four views.
#pragma once

#include "platform/screen.h"
#include "scene/view_layout.h"

namespace lumra {

struct FigureStyle {
    Colour colour;
    float floorLimit;   // pixels that half the side of a floor is cut down to
    bool solidSpheres;  // a sphere hides what was drawn behind it
};

Colour KindColour(ObjectKind kind);

void DrawFigure(Screen& screen, const Projection& projection, const SceneObject& object, const FigureStyle& style);

}  // namespace lumra
