// The command line's state and its parts.
#pragma once

#include <string>

#include "kit/message_log.h"
#include "kit/ui.h"
#include "scene/work.h"

namespace lumra::cli {

enum class Next {
    LoopStart,  // draw the message box, then prompt
    Prompt,
    ReturnToEditor,
    End,
};

struct Cli {
    Ui& ui;
    Work work = {};
    MessageLog log = {};
    std::string line = {};    // the command at work, in lower case
    bool listScreen = false;  // the last question stood over the item list

    std::string ShownFileName() const {
        return work.state.sceneName.empty() ? "File Has No Name" : work.state.sceneName;
    }
};

constexpr const char* kVersion = "LumraCLI v1.3.5";

// prompt.cpp
void DrawMessageBox(Screen& screen);
void RedrawEditorFrame(Screen& screen);
void ShowPromptRow(Screen& screen, const std::string& text);
Next Prompt(Cli& cli);

// commands.cpp
Next RunLine(Cli& cli);
Next RunHelp(Cli& cli);

// scene_commands.cpp
Next AskMultiMove(Cli& cli);
Next AskMultiCopy(Cli& cli, ObjectKind kind);
Next AskRadialCopy(Cli& cli, ObjectKind kind);
Next GlobalColour(Cli& cli, KindSet kinds);
Next GlobalMaterial(Cli& cli, KindSet kinds);

}  // namespace lumra::cli
