/*
 * Reads and writes scene files in two layouts, the newer being the older with cell ends, labels
 * and link name added behind it. ReadScene therefore reads the older part first and knows an older
 * file by its ending there; WriteScene writes the newer layout.
 */
#include "scene/scene_file.h"

#include "platform/error.h"
#include "scene/blocks.h"

namespace lumra {
namespace {

constexpr float kMostFrames = 99;

void OlderLayout(auto& file, auto& scene) {
    ObjectTableBlock(file, scene.startTable);
    PlacedCellStrings(file, scene.placedCells);
    ObjectTableBlock(file, scene.endTable);
    file.Items(scene.frameCount);
}

void LabelsAndLink(auto& file, auto& scene) {
    EachItem(file, scene.labels);
    file.Items(scene.linkName);
}

}  // namespace

SceneFile ReadScene(const std::string& sceneName, SceneExtent extent) {
    TextReader file = TextReader::Open(sceneName + kSceneExtension);
    SceneFile read;
    OlderLayout(file, read.scene);
    // A count of 99 passes; a larger one is reported like a file that ends too early.
    if (read.scene.frameCount > kMostFrames) throw Failure(Error::InputPastEnd);
    read.olderLayout = file.AtEnd();
    // Cell ends, labels and link name keep their defaults here.
    if (read.olderLayout) return read;

    CellEndTable(file, read.scene.placedCells);
    if (extent == SceneExtent::Whole) {
        LabelsAndLink(file, read.scene);
    } else {
        file.Text();  // the first label proves that the numbers before it are whole
    }
    return read;
}

void WriteScene(const std::string& sceneName, const Scene& scene) {
    TextWriter file;
    OlderLayout(file, scene);
    CellEndTable(file, scene.placedCells);
    LabelsAndLink(file, scene);
    file.Save(sceneName + kSceneExtension, Sync::Yes);
}

}  // namespace lumra
