// lumramat: lets the user choose a material for the program that called it.
#include "kit/answer_box.h"
#include "kit/numbers.h"
#include "kit/program.h"
#include "scene/selector_files.h"
#include "selectors/materials.h"
#include "selectors/select_from_list.h"

namespace lumra {
namespace {

SelectionList MaterialList(const std::vector<Material>& materials) {
    SelectionList list{.boxWidth = 250,
                       .title = "Select Material For Object",
                       .keyHelp = "Space:-Down L:-Up Ret:-Sel",
                       .keyHelpColumn = 6,
                       .nameWidth = 28,
                       .countText = " materials remaining. ",
                       .indexFile = "material.def",
                       .names = {}};
    // The names keep the order of the materials, so a list index also finds the values.
    for (const Material& material : materials) list.names.push_back(material.name);
    return list;
}

void ChooseMaterial(Ui& ui) {
    // The request has to be read before the answer is written, because both use the hand-over
    // file.
    ui.mouse = ReadMaterialRequest().mouse;
    const std::vector<Material> materials = AllMaterials();
    const SelectionList list = MaterialList(materials);
    const int index = SelectFromList(ui, list, ReadListIndex(list)).index;
    // Saved before the checker question, so the place in the list is kept even if a later step
    // fails.
    WriteListIndex(list, index);
    // List indices count from 1. The copy takes the checker size and leaves the list of materials
    // as it was.
    SceneObject chosen = materials[index - 1].values;
    // Only a checker needs a size, which AllMaterials leaves open. The box offers 5 and takes up
    // to three characters.
    if (chosen.HasTexture(Field::checker)) {
        chosen[Field::checkerSize] =
            NumberValue(KeyboardAnswerBox(ui, KeyboardBoxForm::MaterialSelector, {"Checker Size ?", 3, "5"}));
    }
    WriteMaterialAnswer(chosen);
}

}  // namespace
}  // namespace lumra

int main() {
    using namespace lumra;
    return RunProgram([](Ui& ui) { return RunOnce(ui, Program::MaterialSelector, [&] { ChooseMaterial(ui); }); });
}
