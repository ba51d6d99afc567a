// The scene editor's state and its screens. Each screen runs until the user leaves it, and names the next.
#pragma once

#include <string>

#include "kit/menu.h"
#include "scene/views.h"

namespace lumra::editor {

enum class Next {
    LoadNamedScene,
    RedrawAndShowMainMenu,
    ShowMainMenu,
    NewShapeMenu,
    ObjectEditMenu,
    ShapePositionMenu,
    SurfaceMenu,
    End,
};

struct Editor {
    Ui& ui;
    Work work = {};
    Views views{ui.screen, work, FloorRule::ExtentAndGrid};
    bool saved = true;
    bool tableFull = false;  // as the main menu last found it; it beeps only when the table becomes full
    int lastSelectedItem = 0;
    std::string modeTitle = {};  // how the user came to the object's menus
};

// start_up.cpp
void StartUp(Editor& editor, bool nameGiven);

// main_menu.cpp
Next RedrawAndShowMainMenu(Editor& editor);
Next ShowMainMenu(Editor& editor);
void DrawEditorMenu(Editor& editor, std::string_view name, const Menu& menu);  // tests the mouse driver first

// objects.cpp
Next CreateObject(Editor& editor, ObjectKind kind, const std::string& modeTitle);
Next NewShape(Editor& editor);
Next NewShapeMenu(Editor& editor);
Next EditObject(Editor& editor);
Next CopyObject(Editor& editor);
Next DeleteObject(Editor& editor);

// object_menu.cpp, shape_menus.cpp, surface_menu.cpp
Next ObjectEditMenu(Editor& editor);
Next ShapePositionMenu(Editor& editor);
Next SurfaceMenu(Editor& editor);
void ShowCurrentObject(Editor& editor);
void SetValue(Editor& editor, Field field, float value);  // erases the old figures first

// scene_files.cpp
Next SaveSceneFile(Editor& editor);
Next LoadSceneFile(Editor& editor);
Next ReadSceneFile(Editor& editor, const std::string& name);
Next ListSceneFiles(Editor& editor);

// calls.cpp
Next RunAnimationEditor(Editor& editor);
Next RunLibraryManager(Editor& editor);
Next RunCommandLine(Editor& editor);
Next RunCompiler(Editor& editor);
Next RunHelp(Editor& editor);
void ChooseColour(Editor& editor);
void ChooseMaterial(Editor& editor);

}  // namespace lumra::editor
