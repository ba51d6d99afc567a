// The animation editor's menus: an object's start values beside the end values that the user sets.
#pragma once

#include "scene/value_menu.h"

namespace lumra::animation {

struct EndValueMenu {
    Menu rows;
    ValueRows endValues;
};

// "0" leads to the surface menu and "Z" back to the editor, whether or not a row says so.
EndValueMenu AnimMenu(const SceneObject& start, const SceneObject& end);

EndValueMenu AnimSurfaceMenu(const SceneObject& start, const SceneObject& end);

}  // namespace lumra::animation
