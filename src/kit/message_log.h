// The four latest messages, as the compiler and the command line show them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/screen.h"

namespace lumra {

class MessageLog {
public:
    void PushMessage(std::string_view message);

    // Rows 23 to 26, oldest first, each blanked to the width.
    void Show(Screen& screen, int width) const;

private:
    std::array<std::string, 4> lines_{">.", ">.", ">.", ">."};
};

}  // namespace lumra
