/*
 * Exchanges requests and answers between a calling program and a selector through one text file,
 * kHandOverFile. Each reader has to list the same items in the same order as its writer, because
 * the file carries bare values without names. A colour travels as text and a material as a run of
 * numbers in the order of kMaterialFields.
 */
#include "scene/selector_files.h"

#include <algorithm>

#include "kit/numbers.h"
#include "platform/ascii.h"
#include "scene/blocks.h"
#include "scene/hand_over.h"

namespace lumra {
namespace {

// In the order of the answer's lines.
constexpr auto kMaterialFields = [] {
    // The range from specularR to noiseTerms must hold exactly 20 fields, as four more follow it.
    // A longer range would not compile, but a shorter one would leave zero entries at the end
    // unnoticed.
    std::array<Field, 24> fields{};
    auto* next = fields.begin();
    for (Field field = Field::specularR; field <= Field::noiseTerms; field = field + 1) *next++ = field;
    for (const Field field : {Field::wood, Field::checker, Field::checkerSize, Field::marble}) *next++ = field;
    return fields;
}();

}  // namespace

void WriteColourRequest(const SelectorRequest& request) {
    const auto [red, green, blue] = request.colour;
    SaveItems(kHandOverFile, red, green, blue, request.speedFactor, request.mouse);
}

SelectorRequest ReadColourRequest() {
    SelectorRequest request;
    auto& [red, green, blue] = request.colour;
    TextReader::Open(kHandOverFile).Items(red, green, blue, request.speedFactor, request.mouse);
    return request;
}

void WriteMaterialRequest(const SelectorRequest& request) {
    SaveItems(kHandOverFile, request.speedFactor, request.mouse);
}

// The colour stays zero, since a material request carries none. Read this way, a colour request
// would give its red as the speed factor.
SelectorRequest ReadMaterialRequest() {
    SelectorRequest request;
    TextReader::Open(kHandOverFile).Items(request.speedFactor, request.mouse);
    return request;
}

ColourTexts UnchangedColour(const Triple& requested) {
    return {NumberText(requested[0]), NumberText(requested[1]), NumberText(requested[2])};
}

void WriteColourAnswer(const ColourTexts& texts) {
    SaveItems(kHandOverFile, texts[0], texts[1], texts[2]);
}

// The argument must be the colour that went into the request, because its texts are what marks an
// answer as no choice.
std::optional<Triple> ReadColourAnswer(const Triple& requested) {
    ColourTexts texts;
    TextReader::Open(kHandOverFile).Items(texts[0], texts[1], texts[2]);
    // Blanks aside, a request that no selector has answered reads the same.
    if (std::ranges::equal(texts, UnchangedColour(requested), {}, SplitAtBlanks, SplitAtBlanks)) return std::nullopt;
    // The cut counts characters, so a leading sign or blank costs a digit. Shorter text is taken
    // whole.
    const auto cut = [](const std::string& text) { return NumberValue(text.substr(0, 4)); };
    return Triple{cut(texts[0]), cut(texts[1]), cut(texts[2])};
}

void WriteMaterialAnswer(const SceneObject& material) {
    TextWriter file;
    for (const Field field : kMaterialFields) file.Number(material[field]);
    file.Save(kHandOverFile);
}

SceneObject ReadMaterialAnswer() {
    TextReader file = TextReader::Open(kHandOverFile);
    SceneObject material;
    for (const Field field : kMaterialFields) material[field] = file.Number();
    return material;
}

// The object keeps its kind and the fields outside the list, which a plain assignment would
// overwrite.
void ApplyMaterial(const SceneObject& material, SceneObject& object) {
    for (const Field field : kMaterialFields) object[field] = material[field];
}

}  // namespace lumra
