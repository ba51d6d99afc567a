/*
 * Draws the question on a given image and reads an event as its answer, with the image's dialogue
 * number tying clicks to the question.
 */
#include "display/close_question.h"

#include <limits>

#include "platform/ascii.h"
#include "platform/screen.h"

namespace lumra {
namespace {

constexpr DialogueNumber kQuestionNumber = std::numeric_limits<DialogueNumber>::max();  // no program counts so far
constexpr Box kQuestionBox{132, 168, 376, 136};
constexpr Box kCloseButton{176, 248, 128, 32};
constexpr Box kStayButton{336, 248, 128, 32};

}  // namespace

void DrawCloseQuestion(Video& video) {
    // Display stamps each press with the number of the image shown, so this marks clicks made on
    // the question.
    video.image.dialogue = kQuestionNumber;
    Screen screen(video);
    screen.Enter(Mode::Graphics);
    screen.Fill(kQuestionBox, Colour::Black);
    for (const Box& box : {kQuestionBox, kCloseButton, kStayButton}) screen.Outline(box, Colour::White);
    screen.Print({13, 33}, "Close LumraSCN ?", Colour::Yellow);
    screen.Print({14, 27}, "Unsaved Work Will Be Lost !!");
    screen.Print({17, 27}, "Y) Close");
    screen.Print({17, 47}, "N) Stay");
}

std::optional<bool> CloseAnswer(const Event& event) {
    const Key key = UpperCase(event.key);
    // A press made before the question appeared carries another number and is no answer, even if
    // it lies on a button.
    const bool clicked = event.left && event.dialogue == kQuestionNumber;
    if (key == 'Y' || (clicked && kCloseButton.Holds(event.pointer))) return true;
    // Enter means stay, so a hasty key press loses no work.
    if (key == 'N' || key == kEscape || key == kEnter || (clicked && kStayButton.Holds(event.pointer))) return false;
    return std::nullopt;
}

}  // namespace lumra
