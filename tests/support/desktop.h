// A virtual X display, for the few checks that need the real window. Time is real here, so waits poll.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/geometry.h"
#include "support/suite.h"

namespace lumra::testing {

// A screen's size, and the zoom at which the window is expected in its middle.
struct Monitor {
    int width = kScreenWidth;
    int height = kScreenHeight;
    int zoom = 1;
};

class Desktop {
public:
    // Programs that the folder starts from now on open their window here.
    explicit Desktop(Folder& folder, Monitor monitor = {});
    ~Desktop();

    // Whether the desktop's pixels spell the text at that place.
    bool Shows(TextCell at, std::string_view text) const;
    Rgb ColourAt(Point point) const;

    // Both give up, and return false, after a generous time.
    static bool Eventually(const std::function<bool()>& condition);
    bool EventuallyShows(TextCell at, std::string_view text) const;

    void Xdotool(const std::string& arguments) const;
    std::string PointAt(TextCell cell) const;  // the xdotool command for it

    // Straight to the window, without the delay of starting xdotool.
    void SendKey(char key) const;

    // What a window manager does when the user clicks the window's close button.
    void AskToClose() const;

private:
    struct Connection;

    Point OnDesktop(Point inWindow) const;

    Folder& folder_;
    Monitor monitor_;
    pid_t server_ = 0;
    std::unique_ptr<Connection> x_;
};

// The living processes of that name whose current folder is ours.
std::vector<pid_t> ProcessesNamed(std::string_view prefix);

}  // namespace lumra::testing
