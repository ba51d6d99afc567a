/*
 * Builds the materials by combining each kind with each finish and each bump. An ingredient fills
 * four neighbouring fields and may switch on a texture. The order of the tables is the order of
 * the list, so moving or inserting an entry changes which material a saved list index means.
 */
#include "selectors/materials.h"

#include <optional>

namespace lumra {
namespace {

struct Ingredient {
    const char* name;
    std::array<float, 4> values;
    std::optional<Field> texture = {};
};

// Transparency red, green and blue, and the index of refraction.
constexpr Ingredient kKinds[] = {
    {"Glass", {.7F, .7F, .7F, 1.2F}},
    {"Metal", {}},
    {"Mirror", {}},
    {"Diamond", {.7F, .7F, .7F, 2.6F}},
    {"Woody", {}, Field::wood},
    {"Checker", {}, Field::checker},
    {"Marble", {}, Field::marble},
};

// Specular red, green and blue, and shine.
constexpr Ingredient kFinishes[] = {
    {"Dull", {}},
    {"Normal", {.3F, .3F, .3F, 100}},
    {"Shiney", {.98F, .98F, .98F, 100}},
    {"Plasticy", {.3F, .3F, .3F, 200}},
    {"Plain", {0, 0, 0, 100}},
};

// The noise bump's scale, offset, amplitude and terms.
constexpr Ingredient kBumps[] = {{"Dented", {1, 0, .5F, 5}}, {"Non-dented", {}}};

// Relies on the three fields after the first being its neighbours in Field, in the order of the
// values. Empty values are written too, as zeros.
void Add(SceneObject& material, const Ingredient& ingredient, Field first) {
    for (int i = 0; i < 4; ++i) material[first + i] = ingredient.values[i];
    if (ingredient.texture) material[*ingredient.texture] = kTextureOn;
}

}  // namespace

// The bump changes fastest and the kind slowest. Metal Shiney Non-dented stands at 1 * 10 + 2 * 2
// + 1 = 15 counted from 0, which is 16 in the selector's list.
std::vector<Material> AllMaterials() {
    std::vector<Material> materials;
    for (const Ingredient& kind : kKinds) {
        for (const Ingredient& finish : kFinishes) {
            for (const Ingredient& bump : kBumps) {
                Material material{std::string(kind.name) + ' ' + finish.name + ' ' + bump.name, {}};
                Add(material.values, kind, Field::transparentR);
                Add(material.values, finish, Field::specularR);
                Add(material.values, bump, Field::noiseScale);
                materials.push_back(material);
            }
        }
    }
    return materials;
}

}  // namespace lumra
