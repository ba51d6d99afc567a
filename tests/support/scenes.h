// Small scenes and files to test with.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "scene/cell_library.h"
#include "scene/work.h"

namespace lumra::testing {

using Values = std::vector<std::pair<Field, float>>;

SceneObject With(SceneObject object, const Values& values);
SceneObject Object(ObjectKind kind, const Triple& position = {}, const Values& values = {});
SceneObject Sphere(const Triple& centre = {}, float radius = 10);
SceneObject Light();
SceneObject ViewPoint();

// The objects fill the first slots, at the start and at the end; slot n is labelled "Item n".
Scene SceneWith(const std::vector<SceneObject>& objects);

// A view point, a light and a red sphere, in that order: the least that makes a picture.
Scene BallScene();

// A view point, a light and 48 shiny shapes of all kinds, all on the move.
Scene FullScene();

// Cells named CELL1, CELL2 and so on, each holding the objects.
std::vector<Cell> CellsOf(int count, const ObjectTable& objects);

// The scene under the name "ball", as the editor would hand it over.
Work WorkOn(const Scene& scene, bool mouse = true);

std::vector<std::string> LinesOf(const std::string& fileName);
void KeepLines(const std::string& fileName, std::size_t count);
void ReplaceLine(const std::string& fileName, std::size_t number, const std::string& line);

}  // namespace lumra::testing
