#include "outside/render.h"

#include <atomic>
#include <mutex>
#include <numbers>
#include <thread>

#include "outside/tracer.h"

namespace lumra::outside {
namespace {

constexpr int kBandHeight = 12;  // rows that one thread takes at a time
constexpr int kAdaptiveLevels = 2;
constexpr double kVisibleDifference = 0.06;

// Looks through the picture: (0, 0) is its top left corner, (width, height) its bottom right.
class Camera {
public:
    Camera(const World& world, int depth) : tracer_(world, depth), eye_(world.studio.from) {
        const Studio& studio = world.studio;
        const Vector forward = Unit(studio.at - studio.from);
        Vector right = Unit(Cross(forward, studio.up));
        if (right == Vector{}) right = {1, 0, 0};  // looking straight down shows what the Plan view shows
        const double width = 2 * std::tan(studio.angle * std::numbers::pi / 360);
        const Vector across = right * width;
        const Vector down = Cross(forward, right) * (width / studio.aspect);
        topLeft_ = forward - (across + down) * 0.5;
        perColumn_ = across * (1.0 / studio.width);
        perRow_ = down * (1.0 / studio.height);
    }

    Vector Sample(double x, double y) const {
        return Saturated(tracer_.Trace({eye_, Unit(topLeft_ + perColumn_ * x + perRow_ * y)}));
    }

private:
    Tracer tracer_;
    Vector eye_;
    Vector topLeft_;
    Vector perColumn_;
    Vector perRow_;
};

// A square of the picture with the colours at its corners: top left, top right, bottom left, bottom right.
struct Square {
    double x;
    double y;
    double size;
    std::array<Vector, 4> corners;
};

// The mean of the corners; where they differ, and levels are left, the mean of the square's four quarters.
Vector MeanColour(const Camera& camera, const Square& square, int levels) {
    const auto& [x, y, size, corners] = square;
    const auto& [a, b, c, d] = corners;
    if (levels == 0 || Largest(Max(Max(a, b), Max(c, d)) - Min(Min(a, b), Min(c, d))) < kVisibleDifference) {
        return (a + b + c + d) * 0.25;
    }
    const double half = size / 2;
    const Vector top = camera.Sample(x + half, y);
    const Vector left = camera.Sample(x, y + half);
    const Vector middle = camera.Sample(x + half, y + half);
    const Vector right = camera.Sample(x + size, y + half);
    const Vector bottom = camera.Sample(x + half, y + size);
    Vector sum;
    for (const Square& quarter :
         {Square{x, y, half, {a, top, left, middle}}, Square{x + half, y, half, {top, b, middle, right}},
          Square{x, y + half, half, {left, middle, c, bottom}},
          Square{x + half, y + half, half, {middle, right, bottom, d}}}) {
        sum += MeanColour(camera, quarter, levels - 1);
    }
    return sum * 0.25;
}

Rgb ToRgb(Vector colour) {
    const auto level = [](double share) { return static_cast<std::uint8_t>(std::lrint(share * 255)); };
    return {level(colour.x), level(colour.y), level(colour.z)};
}

// Neighbouring pixels share their corners, so plain antialiasing costs about one ray a pixel.
void RenderBand(const Camera& camera, int levels, int top, Picture& picture) {
    const auto cornerRow = [&](int y) {
        std::vector<Vector> row(picture.width + 1);
        for (int x = 0; x <= picture.width; ++x) row[x] = camera.Sample(x, y);
        return row;
    };
    std::vector<Vector> above = cornerRow(top);
    for (int y = top; y < std::min(top + kBandHeight, picture.height); ++y) {
        std::vector<Vector> below = cornerRow(y + 1);
        for (int x = 0; x < picture.width; ++x) {
            const Square pixel{1.0 * x, 1.0 * y, 1, {above[x], above[x + 1], below[x], below[x + 1]}};
            picture.At(x, y) = ToRgb(MeanColour(camera, pixel, levels));
        }
        above = std::move(below);
    }
}

}  // namespace

Picture Render(const World& world, int depth, const std::function<void(int)>& progress) {
    const Camera camera(world, depth);
    Picture picture(world.studio.width, world.studio.height);
    const int bands = (picture.height + kBandHeight - 1) / kBandHeight;
    std::atomic<int> nextBand = 0;
    std::mutex reporting;
    int bandsDone = 0;
    const auto work = [&] {
        for (int band = nextBand++; band < bands; band = nextBand++) {
            RenderBand(camera, world.studio.adaptive ? kAdaptiveLevels : 0, band * kBandHeight, picture);
            const std::scoped_lock lock(reporting);
            progress(100 * ++bandsDone / bands);
        }
    };
    std::vector<std::jthread> threads(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) thread = std::jthread(work);
    threads.clear();  // joins them
    return picture;
}

}  // namespace lumra::outside
