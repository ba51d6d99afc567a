// Takes the window's place: runs the real executables on a console without one, in a fresh working folder.
// Every action returns once the program waits for input again, or has ended, so no test needs to sleep.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "scene/scene.h"

namespace lumra::testing {

// A temporary folder with the delivered files, which is the current folder while it lives.
class Folder {
public:
    Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    // For the programs started from now on; undone with the folder.
    void Set(const char* name, const std::string& value);

    // Starts a program whose output goes to Terminal().
    pid_t Spawn(const std::vector<std::string>& arguments) const;
    int Run(const std::string& program, std::vector<std::string> arguments = {}) const;
    std::string Terminal() const;

    // The sorted names of the files that were not delivered.
    std::vector<std::string> NewFiles() const;

    // Beside the working folder, for what must not show up in it.
    const std::filesystem::path& outside() const { return root_; }

private:
    std::filesystem::path root_;
    std::vector<std::pair<const char*, std::string>> oldSettings_;
};

class Suite : public Folder {
public:
    Suite() = default;
    explicit Suite(const Scene& scene);  // saved as ball.scn
    ~Suite();

    Suite& WithoutMouse();

    // Kills what still runs from an earlier start.
    Suite& Start(const std::string& program, const std::string& argument = "");
    Suite& Edit() { return Start("lumrascn", "ball"); }
    Suite& Interpret(const std::string& line);
    void Kill();

    Suite& Send(Event event);  // a click that names no dialogue is meant for the one on the screen
    Suite& Type(std::string_view keys);
    Suite& Press(Key key) { return Send({.key = key}); }
    Suite& Click(TextCell cell) { return Send({.left = true, .pointer = MiddleOf(cell)}); }
    Suite& DoubleClick(TextCell cell);
    Suite& ClickEntry(int row) { return Click({row, 62}); }
    Suite& RightClick() { return Send({.right = true}); }

    // Takes back what is filled in, then types the text and Enter.
    Suite& Answer(std::string_view text);

    // Queues all keys at once, for work that goes on without waiting for input.
    Suite& TypeAhead(std::string_view keys);
    Suite& Settle();
    Suite& AwaitText(std::string_view text);

    const Image& image() const { return console_->video.image; }
    std::string Row(int row) const { return image().RowText(row); }
    std::string Text() const { return image().Text(); }
    std::string From(TextCell cell) const;  // the rest of the row
    std::string Entry(int row) const { return From({row, 62}); }
    Colour PixelAt(Point point) const { return image().pixels[point.y][point.x]; }
    Colour InkAt(TextCell cell) const;

    int Beeps() const { return static_cast<int>(console_->beeps.Get()); }
    Duration Paused() const { return Duration(console_->pausedMicroseconds.load()); }
    bool Running() const { return process_ > 0; }
    pid_t process() const { return process_; }
    std::optional<int> ExitStatus() const { return exitStatus_; }

    static Point MiddleOf(TextCell cell) { return {cell.column * kGlyphWidth - 4, cell.row * kGlyphHeight - 8}; }

private:
    Suite& Launch(const std::vector<std::string>& arguments);
    void Await(const auto& done);

    std::optional<SharedConsole> shared_{std::in_place, SharedConsole::Origin::New};
    Console* console_ = &**shared_;
    pid_t process_ = 0;
    std::optional<int> exitStatus_;
};

}  // namespace lumra::testing
