/*
 * Writes and reads the files that pass work between programs. Each format stands once, as a layout
 * that either a TextWriter or a TextReader runs through, so the order of the items in a layout is
 * the file format itself. ReadHandBack and ReadCliSettings lay what they read over the work they
 * are given, while the other readers start from defaults, which remain wherever the format carries
 * nothing.
 */
#include "scene/hand_over.h"

#include "scene/blocks.h"

namespace lumra {
namespace {

constexpr const char* kEditorSettingsFile = "lumrascn.cfg";
constexpr const char* kHandBackMarker = "PRO";

void SceneBlocks(auto& file, auto& work, HandOverTarget target) {
    ObjectTableBlock(file, work.scene.startTable);
    PlacedCellStrings(file, work.scene.placedCells);
    CellEndTable(file, work.scene.placedCells);
    EachItem(file, work.scene.labels);
    // Reader and writer must name the same target: these extra blocks carry no mark of their own,
    // and the items after them would be read from the wrong place.
    if (target == HandOverTarget::AnimationEditor) {
        ObjectTableBlock(file, work.scene.endTable);
        // In a hand-over the view layout already stands among the display settings, and the reader
        // keeps this later one. In a hand-back it stands only here.
        file.Items(work.display.viewLayout);
    }
}

void HandOverLayout(auto& file, auto& work, HandOverTarget target) {
    auto& display = work.display;
    file.Items(display.shortTitles, display.viewLayout, display.autoScale, display.scaleStep, display.windowTitles);
    file.Items(work.state.sceneName);
    SceneBlocks(file, work, target);
    file.Items(work.state.mouse, work.state.speedFactor);
}

void HandBackLayout(auto& file, auto& work, HandOverTarget target) {
    SceneBlocks(file, work, target);
    // For the other targets the work given to ReadHandBack keeps its scene name.
    if (target == HandOverTarget::LibraryManager) file.Items(work.state.sceneName);
}

void CliSettingsLayout(auto& file, auto& display, auto& state) {
    file.Items(state.reservedSwitch, display.windowTitles, display.shortTitles, state.arrows, state.currentItem,
               state.viewScale, state.sceneName, state.lastError, state.safety, display.autoScale, state.textSize,
               display.scaleStep, state.mouse);
}

void CompilerLayout(auto& file, auto& work) {
    file.Items(work.state.sceneName, work.state.mouse, work.state.speedFactor, work.scene.linkName);
}

void EditorSettingsLayout(auto& file, auto& display) {
    file.Items(display.shortTitles, display.autoScale, display.scaleStep, display.windowTitles, display.viewLayout);
}

}  // namespace

void WriteHandOver(HandOverTarget target, const Work& work) {
    TextWriter file;
    HandOverLayout(file, work, target);
    file.Save(kHandOverFile);
}

Work ReadHandOver(HandOverTarget target) {
    TextReader file = TextReader::Open(kHandOverFile);
    Work work;
    HandOverLayout(file, work, target);
    return work;
}

void WriteHandBack(HandOverTarget target, const Work& work) {
    TextWriter file;
    file.Text(kHandBackMarker);
    HandBackLayout(file, work, target);
    file.Save(kHandOverFile);
}

// The work is a copy, so a read that throws halfway leaves the caller's own work untouched.
std::optional<Work> ReadHandBack(HandOverTarget target, Work work) {
    TextReader file = TextReader::Open(kHandOverFile);
    // Hand-over and hand-back share one file name. If the other program wrote nothing, the file
    // still begins with the hand-over's first item instead of the marker.
    if (file.Text() != kHandBackMarker) return std::nullopt;
    HandBackLayout(file, work, target);
    return work;
}

void WriteCliSettings(const Work& work) {
    TextWriter file;
    CliSettingsLayout(file, work.display, work.state);
    file.Save(kSettingsHandOverFile);
}

Work ReadCliSettings(Work work) {
    TextReader file = TextReader::Open(kSettingsHandOverFile);
    CliSettingsLayout(file, work.display, work.state);
    return work;
}

void WriteCompilerHandOver(const Work& work) {
    TextWriter file;
    CompilerLayout(file, work);
    file.Save(kHandOverFile);
}

Work ReadCompilerHandOver() {
    TextReader file = TextReader::Open(kHandOverFile);
    Work work;
    CompilerLayout(file, work);
    return work;
}

void WriteEditorSettings(const DisplaySettings& display) {
    TextWriter file;
    EditorSettingsLayout(file, display);
    file.Save(kEditorSettingsFile);
}

DisplaySettings ReadEditorSettings() {
    TextReader file = TextReader::Open(kEditorSettingsFile);
    DisplaySettings display;
    EditorSettingsLayout(file, display);
    return display;
}

}  // namespace lumra
