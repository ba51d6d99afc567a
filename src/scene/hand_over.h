// The files through which the editor lends its work to the other programs and gets it back.
// Each format carries a part of the work. A reader takes the work as it was and returns it with that part
// replaced, so a file that ends early changes nothing.
#pragma once

#include <optional>

#include "scene/work.h"

namespace lumra {

constexpr const char* kHandOverFile = "lum.tmp";
constexpr const char* kSettingsHandOverFile = "lum2.tmp";
constexpr const char* kStepFile = "move.tmp";

enum class HandOverTarget { LibraryManager, CommandLine, AnimationEditor };

void WriteHandOver(HandOverTarget target, const Work& work);
Work ReadHandOver(HandOverTarget target);

// Nothing when the program never ran, or ended before it handed back.
void WriteHandBack(HandOverTarget target, const Work& work);
std::optional<Work> ReadHandBack(HandOverTarget target, Work work);

// The settings hand-over, the same on its way to the command line and back.
void WriteCliSettings(const Work& work);
Work ReadCliSettings(Work work);

// The scene's name, the mouse switch, the speed factor and the link name.
void WriteCompilerHandOver(const Work& work);
Work ReadCompilerHandOver();

// lumrascn.cfg, which keeps the display settings from one start to the next.
void WriteEditorSettings(const DisplaySettings& display);
DisplaySettings ReadEditorSettings();

}  // namespace lumra
