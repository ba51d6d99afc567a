/*
 * Keeps the newest messages by rotating the oldest line to the back and overwriting it there, so
 * array order is age order.
 */
#include "kit/message_log.h"

#include <algorithm>

#include "platform/ascii.h"

namespace lumra {

void MessageLog::PushMessage(std::string_view message) {
    std::rotate(lines_.begin(), lines_.begin() + 1, lines_.end());
    lines_.back().assign(">.").append(message);
}

void MessageLog::Show(Screen& screen, int width) const {
    int row = 23;
    for (const std::string& line : lines_) screen.Print({row++, 3}, Padded(line, width));
}

}  // namespace lumra
