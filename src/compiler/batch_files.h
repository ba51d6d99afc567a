// The batch files through which the ray tracer and the picture converter are run.
#pragma once

#include <string>

namespace lumra::compiler {

constexpr const char* kAnimationBatchFile = "runanim.bat";

// The name, without extension, of all files of one frame.
std::string FrameStem(const std::string& compileName, int frame);

std::string AnimationBatchText(const std::string& compileName, int lastFrame);

// An empty depth, or "10", is left to the ray tracer.
std::string FrameBatchText(const std::string& stem, const std::string& depth, const std::string& converterSwitches);

}  // namespace lumra::compiler
