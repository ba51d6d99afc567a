// Splits scene text into words, numbers and braces. Equals signs and semicolons count as blanks,
// which is all that it takes to read both dialects.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "outside/vector.h"

namespace lumra::outside {

struct SceneError : std::runtime_error {
    SceneError(int lineNumber, const std::string& problem) : std::runtime_error(problem), line(lineNumber) {}
    int line;
};

class SceneScanner {
public:
    explicit SceneScanner(std::string_view text) : rest_(text) {}

    bool AtEnd();
    std::string_view Word();
    double Number();
    Vector Triple() { return {Number(), Number(), Number()}; }

    // Reads a block in braces. The function is called with the keyword of each statement and reads its values.
    template <class Statement>
    void Block(const Statement& statement) {
        if (!Take('{')) Fail("'{' expected");
        while (!Take('}')) statement(Word());
    }

    // Both throw a SceneError for the line of the last thing read.
    [[noreturn]] void Fail(const std::string& problem) const;
    [[noreturn]] void Unknown(std::string_view word) const;

private:
    bool Take(char expected);
    void RequireMore();

    std::string_view rest_;
    int line_ = 1;
    int lineOfLast_ = 1;
};

}  // namespace lumra::outside
