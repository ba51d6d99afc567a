/*
 * Runs a private Xvfb server and looks at the suite's window from outside, through the pixels of
 * the root window. The constructor starts the server and puts its name into the folder's
 * environment, so it has to run before the program that is to appear there. Input goes in either
 * through xdotool or as events sent straight to the window. Since the program draws in its own
 * time, a check made after input needs one of the polling waits.
 */
#include "support/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "platform/ascii.h"
#include "platform/clock.h"
#include "platform/font.h"
#include "platform/programs.h"

namespace lumra::testing {

struct Desktop::Connection {
    Display* display;

    // The suite's window is the only one that has a title.
    Window SuiteWindow() const {
        Window found = 0;
        Window ignored = 0;
        Window* windows = nullptr;
        unsigned count = 0;
        // The root's direct children are enough, as no window manager runs here to wrap the window
        // in a frame.
        XQueryTree(display, DefaultRootWindow(display), &ignored, &ignored, &windows, &count);
        for (unsigned i = 0; i < count; ++i) {
            XTextProperty title{};
            if (XGetWMName(display, windows[i], &title) == 0) continue;
            if (std::string_view(reinterpret_cast<char*>(title.value)) == "LumraSCN") found = windows[i];
            XFree(title.value);
        }
        XFree(windows);
        if (found == 0) throw std::runtime_error("no window titled LumraSCN");
        return found;
    }

    // Looks the window up anew for each event, so a program started later is found too. Without
    // the flush the event could stay in Xlib's buffer.
    void Send(XEvent event) const {
        event.xany.window = SuiteWindow();
        XSendEvent(display, event.xany.window, False, NoEventMask, &event);
        XFlush(display);
    }

    // The area must lie within the screen, or the X server answers with an error that ends the
    // test program by default. XDestroyImage is a macro, hence the lambda around it.
    auto Grab(Point at, int width, int height) const {
        const auto destroy = [](XImage* image) { XDestroyImage(image); };
        return std::unique_ptr<XImage, decltype(destroy)>(
            XGetImage(display, DefaultRootWindow(display), at.x, at.y, width, height, AllPlanes, ZPixmap));
    }
};

Desktop::Desktop(Folder& folder, Monitor monitor) : folder_(folder), monitor_(monitor) {
    // The server picks a free display number and writes it into the pipe once it is ready.
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
    const Descriptor numberIn(ends[0]);
    Descriptor numberOut(ends[1]);
    const std::string size = std::to_string(monitor.width) + "x" + std::to_string(monitor.height) + "x24";
    server_ = folder.Spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", size, "-nolisten", "tcp"});
    // The server has its own copy of this end. If ours stayed open, the read below would wait
    // forever for a server that died before writing its number.
    numberOut.Close();
    std::string name = ":";
    for (char digit = 0; read(numberIn.number(), &digit, 1) == 1 && digit != '\n';) name += digit;
    x_ = std::make_unique<Connection>(Connection{XOpenDisplay(name.c_str())});
    if (x_->display == nullptr) throw std::runtime_error("Xvfb did not start: " + folder.Terminal());
    folder.Set("DISPLAY", name);
    folder.Set("SDL_AUDIODRIVER", "dummy");
}

Desktop::~Desktop() {
    // The connection closes while the server still lives, because Xlib ends the whole process when
    // it finds its server gone.
    XCloseDisplay(x_->display);
    kill(server_, SIGTERM);
    WaitForProcess(server_);
}

// Scales the distance from the window's centre and adds it to the monitor's centre. At zoom 2 on a
// monitor 1920 wide, a point 10 right of the centre lands on 960 + 20 = 980.
Point Desktop::OnDesktop(Point inWindow) const {
    return {monitor_.width / 2 + (inWindow.x - kScreenWidth / 2) * monitor_.zoom,
            monitor_.height / 2 + (inWindow.y - kScreenHeight / 2) * monitor_.zoom};
}

// Cells count from 1. One pixel stands for each zoomed block, and whatever is not black counts as
// ink, so the text's colour is not checked and its background must be black.
bool Desktop::Shows(TextCell at, std::string_view text) const {
    const int zoom = monitor_.zoom;
    const int width = static_cast<int>(text.size()) * kGlyphWidth;
    const auto image = x_->Grab(OnDesktop({(at.column - 1) * kGlyphWidth, (at.row - 1) * kGlyphHeight}), width * zoom,
                                kGlyphHeight * zoom);
    for (int y = 0; y < kGlyphHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            // The top bit is a glyph's leftmost pixel: at x = 3 the shift moves 10h up to 80h.
            const bool ink = (GlyphOf(text[x / kGlyphWidth])[y] << x % kGlyphWidth & 0x80) != 0;
            if (ink != ((XGetPixel(image.get(), x * zoom, y * zoom) & 0xFFFFFF) != 0)) return false;
        }
    }
    return true;
}

Rgb Desktop::ColourAt(Point point) const {
    const auto image = x_->Grab(OnDesktop(point), 1, 1);
    const auto pixel = XGetPixel(image.get(), 0, 0);
    // The casts keep the low byte: FF5500h gives 255, 85 and 0.
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

bool Desktop::Eventually(const std::function<bool()>& condition) {
    const auto deadline = Now() + std::chrono::seconds(40);
    while (!condition()) {
        // The deadline is looked at after a failed check, so the condition is tried at least once.
        if (Now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
}

bool Desktop::EventuallyShows(TextCell at, std::string_view text) const {
    return Eventually([&] { return Shows(at, text); });
}

// Arguments are split at blanks, so none can contain one. The exit status is ignored, and a
// failure shows only in what the test checks next.
void Desktop::Xdotool(const std::string& arguments) const {
    WaitForProcess(folder_.Spawn(SplitAtBlanks("xdotool " + arguments)));
}

std::string Desktop::PointAt(TextCell cell) const {
    const Point point = OnDesktop(Suite::MiddleOf(cell));
    return "mousemove " + std::to_string(point.x) + " " + std::to_string(point.y);
}

// Works for characters whose code is also their X keysym, such as ASCII letters. No Shift state is
// sent, so a capital arrives as its small letter.
void Desktop::SendKey(char key) const {
    XEvent event{};
    event.xkey.keycode = XKeysymToKeycode(x_->display, key);
    for (const int type : {KeyPress, KeyRelease}) {
        event.type = type;
        event.xkey.time = std::chrono::duration_cast<std::chrono::milliseconds>(Now()).count();
        x_->Send(event);
    }
}

void Desktop::AskToClose() const {
    XEvent event{};
    event.type = ClientMessage;
    event.xclient.message_type = XInternAtom(x_->display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x_->display, "WM_DELETE_WINDOW", False));
    x_->Send(event);
}

std::vector<pid_t> ProcessesNamed(std::string_view prefix) {
    namespace fs = std::filesystem;
    std::vector<pid_t> found;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        // Entries that are not processes turn into 0 and are left out below.
        const auto process = static_cast<pid_t>(std::strtol(entry.path().filename().c_str(), nullptr, 10));
        std::string name;
        std::ifstream(entry.path() / "comm") >> name;
        std::error_code gone;  // a dead process has no current folder
        // Each test works in its own temporary folder, so this leaves out the programs of tests
        // running side by side.
        const bool here = fs::read_symlink(entry.path() / "cwd", gone) == fs::current_path();
        if (process > 0 && process != getpid() && here && name.starts_with(prefix)) found.push_back(process);
    }
    return found;
}

}  // namespace lumra::testing
