/*
 * Reads and writes the compiler's defaults as a text file with a label line before most values.
 * Both directions run through DefaultsLayout, which takes either a reader or a writer, so the
 * order of the fields cannot differ between them. A new field belongs there, and files saved
 * earlier will then lack it.
 */
#include "compiler/defaults.h"

#include "kit/text_file.h"

namespace lumra::compiler {
namespace {

constexpr const char* kDefaultsFile = "lumracom.cfg";

// The defaults are const when writing and changeable when reading, which is why their type is left
// open.
void DefaultsLayout(auto& file, auto& defaults) {
    const auto labelled = [&](const char* label, auto& value) {
        file.Label(label);
        file.Items(value);
    };
    file.Label("Configuration File For LumraCOM v1.3");
    file.Label("    Do NOT Modify Format Of File");
    file.Label(" ");
    labelled("Default Width Of Screen", defaults.width);
    labelled("Default Height Of Screen", defaults.height);
    labelled("Img2Gif Convertion Switches", defaults.converterSwitches);
    labelled("Include Library", defaults.includeLibrary);
    labelled("Angle Of View", defaults.viewAngle);
    labelled("Lumra Version Number", defaults.version);
    labelled("Recursive Depth", defaults.depth);
    labelled("Auto Raytrace", defaults.autoRaytrace);
    labelled("Auto View Picture", defaults.autoView);
    file.Items(defaults.viewer);
}

}  // namespace

Defaults ReadDefaults() {
    TextReader file = TextReader::Open(kDefaultsFile);
    Defaults defaults;
    DefaultsLayout(file, defaults);
    return defaults;
}

void WriteDefaults(const Defaults& defaults) {
    TextWriter file;
    DefaultsLayout(file, defaults);
    // The closing label is only written. ReadDefaults stops after the viewer.
    file.Label("eof");
    file.Save(kDefaultsFile);
}

}  // namespace lumra::compiler
