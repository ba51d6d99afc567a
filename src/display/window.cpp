/*
 * Opens a window at the largest whole zoom that fits the desktop, converts each paletted image to
 * 32-bit pixels and scales it into a centred area of the window. That area is worked out from the
 * current window size on each use, by drawing and by pointer mapping alike, so the two agree after
 * a resize. The video hints have to be set before SDL starts, and SDL has to run before the
 * desktop can be measured.
 */
#include "display/window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/machine.h"

namespace lumra {
namespace {

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error(SDL_GetError());
}

// Left to itself SDL falls back on a driver that shows nothing, and the suite would wait unseen for ever.
void StartVideo() {
    std::string drivers;
    if (!Setting("DISPLAY").empty()) drivers = "x11";
    // With both variables set the list is "x11,wayland", which SDL tries from left to right.
    if (!Setting("WAYLAND_DISPLAY").empty()) drivers += drivers.empty() ? "wayland" : ",wayland";
    drivers = Setting("SDL_VIDEODRIVER", drivers);
    if (drivers.empty()) throw std::runtime_error("neither DISPLAY nor WAYLAND_DISPLAY is set");

    // At override priority the hint wins over an environment variable of the same name.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    // With these two, SDL_QUIT is left to mean that the display is gone.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Require(SDL_Init(SDL_INIT_VIDEO) == 0);

    // X takes pixels directly; loading OpenGL for it would only slow the start.
    if (std::string(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// The usable area leaves out the panels only where the desktop tells of them, which Wayland never does.
int LargestZoom() {
    constexpr int kPanelHeight = 48;
    constexpr int kTitleBarHeight = 40;
    SDL_Rect whole{};
    SDL_Rect usable{};
    if (SDL_GetDisplayBounds(0, &whole) != 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    // On a 1920 x 1080 desktop with 1053 usable lines, this is min(1053, 1032) - 40 = 992. That
    // allows a zoom of 2 by height and 3 by width, so 2 is used.
    const int height = std::min(usable.h, whole.h - kPanelHeight) - kTitleBarHeight;
    return std::max(1, std::min(usable.w / kScreenWidth, height / kScreenHeight));
}

}  // namespace

Window::Window() {
    StartVideo();
    const int zoom = LargestZoom();
    window_.reset(SDL_CreateWindow("LumraSCN", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * zoom,
                                   kScreenHeight * zoom, SDL_WINDOW_RESIZABLE));
    Require(window_ != nullptr);
    trueColour_.reset(SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGB888));
    Require(trueColour_ != nullptr && SDL_GetWindowSurface(window_.get()) != nullptr);
}

SDL_Rect Window::PictureArea() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // A window of 1000 x 600 gives a picture of 800 x 600 at x = 100. The lower limit of 1 keeps
    // ScreenPoint from dividing by zero in a tiny window.
    const int w = std::max(1, std::min(width, height * kScreenWidth / kScreenHeight));
    const int h = std::max(1, w * kScreenHeight / kScreenWidth);
    return {(width - w) / 2, (height - h) / 2, w, h};
}

void Window::Show(const Image& image) {
    std::array<Uint32, 256> colours{};
    std::ranges::transform(image.palette, colours.begin(), [](Rgb c) { return c.red << 16 | c.green << 8 | c.blue; });
    // Runs on from row to row without regard to the surface's pitch, so image rows must be exactly
    // kScreenWidth wide.
    auto* target = static_cast<Uint32*>(trueColour_->pixels);
    for (const auto& row : image.pixels) {
        for (const Colour pixel : row) *target++ = colours[static_cast<int>(pixel)];
    }

    // Fetched for every image, because SDL invalidates the window's surface when the window is
    // resized.
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr) return;
    const ModeSize size = SizeOf(image.mode);
    // A mode smaller than the screen fills only the top left corner of the image; that part alone
    // is stretched over the picture area.
    const SDL_Rect source{0, 0, size.width, size.height};
    SDL_Rect area = PictureArea();
    if (area.w != surface->w || area.h != surface->h) SDL_FillRect(surface, nullptr, 0);
    SDL_BlitScaled(trueColour_.get(), &source, surface, &area);
    SDL_UpdateWindowSurface(window_.get());
}

Point Window::ScreenPoint(int windowX, int windowY) const {
    // With the 1000 x 600 window, x = 500 maps to (500 - 100) * 640 / 800 = 320. A pointer on the
    // border is clamped to the nearest edge.
    const SDL_Rect area = PictureArea();
    return {std::clamp((windowX - area.x) * kScreenWidth / area.w, 0, kScreenWidth - 1),
            std::clamp((windowY - area.y) * kScreenHeight / area.h, 0, kScreenHeight - 1)};
}

}  // namespace lumra
