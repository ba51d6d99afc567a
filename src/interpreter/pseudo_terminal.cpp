#include "interpreter/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <span>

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

// What the terminal holds after these keys, once it has done its line editing.
std::string AsEdited(std::span<const Event> keys) {
    std::string text;
    for (const Event& event : keys) {
        if (event.key == kBackspace) {
            if (!text.empty() && text.back() != '\n') text.pop_back();
        } else if (IsCharacter(event.key)) {
            text += event.key == kEnter ? '\n' : static_cast<char>(event.key);
        }
    }
    return text;
}

// Passes the user's keys to a running command, and remembers them in case it never reads them.
class KeyRelay {
public:
    KeyRelay(EventQueue& events, const PseudoTerminal& terminal, pid_t command)
        : events_(events), terminal_(terminal), command_(command) {}

    bool interrupted() const { return interrupted_; }

    void Forward() {
        while (const std::optional<Event> event = events_.Take()) {
            if (event->key == kNoKey) continue;
            if (IsCharacter(event->key) && !terminal_.Send(static_cast<char>(event->key)))
                return events_.PutBack(*event);
            if (event->key == kCtrlC) Interrupt();
            if (keys_.size() == kMostRemembered) keys_.erase(keys_.begin());
            keys_.push_back(*event);
        }
    }

    // The keys go back as they were typed: the longest run up to the last that explains what is left unread.
    void GiveBackUnread() {
        const std::string unread = terminal_.UnreadKeys();
        std::span<const Event> keys = keys_;
        while (!keys.empty() && AsEdited(keys) != unread) keys = keys.subspan(1);
        std::for_each(keys.rbegin(), keys.rend(), [this](const Event& key) { events_.PutBack(key); });
    }

private:
    static constexpr std::size_t kMostRemembered = 4096;  // as much as a terminal holds

    // The terminal itself turns Ctrl-C into a signal. A command that ignores it is killed by a second in a row,
    // since it would otherwise keep the user from an unsaved scene.
    void Interrupt() {
        interrupted_ = true;
        if (!keys_.empty() && keys_.back().key == kCtrlC) kill(-command_, SIGKILL);
    }

    EventQueue& events_;
    const PseudoTerminal& terminal_;
    pid_t command_;
    std::vector<Event> keys_;
    bool interrupted_ = false;
};

}  // namespace

Outcome RunOnPseudoTerminal(Console& console, Teletype& output, const std::vector<std::string>& arguments) {
    const PseudoTerminal terminal(SizeOf(console.video.image.mode).textRows);
    const pid_t command = StartProcess(arguments, terminal.commandEnd());
    KeyRelay keys(console.events, terminal, command);
    while (!HasEnded(command)) {
        keys.Forward();
        output.Print(terminal.Receive(kGlance));
    }
    // Something that the command left running may print for ever; a terminal holds far less than this.
    constexpr int kLastPieces = 64;
    for (int piece = 0; piece < kLastPieces; ++piece) output.Print(terminal.Receive({}));
    keys.GiveBackUnread();
    const ProcessEnd end = WaitForProcess(command);
    if (keys.interrupted()) return Outcome::Interrupted;
    ReportIfKilled(end);
    return Outcome::Finished;
}

}  // namespace lumra
