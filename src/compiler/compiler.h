// The scene compiler's state and its screens.
#pragma once

#include <string>

#include "compiler/defaults.h"
#include "kit/error_box.h"
#include "scene/work.h"

namespace lumra::compiler {

enum class Next {
    LoadScene,
    CompilerMenu,  // with the full redraw
    MenuRows,
    End,
};

struct Compiler {
    Ui& ui;
    Work work = {};
    Defaults defaults = {};
    std::string libraryName = {};
    bool loaded = false;  // the scene file was read to its end
    bool useLibrary = false;
    bool autoTrace = false;
    bool autoView = false;
};

// menu.cpp
Next CompilerMenu(Compiler& compiler);
Next AskLibraryName(Compiler& compiler);
Next ShowWarning(Ui& ui, const Message& warning);
void DrawViewFrames(Screen& screen);

// compile.cpp
Next CompileSingle(Compiler& compiler);
Next CompileAnim(Compiler& compiler);

}  // namespace lumra::compiler
