// The one-line input boxes through which every question is asked.
#pragma once

#include <string>
#include <string_view>

#include "kit/ui.h"

namespace lumra {

struct Question {
    std::string_view prompt;
    int limit = 0;
    std::string preset = {};
    bool listScreen = false;  // the box stands on black, so it wipes itself black instead of grey
};

// With a keypad while the mouse switch is on. Esc or the right button clears the view area and throws Abandoned.
// It never pauses: it would fall behind the hand, and clicks for a box that has gone are dropped.
std::string AnswerBox(Ui& ui, const Question& question);

// The number value of the answer.
float AskNumber(Ui& ui, const Question& question);

// A one-letter question that offers "N"; true for "Y" or "y".
bool AskYesOrNo(Ui& ui, std::string_view prompt);

// Only the command line's form can be abandoned; in the others Esc is a character like any other.
enum class KeyboardBoxForm { CommandLine, MaterialSelector, HelpViewer };

std::string KeyboardAnswerBox(Ui& ui, KeyboardBoxForm form, const Question& question);

[[noreturn]] void Abandon(Ui& ui);

}  // namespace lumra
