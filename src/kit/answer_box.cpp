/*
 * Asks one-line questions in a framed box. AnswerLine draws the box and holds the text, and the
 * two box functions feed it keys until Enter, then wipe the box and return the text. AnswerBox
 * polls the mouse and turns clicks into keys through the number pad, while KeyboardAnswerBox waits
 * for keys alone. Giving up throws out of the box functions, so the number and yes-or-no wrappers
 * return nothing in that case.
 */
#include "kit/answer_box.h"

#include <algorithm>

#include "kit/frames.h"
#include "kit/keypad.h"
#include "kit/numbers.h"
#include "kit/waits.h"
#include "platform/ascii.h"

namespace lumra {
namespace {

constexpr PadKey kNumberKeys[] = {
    {{14, 5}, '1', '1'}, {{14, 8}, '2', '2'},    {{14, 11}, '3', '3'},        {{14, 14}, '-', '-'},  //
    {{16, 5}, '4', '4'}, {{16, 8}, '5', '5'},    {{16, 11}, '6', '6'},                               //
    {{18, 5}, '7', '7'}, {{18, 8}, '8', '8'},    {{18, 11}, '9', '9'},                               //
    {{20, 5}, '0', '0'}, {{20, 8}, 'E', kEnter}, {{20, 11}, '<', kBackspace},
};
constexpr Keypad kNumberPad{{15, 197, 112, 132}, kNumberKeys};
constexpr std::string_view kQuitTitle = "Answer/Reply.Esc:-Quit";

struct Layout {
    Box box;
    std::string_view title;
    int textColumn;
    double promptMiddle;
};

Colour WipeColour(const Question& question) {
    return question.listScreen ? Colour::Black : Colour::Grey;
}

// The box on the screen and the text in it.
class AnswerLine {
public:
    // The dashes show how long the answer may be, and Show then prints the preset over them. A
    // prompt of ten characters with its middle at 16 starts in column 11. The preset is taken as
    // it is, without being cut to the limit.
    AnswerLine(Screen& screen, const Layout& layout, const Question& question)
        : screen_(screen), column_(layout.textColumn), limit_(question.limit), text_(question.preset) {
        const double promptLength = static_cast<double>(question.prompt.size());
        DrawFramedBox(screen_, layout.box);
        screen_.Print({7, column_}, layout.title);
        screen_.Print({8, Rounded(layout.promptMiddle - promptLength / 2)}, question.prompt);
        screen_.Print({kTextRow, column_}, std::string(limit_, '-'));
        Show();
    }

    const std::string& text() const { return text_; }

    void Edit(Key key) {
        if (key == kBackspace && !text_.empty()) {
            text_.pop_back();
            // The text is already one shorter here, so the dash lands on the cell of the character
            // just removed.
            screen_.Print({kTextRow, column_ + length()}, "-");
        } else if (Takes(key)) {
            text_ += static_cast<char>(key);
        }
        Show();
    }

private:
    static constexpr int kTextRow = 10;

    int length() const { return static_cast<int>(text_.size()); }

    // An answer may be stored as a line of a text file, so it must never read back as anything but itself.
    bool Takes(Key key) const {
        // A quote is refused while nothing but blanks stands before it: 5" can be typed, "5
        // cannot.
        const bool opensQuote = key == '"' && WithoutLeadingBlanks(text_).empty();
        const bool endsItem = key == ',' || key == ';' || key == kLineFeed;
        return length() < limit_ && IsCharacter(key) && key != kBackspace && !endsItem && !opensQuote;
    }

    void Show() {
        screen_.Print({kTextRow, column_}, text_);
        // The caret lands under the cell that the next character will take. The blanks beside it
        // erase the old caret, which is one cell to the left after typing and one to the right
        // after deleting.
        screen_.Print({11, column_ + length() - 1}, " ^ ");
        // The trailing blank covers the full stop left over when the count drops from 10 to 9.
        screen_.Print({12, column_}, NumberItem(limit_ - length()) + " char remaining. ");
    }

    Screen& screen_;
    int column_;
    int limit_;
    std::string text_;
};

// The right button is tested before the pad, so pressing both buttons over a pad key gives Enter
// and not that key.
Key AnswerKey(const Event& event) {
    if (event.right) return event.left ? kEnter : kEscape;
    return KeypadKey(kNumberPad, event);
}

Layout KeyboardLayout(KeyboardBoxForm form, int limit) {
    // A wide box centres the prompt over the dashes: in the help viewer, 40 dashes from column 15
    // put the middle at 35. A narrow one uses column 16.
    const auto middle = [limit](int margin, int column) {
        return kGlyphWidth * limit + margin < 200 ? 16 : limit / 2.0 + column;
    };
    if (form == KeyboardBoxForm::HelpViewer)
        return {{100, 85, 350, 110}, "Answer/Reply Dialogue Box", 15, middle(40, 15)};
    return {{20, 85, 200, 110}, form == KeyboardBoxForm::CommandLine ? kQuitTitle : "Answer/Reply.", 5, middle(30, 5)};
}

}  // namespace

void Abandon(Ui& ui) {
    // The exception skips the wiping at the end of the box functions, so the view is cleared
    // first.
    ui.screen.Fill(kViewArea, Colour::Grey);
    throw Abandoned{};
}

std::string AnswerBox(Ui& ui, const Question& question) {
    const Box box{20, 85, std::max(kGlyphWidth * question.limit, 170) + 30, 110};
    if (ui.mouse) DrawKeypad(ui.screen, kNumberPad);
    AnswerLine line(ui.screen, {box, kQuitTitle, 5, 16}, question);
    ui.input.Present();
    for (;;) {
        const Key key = AnswerKey(PollMouse(ui));
        if (key == kEnter) break;
        if (key == kEscape) Abandon(ui);
        if (key != kNoKey) line.Edit(key);
    }
    ui.screen.Fill(box, WipeColour(question));
    if (ui.mouse) ui.screen.Fill(kNumberPad.box, WipeColour(question));
    return line.text();
}

float AskNumber(Ui& ui, const Question& question) {
    return NumberValue(AnswerBox(ui, question));
}

bool AskYesOrNo(Ui& ui, std::string_view prompt) {
    // The preset fills the single place, so the N must be deleted before a Y fits. Enter alone or
    // an empty answer means no.
    return EqualIgnoringCase(AnswerBox(ui, {prompt, 1, "N"}), "Y");
}

std::string KeyboardAnswerBox(Ui& ui, KeyboardBoxForm form, const Question& question) {
    const Layout layout = KeyboardLayout(form, question.limit);
    AnswerLine line(ui.screen, layout, question);
    for (Key key = ui.input.WaitKey(); key != kEnter; key = ui.input.WaitKey()) {
        if (key == kEscape && form == KeyboardBoxForm::CommandLine) Abandon(ui);
        line.Edit(key);
    }
    // Wipes one pixel row more than the box above and below: 84 to 196 for a box from 85 to 195.
    ui.screen.Fill({layout.box.x, layout.box.y - 1, layout.box.w, layout.box.h + 2}, WipeColour(question));
    return line.text();
}

}  // namespace lumra
