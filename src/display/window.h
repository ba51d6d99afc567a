// The desktop window: shows an image at 4:3 with sharp pixels, and maps the pointer back onto it.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/video.h"

namespace lumra {

class Window {
public:
    // Throws std::runtime_error when there is no display to open it on.
    Window();

    void Show(const Image& image);

    // The nearest pixel of the 640 x 480 screen.
    Point ScreenPoint(int windowX, int windowY) const;

private:
    SDL_Rect PictureArea() const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> trueColour_{nullptr, SDL_FreeSurface};
};

}  // namespace lumra
