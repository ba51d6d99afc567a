// The compiler's defaults and their file, lumracom.cfg. All are texts, and reach the output as they were typed.
#pragma once

#include <string>

namespace lumra::compiler {

struct Defaults {
    std::string width;
    std::string height;
    std::string converterSwitches;
    std::string includeLibrary;
    std::string viewAngle;
    std::string version;
    std::string depth;
    std::string autoRaytrace;
    std::string autoView;
    std::string viewer;
};

Defaults ReadDefaults();
void WriteDefaults(const Defaults& defaults);

}  // namespace lumra::compiler
