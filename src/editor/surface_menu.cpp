// The surface menu: the current object's texture and its wave and noise bumps.
#include <algorithm>

#include "editor/editor.h"
#include "kit/answer_box.h"
#include "kit/numbers.h"
#include "scene/value_menu.h"

namespace lumra::editor {
namespace {

constexpr ValueForm kPercent = ValueForm::Percent;

constexpr ValueRow kBumpRows[] = {
    {9, '1', "1 Bump X  :", Field::waveCenterX, "Bump X Pos (0-100)", 3},
    {10, '2', "2 Bump Y  :", Field::waveCenterY, "Bump Y Pos (0-100)", 3},
    {11, '3', "3 Bump Z  :", Field::waveCenterZ, "Bump Z Pos (0-100)", 3},
    {12, '4', "4 Wave Len:", Field::waveLength, "Set Wavelength (0-100)", 3, 10, kPercent, "50"},
    {13, '5', "5 Amplitud:", Field::waveAmplitude, "Set Amplitude (0-100)", 3, 100, kPercent, "50"},
    {14, '6', "6 Damping :", Field::waveDamping, "Set Damping (0-100)", 3, 100, kPercent, "100"},
    {15, '7', "7 Phase   :", Field::wavePhase, "Set Phase (0-100)", 3, 100, kPercent},
    {17, '8', "8 Scale   :", Field::noiseScale, "Set Scale (0-100)", 3, 10, kPercent, "100"},
    {18, '9', "9 Offset  :", Field::noiseOffset, "Set Offset (0-100)", 3, 10, kPercent, "0"},
    {19, 'A', "A Amplitud:", Field::noiseAmplitude, "Set Amplitude (0-100)", 3, 100, kPercent, "50"},
    {20, 'B', "B Terms   :", Field::noiseTerms, "Set Terms (0-100)", 3, 10, kPercent, "50"},
};
constexpr int kWaveRowCount = 7;
constexpr std::array kTextures{Field::marble, Field::wood, Field::checker};

Menu SurfaceRows(const SceneObject& object, const std::string& modeTitle) {
    const auto yesOrNo = [&](Field texture) { return std::string(object.HasTexture(texture) ? "Yes" : "No "); };
    const std::string checker = object.HasTexture(Field::checker) ? NumberItem(object[Field::checkerSize]) : "No   ";
    Menu menu{{4, kNoKey, "Set Surface Data"},
              {5, 'L', "L Marble  :" + yesOrNo(Field::marble)},
              {6, 'M', "M Wood On :" + yesOrNo(Field::wood)},
              {7, 'N', "N Checker :" + checker},
              {8, kNoKey, "    Bump Wave"},
              {16, kNoKey, "    Bump Noise"},
              {25, 'Z', "Z " + modeTitle + " Menu"}};
    const bool plain = std::ranges::none_of(kTextures, [&](Field texture) { return object.HasTexture(texture); });
    AddValueRows(menu, ValueRows(kBumpRows).first(kWaveRowCount), object, WhiteIf(plain));
    AddValueRows(menu, ValueRows(kBumpRows).subspan(kWaveRowCount), object);
    return menu;
}

void ToggleTexture(Ui& ui, SceneObject& object, Field texture) {
    object[texture] = static_cast<float>(~Rounded(object[texture]));
    ui.Pause(CalibratedRounds(texture == Field::checker ? 3000 : 2000));
    if (!object.HasTexture(texture)) return;
    for (const Field other : kTextures) {
        if (other != texture) object[other] = 0;
    }
    if (texture == Field::checker) object[Field::checkerSize] = AskNumber(ui, {"Checker Size ?", 3, "10"});
}

}  // namespace

Next SurfaceMenu(Editor& editor) {
    SceneObject& object = editor.work.CurrentObject();
    const Menu menu = SurfaceRows(object, editor.modeTitle);
    DrawEditorMenu(editor, "surface", menu);

    const auto [key, row] = WaitValueRow(editor.ui, menu, kBumpRows, object.kind, "LMNZ");
    if (key == 'Z') return Next::ObjectEditMenu;
    if (row == nullptr) {
        ToggleTexture(editor.ui, object, kTextures[key - 'L']);
    } else {
        object[row->field] = AskValue(editor.ui, *row);
        ShowCurrentObject(editor);
    }
    return Next::SurfaceMenu;
}

}  // namespace lumra::editor
