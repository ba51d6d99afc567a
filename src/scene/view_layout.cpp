/*
 * Maps scene points to pixels for the four views and draws their axes and frames. A layout differs
 * only in its origins, so drawing code can go through all views and let the hidden ones fall
 * outside the screen.
 */
#include "scene/view_layout.h"

#include "kit/frames.h"
#include "kit/ui.h"

namespace lumra {
namespace {

constexpr std::uint16_t kDashes = 0xF0F0;

}  // namespace

// Screen rows grow downwards, hence the minus for up. In the Front view at {359, 119} with scale
// 0.5, x 10 and y 20 land at {379, 79}. The scale must not be 0.
RealPoint Projection::operator()(View view, const Triple& point) const {
    const auto [x, y, z] = point;
    const float right = view == View::Right ? z : view == View::Left ? -z : x;
    const float up = view == View::Plan ? z : y;
    const auto [originX, originY] = origins[static_cast<int>(view)];
    return {originX + right / scale, originY - up / scale};
}

// The mapping is linear, so moving each origin to where the offset projects equals adding the
// offset to every point.
Projection Projection::Shifted(const Triple& offset) const {
    Projection shifted = *this;
    for (const View view : kViews) {
        const RealPoint origin = (*this)(view, offset);
        shifted.origins[static_cast<int>(view)] = {static_cast<float>(origin.x), static_cast<float>(origin.y)};
    }
    return shifted;
}

Projection::Origins OneViewOrigins(View shown) {
    Projection::Origins origins{};
    for (const View view : kViews) {
        // With Front shown, Plan goes to 2400, and Right and Left go to 2000.
        const float place = view == shown ? 240.F : view < shown ? 2400.F : 2000.F;
        origins[static_cast<int>(view)] = {place, place};
    }
    return origins;
}

void DrawFourViewAxes(Screen& screen) {
    for (const int place : {119, 359}) {
        screen.Line({place, 0}, {place, 479}, Colour::Black, kDashes);
        screen.Line({0, place}, {479, place}, Colour::Black, kDashes);
    }
}

void DrawFourViewFrames(Screen& screen) {
    for (const int y : {0, 240}) {
        for (const int x : {0, 240}) DrawBevelFrame(screen, {x, y, 238, 238});
    }
}

void DrawOneViewFrame(Screen& screen) {
    screen.Line({0, 239}, {479, 239}, Colour::Black, kDashes);
    screen.Line({239, 25}, {239, 479}, Colour::Black, kDashes);  // the title stands above it
    DrawBevelFrame(screen, kViewArea);
}

void DrawEmptyViews(Screen& screen) {
    screen.Fill(kViewArea, Colour::Grey);
    DrawFourViewAxes(screen);
    DrawFourViewFrames(screen);
}

}  // namespace lumra
