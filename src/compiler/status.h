// What shows while a compile runs: the message log, the file box with its spinner, and the file size.
#pragma once

#include <string>
#include <string_view>

#include "kit/message_log.h"

namespace lumra::compiler {

// The box that names the file being written.
void ShowFileBox(Screen& screen, const std::string& fileName);

class Status {
public:
    // Draws the status box with an empty log.
    explicit Status(Screen& screen);

    void LogMessage(std::string_view message);
    void Spinner();
    void ClearFileSize();
    void ShowFileSize(std::size_t bytes);
    void ShowFinished();

private:
    Screen& screen_;
    MessageLog log_;
    std::size_t spinnerPosition_ = 0;
};

}  // namespace lumra::compiler
