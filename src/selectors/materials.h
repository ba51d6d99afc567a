// The seventy materials: every kind with every finish, dented or not.
#pragma once

#include <string>
#include <vector>

#include "scene/object.h"

namespace lumra {

struct Material {
    std::string name;
    SceneObject values;  // a checker's size is still to be asked
};

std::vector<Material> AllMaterials();

}  // namespace lumra
