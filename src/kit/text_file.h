// The suite's text files: one item a line. Reader and writer both offer Items(...), so that a file's layout
// can be written once, as a template, and serve in both directions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace lumra {

// Throws Error::InputPastEnd at the end of the file, and for a number item that is no finite number.
class TextReader {
public:
    explicit TextReader(std::string bytes) : bytes_(std::move(bytes)) {}
    static TextReader Open(std::string_view name) { return TextReader(ReadFile(name)); }

    float Number();
    std::string Text();

    // A whole number from 0 to the limit; anything else is damage.
    int WholeNumber(int limit);

    template <class... Values>
    void Items(Values&... values) {
        (Item(values), ...);
    }

    // Passes over a text that stands in the file only for the human reader.
    void Label(std::string_view /*text*/) { Text(); }

    bool AtEnd() const { return position_ == bytes_.size(); }
    std::int64_t size() const { return std::ssize(bytes_); }

private:
    void Item(float& value) { value = Number(); }
    void Item(int& value);
    void Item(bool& on) { on = Number() == 1; }
    void Item(std::string& text) { text = Text(); }

    void BeginItem();
    std::string_view TakeUntil(char stop, char otherStop);
    void EndItem();
    bool Take(char expected);

    std::string bytes_;
    std::size_t position_ = 0;
};

class TextWriter {
public:
    void Number(double value);

    // Whatever the text holds, it reads back as one item.
    void Text(std::string_view text);

    // A line as it stands, for files that are not read as items.
    void Line(std::string_view line);

    template <class... Values>
    void Items(const Values&... values) {
        (Item(values), ...);
    }

    void Label(std::string_view text) { Line(text); }

    const std::string& bytes() const { return bytes_; }

    // Replaces the file whole or not at all.
    void Save(std::string_view name, Sync sync = Sync::No) const { ReplaceFile(name, bytes_, sync); }

private:
    void Item(double value) { Number(value); }
    void Item(const std::string& text) { Text(text); }

    std::string bytes_;
};

// Saves a file that is just these items.
template <class... Values>
void SaveItems(std::string_view name, const Values&... values) {
    TextWriter file;
    file.Items(values...);
    file.Save(name);
}

}  // namespace lumra
