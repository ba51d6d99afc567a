// The scene file, NAME.scn.
#pragma once

#include <string>

#include "scene/scene.h"

namespace lumra {

constexpr const char* kSceneExtension = ".scn";

struct SceneFile {
    Scene scene;
    bool olderLayout = false;  // it ended after the frame count
};

// The compiler needs neither the labels nor the link name, and does not mind if they are damaged.
enum class SceneExtent { Whole, WithoutLabels };

SceneFile ReadScene(const std::string& sceneName, SceneExtent extent = SceneExtent::Whole);
void WriteScene(const std::string& sceneName, const Scene& scene);

}  // namespace lumra
