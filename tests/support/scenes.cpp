/*
 * Builds scenes in memory and edits text files line by line. Single objects start from a kind and
 * a position, get their other fields from a list of pairs, and are then put into both tables of a
 * scene. Motion comes from changing the end table afterwards. The line helpers read a whole file,
 * change the list and write it back, so a test can damage one spot of a valid file.
 */
#include "support/scenes.h"

#include "platform/ascii.h"

namespace lumra::testing {
namespace {

void WriteLines(const std::string& fileName, const std::vector<std::string>& lines) {
    TextWriter file;
    for (const std::string& line : lines) file.Line(line);
    file.Save(fileName);
}

// Lays the shapes out on a grid of eight columns, 14 apart. They reach at most 6 from their
// middle, so neighbours stay 2 apart. Number 10 is in column 2 of row 1, at x = 28 - 49 = -21 and
// z = 14 - 35 = -21, and 10 % 6 = 4 makes it a sphere.
SceneObject ShapeNumber(int number) {
    using enum Field;
    const int row = number / 8;
    const auto x = static_cast<float>(number % 8 * 14 - 49);
    const auto z = static_cast<float>(row * 14 - 35);
    switch (number % 6) {
        case 0: return Object(ObjectKind::Cone, {x, 0, z}, {{apexX, x}, {apexY, 14}, {apexZ, z}, {baseRadius, 6}});
        case 1: return Object(ObjectKind::Ring, {x, 6, z}, {{normalB, 1}, {minRadius, 2}, {maxRadius, 6}});
        case 2: {
            SceneObject polygon = Object(ObjectKind::Polygon, {x - 5, 10, z});
            polygon.SetTriple(corner2X, {x + 5, 10, z});
            polygon.SetTriple(corner3X, {x + 5, 0, z});
            polygon.SetTriple(corner4X, {x - 5, 0, z});
            return polygon;
        }
        default: return Sphere({x, 6, z}, 6);
    }
}

}  // namespace

SceneObject With(SceneObject object, const Values& values) {
    // With a field listed twice, the later value wins.
    for (const auto& [field, value] : values) object[field] = value;
    return object;
}

SceneObject Object(ObjectKind kind, const Triple& position, const Values& values) {
    SceneObject object{kind};
    object.SetTriple(Field::posX, position);
    // The values come after the position and can therefore replace parts of it.
    return With(object, values);
}

SceneObject Sphere(const Triple& centre, float radius) {
    return Object(ObjectKind::Sphere, centre, {{Field::radius, radius}, {Field::colorR, 1}});
}

SceneObject Light() {
    return Object(ObjectKind::Light, {-20, 60, -80}, {{Field::colorR, 1}, {Field::colorG, 1}, {Field::colorB, 1}});
}

SceneObject ViewPoint() {
    return Object(ObjectKind::ViewPoint, {0, 0, -100});
}

Scene SceneWith(const std::vector<SceneObject>& objects) {
    Scene scene;
    int item = 0;
    for (const SceneObject& object : objects) {
        // Counting up first leaves slot 0 unused, so the first object is item 1.
        scene.startTable[++item] = object;
        scene.labels[item] = "Item " + std::to_string(item);
    }
    // Both tables start out equal, so nothing moves until a caller changes one of them.
    scene.endTable = scene.startTable;
    return scene;
}

Scene BallScene() {
    return SceneWith({ViewPoint(), Light(), Sphere()});
}

Scene FullScene() {
    std::vector<SceneObject> objects{With(ViewPoint(), {{Field::posY, 70}}), Light(),
                                     Object(ObjectKind::Floor, {}, {{Field::extent, 90}, {Field::gridSize, 15}})};
    while (objects.size() < kObjectCount) objects.push_back(ShapeNumber(static_cast<int>(objects.size()) - 3));
    for (SceneObject& object : objects) {
        if (!kSurfacedKinds.Has(object.kind)) continue;
        object.SetTriple(Field::colorR, {0.85F, 0.43F, 0.19F});
        object.SetTriple(Field::specularR, {0.7F, 0.7F, 0.7F});
        object[Field::shine] = 50;
    }
    Scene scene = SceneWith(objects);
    // The surfaces were set before the scene was made and so are the same in both tables; only the
    // place differs at the end.
    for (SceneObject& object : scene.endTable) object = Moved(object, {7, 11, 13});
    return scene;
}

std::vector<Cell> CellsOf(int count, const ObjectTable& objects) {
    std::vector<Cell> cells;
    for (int number = 1; number <= count; ++number) {
        cells.push_back(MakeCell("Title " + std::to_string(number), "CELL" + std::to_string(number), objects));
    }
    return cells;
}

Work WorkOn(const Scene& scene, bool mouse) {
    return {scene, {}, {.sceneName = "ball", .mouse = mouse}};
}

std::vector<std::string> LinesOf(const std::string& fileName) {
    const std::string bytes = ReadFile(fileName);
    const std::vector<std::string_view> lines = SplitLines(bytes);
    // Copies the views into strings, as the bytes they point to go away on return.
    return {lines.begin(), lines.end()};
}

// A count beyond the file's length adds empty lines instead.
void KeepLines(const std::string& fileName, std::size_t count) {
    std::vector<std::string> lines = LinesOf(fileName);
    lines.resize(count);
    WriteLines(fileName, lines);
}

void ReplaceLine(const std::string& fileName, std::size_t number, const std::string& line) {
    std::vector<std::string> lines = LinesOf(fileName);
    // Lines count from 1. A number outside the file, 0 included, throws before anything is
    // written.
    lines.at(number - 1) = line;
    WriteLines(fileName, lines);
}

}  // namespace lumra::testing
