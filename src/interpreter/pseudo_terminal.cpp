#include "interpreter/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>

#include <array>

#include "platform/error.h"
#include "platform/programs.h"

namespace lumra {
namespace {

// How soon the end of a silent command is noticed.
constexpr std::chrono::milliseconds kGlance{10};

class PseudoTerminal {
public:
    explicit PseudoTerminal(int rows) {
        int ours = -1;
        int theirs = -1;
        const winsize size{static_cast<unsigned short>(rows), kTextColumns, 0, 0};
        if (openpty(&ours, &theirs, nullptr, nullptr, &size) != 0) throw Failure(Error::IllegalFunctionCall);
        ours_ = Descriptor(ours);
        theirs_ = Descriptor(theirs);
        for (const int end : {ours, theirs}) fcntl(end, F_SETFD, FD_CLOEXEC);
        fcntl(ours, F_SETFL, O_NONBLOCK);
        Configure([](termios& mode) {
            mode.c_oflag &= ~ONLCR;
            mode.c_cc[VERASE] = kBackspace;
            // Nothing here could wake a suspended or frozen command again.
            mode.c_cc[VSUSP] = _POSIX_VDISABLE;
            mode.c_iflag &= ~IXON;
        });
    }

    int commandEnd() const { return theirs_.number(); }

    bool Send(char key) const { return WriteAll(ours_.number(), {&key, 1}); }

    std::string Receive(std::chrono::milliseconds patience) const {
        pollfd waiting{ours_.number(), POLLIN, 0};
        poll(&waiting, 1, static_cast<int>(patience.count()));
        return ReadSome(ours_);
    }

    std::string UnreadKeys() const {
        Configure([](termios& mode) { mode.c_lflag &= ~ICANON; });  // frees a line that was never ended
        fcntl(theirs_.number(), F_SETFL, O_NONBLOCK);
        return ReadSome(theirs_);
    }

private:
    static std::string ReadSome(const Descriptor& end) {
        std::array<char, 4096> bytes{};
        const ssize_t count = read(end.number(), bytes.data(), bytes.size());
        return {bytes.data(), static_cast<std::size_t>(count > 0 ? count : 0)};
    }

    void Configure(void (*change)(termios&)) const {
        termios mode{};
        if (tcgetattr(theirs_.number(), &mode) != 0) return;
        change(mode);
        tcsetattr(theirs_.number(), TCSANOW, &mode);
    }

    Descriptor ours_;
    Descriptor theirs_;
};

// Returns whether Ctrl-C was among the keys; the terminal itself turns it into a signal.
bool ForwardKeys(EventQueue& events, const PseudoTerminal& terminal) {
    bool interrupted = false;
    while (const std::optional<Event> event = events.Take()) {
        if (IsCharacter(event->key) && !terminal.Send(static_cast<char>(event->key))) {
            events.PutBack(*event);
            break;
        }
        interrupted |= event->key == kCtrlC;
    }
    return interrupted;
}

void KeepUnreadKeys(Console& console, const std::string& keys) {
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        console.events.PutBack({.key = *key == '\n' ? kEnter : *key, .pointer = console.pointer});
    }
}

}  // namespace

Outcome RunOnPseudoTerminal(Console& console, Teletype& output, const std::vector<std::string>& arguments) {
    const PseudoTerminal terminal(SizeOf(console.video.image.mode).textRows);
    const pid_t command = StartProcess(arguments, terminal.commandEnd());
    bool interrupted = false;
    while (waitpid(command, nullptr, WNOHANG) == 0) {
        interrupted |= ForwardKeys(console.events, terminal);
        output.Print(terminal.Receive(kGlance));
    }
    // Something that the command left running may print for ever; a terminal holds far less than this.
    constexpr int kLastPieces = 64;
    for (int piece = 0; piece < kLastPieces; ++piece) output.Print(terminal.Receive({}));
    KeepUnreadKeys(console, terminal.UnreadKeys());
    return interrupted ? Outcome::Interrupted : Outcome::Finished;
}

}  // namespace lumra
