/*
 * Copies output to the terminal unchanged, then passes it byte by byte through a small state
 * machine, kept between calls, that picks what the screen gets.
 */
#include "interpreter/teletype.h"

#include "platform/clock.h"
#include "platform/machine.h"

namespace lumra {

void Teletype::Print(std::string_view bytes) {
    PrintOnTerminal(bytes);
    for (const char byte : bytes) Show(byte);
}

void Teletype::ShowCursor(bool shown) {
    screen_.Write(shown ? "_\b" : " \b");
}

void Teletype::Show(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    const bool continuesUtf8 = (code & 0xC0) == 0x80;
    if (state_ == State::AfterEscape) {
        state_ = byte == '[' ? State::InSequence : State::Plain;
    } else if (state_ == State::InSequence) {
        // The first byte from '@' up ends a sequence, so in "ESC[31m" the digits are swallowed and
        // the 'm' closes it.
        if (code >= '@') state_ = State::Plain;
    } else if (code == kEscape) {
        state_ = State::AfterEscape;
    } else if (byte == '\a') {
        Beep(console_);
    } else if (code >= ' ' ? !continuesUtf8 : std::string_view("\n\r\t\b").find(byte) != std::string_view::npos) {
        screen_.Write({&byte, 1});
    }
}

}  // namespace lumra
