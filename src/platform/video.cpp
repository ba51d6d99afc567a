/*
 * Turns the character cells into plain text and lets the window wait for drawings.
 */
#include "platform/video.h"

namespace lumra {

std::string Image::RowText(int row) const {
    const auto& cells = characters.at(row - 1);
    std::string text(cells.begin(), cells.end());
    // In a blank row the search gives npos, and npos + 1 wraps to 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string Image::Text() const {
    std::string text;
    for (int row = 1; row <= kTextRows; ++row) text += RowText(row) + '\n';
    text.erase(text.find_last_not_of('\n') + 1);
    return text.empty() ? text : text + '\n';
}

void ChangeSignal::Await(Duration patience) {
    while (state_.Get() == kShown) state_.SleepWhile(kShown);
    state_.SleepWhile(kDrawing, patience);
    state_.Set(kShown);
}

}  // namespace lumra
