// Requests to the colour and material selectors and their answers, all in the hand-over file.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "scene/object.h"

namespace lumra {

struct SelectorRequest {
    Triple colour{};  // the colour selector only: what it gives back when left without a choice
    float speedFactor = 1;
    bool mouse = false;
};

void WriteColourRequest(const SelectorRequest& request);
SelectorRequest ReadColourRequest();

void WriteMaterialRequest(const SelectorRequest& request);
SelectorRequest ReadMaterialRequest();

using ColourTexts = std::array<std::string, 3>;

// The answer when the user chooses none: the requested colour as number texts, a form that no listed colour has.
ColourTexts UnchangedColour(const Triple& requested);

void WriteColourAnswer(const ColourTexts& texts);

// Nothing when no colour was chosen. Of a chosen one only four characters a text count, so 0.4392 arrives as 0.43.
std::optional<Triple> ReadColourAnswer(const Triple& requested);

// A material is the finish, bump and texture fields of an object; its other fields mean nothing.
void WriteMaterialAnswer(const SceneObject& material);
SceneObject ReadMaterialAnswer();
void ApplyMaterial(const SceneObject& material, SceneObject& object);

}  // namespace lumra
