/*
 * Turns numbers into seven-digit text and text back into numbers. Writing goes from the value to
 * whole digits with a power of ten, then to fixed or scientific form by the length the fixed form
 * would take. Reading goes through TakeNumber, which may give an infinity; NumberValue refuses
 * that by throwing and ParseNumber by returning nothing. No state is kept between calls.
 */
#include "kit/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/ascii.h"
#include "platform/error.h"

namespace lumra {
namespace {

constexpr int kSignificantDigits = 7;

// The value is digits x 10^exponent, and the digits end in no zero.
struct Decimal {
    int digits;
    int exponent;
};

Decimal SevenDigits(double magnitude) {
    // In this range a single-precision value times the power of ten is exact, so one rounding is all there is.
    if (magnitude >= 1e-6 && magnitude < 1e7) {
        // Scales up to seven whole digits: 0.5 takes seven steps to 5000000 with exponent -7,
        // which ToDecimal strips to 5 and -1.
        int exponent = 0;
        for (; magnitude < 1e6; magnitude *= 10) --exponent;
        return {static_cast<int>(std::lrint(magnitude)), exponent};
    }
    std::array<char, 16> text{};  // d.dddddde+xx
    std::to_chars(text.begin(), text.end(), magnitude, std::chars_format::scientific, kSignificantDigits - 1);
    // Writing the first digit over the point makes the digits one integer: 1.234568e+07 becomes
    // 11234568e+07, read from the second character as 1234568, with the exponent 7 - 6 = 1.
    text[1] = text[0];
    char* rest = nullptr;
    const auto digits = static_cast<int>(std::strtol(&text[1], &rest, 10));
    return {digits, static_cast<int>(std::strtol(rest + 1, nullptr, 10)) - (kSignificantDigits - 1)};
}

Decimal ToDecimal(double magnitude) {
    Decimal decimal = SevenDigits(magnitude);
    // A zero would never leave this loop, so AppendNumberText deals with it beforehand.
    for (; decimal.digits % 10 == 0; decimal.digits /= 10) ++decimal.exponent;
    return decimal;
}

void AppendFixed(std::string& text, std::string_view digits, int exponent) {
    // Digits left of the point: 12345 with exponent -2 gives 3 and 123.45; 5 with exponent -3
    // gives -2, hence two zeros in .005.
    const int wholeDigits = static_cast<int>(digits.size()) + exponent;
    if (exponent >= 0) {
        text.append(digits).append(exponent, '0');
    } else if (wholeDigits > 0) {
        text.append(digits.substr(0, wholeDigits)).append(1, '.').append(digits.substr(wholeDigits));
    } else {
        text.append(1, '.').append(-wholeDigits, '0').append(digits);
    }
}

void AppendScientific(std::string& text, std::string_view digits, int exponent) {
    const int power = exponent + static_cast<int>(digits.size()) - 1;
    text += digits.front();
    if (digits.size() > 1) text.append(1, '.').append(digits.substr(1));
    text.append(power < 0 ? "E-" : "E+").append(std::abs(power) < 10 ? "0" : "");
    text += std::to_string(std::abs(power));
}

}  // namespace

void AppendNumberText(std::string& text, double value) {
    if (!std::isfinite(value)) throw Failure(Error::Overflow);
    text += value < 0 ? '-' : ' ';
    if (value == 0) {
        text += '0';
        return;
    }
    const Decimal decimal = ToDecimal(std::abs(value));
    std::array<char, 12> buffer{};
    const std::string_view digits(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), decimal.digits).ptr);
    // Fixed form must fit in seven digits: 1000000 is 1 with exponent 6 and stays fixed, 10000000
    // needs eight and becomes 1E+07.
    const bool fixed =
        std::abs(decimal.exponent) <= kSignificantDigits && decimal.exponent + std::ssize(digits) <= kSignificantDigits;
    (fixed ? AppendFixed : AppendScientific)(text, digits, decimal.exponent);
}

std::string NumberText(double value) {
    std::string text;
    AppendNumberText(text, value);
    return text;
}

std::string NumberItem(double value) {
    return NumberText(value) + ' ';
}

std::string CountItem(std::int64_t count) {
    return ' ' + std::to_string(count) + ' ';
}

std::optional<float> TakeNumber(std::string_view& text) {
    const bool negative = text.starts_with('-');
    const std::string_view body = text.substr(negative || text.starts_with('+') ? 1 : 0);
    // The library would also read "inf", "nan" and a second sign.
    if (body.empty() || (body.front() != '.' && (body.front() < '0' || body.front() > '9'))) return std::nullopt;

    float value = 0;
    const auto [end, problem] = std::from_chars(body.begin(), body.end(), value);
    if (problem == std::errc::invalid_argument) return std::nullopt;
    // from_chars leaves the value alone when out of range; strtof tells overflow, an infinity,
    // from underflow, a value at or near zero.
    if (problem == std::errc::result_out_of_range) value = std::strtof(std::string(body.begin(), end).c_str(), nullptr);
    text = std::string_view(end, text.end());
    return negative ? -value : value;
}

float NumberValue(std::string_view text) {
    text = WithoutLeadingBlanks(text);
    return Stored(TakeNumber(text).value_or(0));
}

std::optional<float> ParseNumber(std::string_view text) {
    const std::optional<float> value = TakeNumber(text);
    // TakeNumber has advanced this local view, so anything left over, even a blank, refuses the
    // text.
    return value && text.empty() && std::isfinite(*value) ? value : std::nullopt;
}

float Stored(long double value) {
    const auto stored = static_cast<float>(value);
    if (!std::isfinite(stored)) throw Failure(Error::Overflow);
    return stored;
}

int Rounded(double value) {
    // Clamped first, because the result of lrint must fit an int.
    return static_cast<int>(std::lrint(std::clamp(value, -1e9, 1e9)));
}

}  // namespace lumra
