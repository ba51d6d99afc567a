/*
 * Composes the names and texts of the batch files as strings and leaves saving them to the caller,
 * with FrameStem keeping the names in both kinds of file alike.
 */
#include "compiler/batch_files.h"

#include "kit/text_file.h"

namespace lumra::compiler {

std::string FrameStem(const std::string& compileName, int frame) {
    return compileName + std::to_string(frame);
}

std::string AnimationBatchText(const std::string& compileName, int lastFrame) {
    TextWriter file;
    // Without "call", a batch file that starts another does not get control back, and only frame 0
    // would run.
    for (int frame = 0; frame <= lastFrame; ++frame) file.Line("call " + FrameStem(compileName, frame) + ".bat");
    return file.bytes();
}

std::string FrameBatchText(const std::string& stem, const std::string& depth, const std::string& converterSwitches) {
    TextWriter file;
    file.Line("lumra " + (depth.empty() || depth == "10" ? "" : "-d " + depth + " ") + stem);
    file.Line("img2gif " + (converterSwitches.empty() ? "" : converterSwitches + " ") + stem);
    return file.bytes();
}

}  // namespace lumra::compiler
