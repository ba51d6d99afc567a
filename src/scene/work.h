// The user's work: the scene with the settings that travel with it from program to program.
#pragma once

#include <string>

#include "scene/scene.h"

namespace lumra {

// The view layout: all four views, or one of them enlarged.
enum ViewLayout { kFourViews, kPlanView, kFrontView, kRightView, kLeftView };

struct DisplaySettings {
    bool shortTitles = false;
    bool autoScale = true;
    float scaleStep = 1;
    bool windowTitles = true;
    int viewLayout = kFourViews;

    bool operator==(const DisplaySettings&) const = default;
};

struct EditorState {
    std::string sceneName;
    int currentItem = 0;
    float viewScale = 0.1F;  // scene units a pixel
    bool arrows = true;
    bool safety = true;  // refuse to quit while the scene is unsaved
    bool mouse = false;
    float speedFactor = 1;
    float textSize = 0;
    int lastError = 0;
    float reservedSwitch = 1;

    bool operator==(const EditorState&) const = default;
};

struct Work {
    Scene scene;
    DisplaySettings display;
    EditorState state;

    SceneObject& CurrentObject() { return scene.startTable[state.currentItem]; }
    const SceneObject& CurrentObject() const { return scene.startTable[state.currentItem]; }
};

}  // namespace lumra
