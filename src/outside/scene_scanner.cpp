/*
 * Cuts scene text into tokens from the front of one shrinking view. Word, Number and Take first
 * skip blanks and comments through RequireMore, which throws at the end of the text, so a Block
 * that lacks its closing brace fails instead of looping.
 */
#include "outside/scene_scanner.h"

#include "kit/numbers.h"

namespace lumra::outside {

bool SceneScanner::AtEnd() {
    for (; !rest_.empty(); rest_.remove_prefix(1)) {
        if (rest_.starts_with("//")) {
            // Stops on the newline, so that it is counted below, or on the last character when
            // there is none. The loop can then still drop one character.
            rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size() - 1));
        } else if (std::string_view(" \t\r\n=;").find(rest_.front()) == std::string_view::npos) {
            return false;
        }
        if (rest_.front() == '\n') ++line_;
    }
    return true;
}

void SceneScanner::RequireMore() {
    if (AtEnd()) Fail("the scene text is cut short");
}

bool SceneScanner::Take(char expected) {
    RequireMore();
    if (rest_.front() != expected) return false;
    rest_.remove_prefix(1);
    lineOfLast_ = line_;
    return true;
}

std::string_view SceneScanner::Word() {
    RequireMore();
    lineOfLast_ = line_;
    const std::string_view word = rest_.substr(0, rest_.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"));
    if (word.empty()) Fail("keyword expected");
    rest_.remove_prefix(word.size());
    return word;
}

double SceneScanner::Number() {
    RequireMore();
    const std::optional<float> number = TakeNumber(rest_);
    if (!number) Fail("number expected");
    // Set only now, so a missing number is reported at the line of the token before it.
    lineOfLast_ = line_;
    if (!std::isfinite(*number)) Fail("number too large");
    return *number;
}

void SceneScanner::Fail(const std::string& problem) const {
    throw SceneError(lineOfLast_, problem);
}

void SceneScanner::Unknown(std::string_view word) const {
    Fail("unknown keyword '" + std::string(word) + "'");
}

}  // namespace lumra::outside
