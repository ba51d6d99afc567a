// The surface menu: the current object's texture and its wave and noise bumps.
#include <algorithm>

#include "editor/editor.h"
#include "kit/answer_box.h"
#include "kit/numbers.h"
#include "scene/value_menu.h"

namespace lumra::editor {
namespace {

// clang-format off
constexpr ValueRow kBumpRows[] = {
    {.row = 9, .key = '1', .label = "1 Bump X  :", .prompt = "Bump X Pos (0-100)", .field = Field::waveCenterX,
     .form = kThreeCharacters},
    {.row = 10, .key = '2', .label = "2 Bump Y  :", .prompt = "Bump Y Pos (0-100)", .field = Field::waveCenterY,
     .form = kThreeCharacters},
    {.row = 11, .key = '3', .label = "3 Bump Z  :", .prompt = "Bump Z Pos (0-100)", .field = Field::waveCenterZ,
     .form = kThreeCharacters},
    {.row = 12, .key = '4', .label = "4 Wave Len:", .prompt = "Set Wavelength (0-100)", .field = Field::waveLength,
     .form = kTenthsAsPercent, .preset = "50"},
    {.row = 13, .key = '5', .label = "5 Amplitud:", .prompt = "Set Amplitude (0-100)", .field = Field::waveAmplitude,
     .form = kHundredthsAsPercent, .preset = "50"},
    {.row = 14, .key = '6', .label = "6 Damping :", .prompt = "Set Damping (0-100)", .field = Field::waveDamping,
     .form = kHundredthsAsPercent, .preset = "100"},
    {.row = 15, .key = '7', .label = "7 Phase   :", .prompt = "Set Phase (0-100)", .field = Field::wavePhase,
     .form = kHundredthsAsPercent},
    {.row = 17, .key = '8', .label = "8 Scale   :", .prompt = "Set Scale (0-100)", .field = Field::noiseScale,
     .form = kTenthsAsPercent, .preset = "100"},
    {.row = 18, .key = '9', .label = "9 Offset  :", .prompt = "Set Offset (0-100)", .field = Field::noiseOffset,
     .form = kTenthsAsPercent, .preset = "0"},
    {.row = 19, .key = 'A', .label = "A Amplitud:", .prompt = "Set Amplitude (0-100)", .field = Field::noiseAmplitude,
     .form = kHundredthsAsPercent, .preset = "50"},
    {.row = 20, .key = 'B', .label = "B Terms   :", .prompt = "Set Terms (0-100)", .field = Field::noiseTerms,
     .form = kTenthsAsPercent, .preset = "50"},
};
// clang-format on
constexpr int kWaveRowCount = 7;
// The order must follow the keys L, M and N, because SurfaceMenu indexes this array with key -
// 'L': N gives 2, the checker.
constexpr std::array kTextures{Field::marble, Field::wood, Field::checker};

// Builds the menu from the object's present values, so it has to be built again after a change.
Menu SurfaceRows(const SceneObject& object, const std::string& modeTitle) {
    // "No " is padded to the width of "Yes", so the line keeps its length.
    const auto yesOrNo = [&](Field texture) { return std::string(object.HasTexture(texture) ? "Yes" : "No "); };
    // A checker shows its size in place of Yes.
    const std::string checker = object.HasTexture(Field::checker) ? NumberItem(object[Field::checkerSize]) : "No   ";
    Menu menu{{4, kNoKey, "Set Surface Data"},
              {5, 'L', "L Marble  :" + yesOrNo(Field::marble)},
              {6, 'M', "M Wood On :" + yesOrNo(Field::wood)},
              {7, 'N', "N Checker :" + checker},
              {8, kNoKey, "    Bump Wave"},
              {16, kNoKey, "    Bump Noise"},
              {25, 'Z', "Z " + modeTitle + " Menu"}};
    // The first seven bump rows, the wave ones, take their colour from whether the object is free
    // of textures. The remaining four, for noise, don't depend on it.
    const bool plain = std::ranges::none_of(kTextures, [&](Field texture) { return object.HasTexture(texture); });
    AddValueRows(menu, ValueRows(kBumpRows).first(kWaveRowCount), object, WhiteIf(plain));
    AddValueRows(menu, ValueRows(kBumpRows).subspan(kWaveRowCount), object);
    return menu;
}

// Switches one texture and keeps the three exclusive: switching one on clears the other two.
void ToggleTexture(Ui& ui, SceneObject& object, Field texture) {
    // The bitwise complement swaps 0 and -1, so a texture that is on is stored as -1. A stored 1
    // would become -2 rather than 0.
    object[texture] = static_cast<float>(~Rounded(object[texture]));
    ui.Pause(CalibratedRounds(texture == Field::checker ? 3000 : 2000));
    // Switching off ends here. The other textures are not touched, and checkerSize keeps its last
    // value.
    if (!object.HasTexture(texture)) return;
    for (const Field other : kTextures) {
        if (other != texture) object[other] = 0;
    }
    // The checker is already on and the others cleared when its size is asked for. The answer has
    // at most three characters and starts out as 10.
    if (texture == Field::checker) object[Field::checkerSize] = AskNumber(ui, {"Checker Size ?", 3, "10"});
}

}  // namespace

// One key press is handled per call. Except for Z it returns this same screen, so the next call
// draws the menu from the changed object.
Next SurfaceMenu(Editor& editor) {
    SceneObject& object = editor.work.CurrentObject();
    const Menu menu = SurfaceRows(object, editor.modeTitle);
    DrawEditorMenu(editor, "surface", menu);

    // The extra keys L, M, N and Z have no value row and come back with row null. Once Z is dealt
    // with, a null row leaves L, M or N, which keeps the index into kTextures between 0 and 2.
    const auto [key, row] = WaitValueRow(editor.ui, menu, kBumpRows, object.kind, "LMNZ");
    if (key == 'Z') return Next::ObjectEditMenu;
    if (row == nullptr) {
        ToggleTexture(editor.ui, object, kTextures[key - 'L']);
    } else {
        // Writes through the reference straight into the current object, then draws it again with
        // the new value.
        object[row->field] = AskValue(editor.ui, *row);
        ShowCurrentObject(editor);
    }
    return Next::SurfaceMenu;
}

}  // namespace lumra::editor
