/*
 * Draws the message log, the file line with its spinner and the file size at fixed places on the
 * screen, each update printing over the last.
 */
#include "compiler/status.h"

#include "kit/frames.h"
#include "kit/numbers.h"
#include "platform/ascii.h"

namespace lumra::compiler {
namespace {

constexpr int kLogWidth = 49;
constexpr TextCell kFileLine{17, 5};
constexpr int kFileLineWidth = 30;  // its last cell is the spinner's
constexpr std::string_view kSpinner = "/-\\|";

}  // namespace

void ShowFileBox(Screen& screen, const std::string& fileName) {
    DrawFramedBox(screen, {28, 252, 247, 22});
    screen.Print(kFileLine, "Compiling File:" + fileName);
}

Status::Status(Screen& screen) : screen_(screen) {
    DrawFramedBox(screen_, {10, 348, 400, 72});
    log_.Show(screen_, kLogWidth);
}

void Status::LogMessage(std::string_view message) {
    log_.PushMessage(message);
    log_.Show(screen_, kLogWidth);
}

void Status::Spinner() {
    const TextCell place{kFileLine.row, kFileLine.column + kFileLineWidth - 1};
    // The position keeps counting and the remainder picks the character: position 5 gives index 1,
    // the dash.
    screen_.Print(place, kSpinner.substr(spinnerPosition_++ % kSpinner.size(), 1));
}

void Status::ClearFileSize() {
    // Column 73 lies past the ten characters of the label that ShowFileSize prints from column 62,
    // so the label stays.
    screen_.Print({25, 73}, "      ");
}

void Status::ShowFileSize(std::size_t bytes) {
    screen_.Print({25, 62}, "File Size>" + CountItem(static_cast<std::int64_t>(bytes)));
}

void Status::ShowFinished() {
    // Padding to the full width also wipes the file name and the spinner.
    screen_.Print(kFileLine, Padded("Compiler Has Finished", kFileLineWidth));
}

}  // namespace lumra::compiler
