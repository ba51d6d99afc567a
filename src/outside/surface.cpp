#include "outside/surface.h"

#include <bit>
#include <cstdint>
#include <numbers>

namespace lumra::outside {
namespace {

constexpr double kMostTerms = 8;

// Scenes are typed in whole units, so veins that wandered at one bend a unit would only look like grain.
constexpr double kTurbulenceStretch = 4;

// A vector with parts from -1 to 1 that depends on the point alone, so every run gives the same picture.
Vector Scatter(Vector point) {
    std::uint64_t bits = 0;
    for (const double part : {point.x, point.y, point.z}) {
        bits = (bits ^ std::bit_cast<std::uint64_t>(part + 0.0)) + 0x9E3779B97F4A7C15;  // + 0.0 makes -0 equal 0
        bits = (bits ^ bits >> 32) * 0xD6E8FEB86659FD93;
        bits ^= bits >> 32;
    }
    const auto part = [bits](int shift) { return static_cast<double>(bits >> shift & 0xFFFFF) / 0x80000 - 1; };
    return {part(0), part(20), part(40)};
}

double Smooth(double share) {
    return share * share * (3 - 2 * share);
}

// Scatter at the whole-numbered points, blended smoothly in between.
Vector SmoothNoise(Vector point) {
    const Vector cell{std::floor(point.x), std::floor(point.y), std::floor(point.z)};
    const Vector inside = point - cell;
    const auto line = [&](double y, double z) {
        return Mix(Scatter(cell + Vector{0, y, z}), Scatter(cell + Vector{1, y, z}), Smooth(inside.x));
    };
    const auto plane = [&](double z) { return Mix(line(0, z), line(1, z), Smooth(inside.y)); };
    return Mix(plane(0), plane(1), Smooth(inside.z));
}

Vector InUnitsOf(Vector scale, Vector point) {
    const auto part = [&](int axis) { return scale[axis] != 0 ? point[axis] / scale[axis] : 0; };
    return {part(0), part(1), part(2)};
}

// Each term is twice as fine and half as strong as the one before.
Vector Turbulence(const Noise& noise, Vector point) {
    if (noise.amplitude == 0) return {};
    point = InUnitsOf(noise.scale, point) + noise.offset;
    Vector sum;
    const auto terms = static_cast<int>(std::clamp(noise.terms, 1.0, kMostTerms));
    for (int term = 0; term < terms; ++term) sum += SmoothNoise(point * (1 << term)) * (1.0 / (1 << term));
    return sum * noise.amplitude;
}

Vector Ripple(const Wave& wave, Vector point) {
    if (wave.wavelength == 0) return {};
    const Vector outward = point - wave.centre;
    const double waves = Length(outward) / std::abs(wave.wavelength);
    const double height = wave.amplitude * std::pow(std::clamp(wave.damping, 0.0, 1.0), waves);
    return Unit(outward) * (height * std::cos(2 * std::numbers::pi * (waves - wave.phase)));
}

// Bands of two widths take turns. Gives 0 in the first kind, 1 in the second, and between where they blend.
double Band(double place, double firstWidth, double secondWidth, double blend) {
    const double period = firstWidth + secondWidth;
    const double fromMiddle = std::abs(std::remainder(place - firstWidth / 2, period));
    const double outside = fromMiddle - firstWidth / 2;
    const double fade = blend * std::min(firstWidth, secondWidth);
    if (fade <= 0) return outside > 0 ? 1 : 0;
    return Smooth(std::clamp(outside / fade + 0.5, 0.0, 1.0));
}

double ShareOfSecond(const Texture& texture, Vector point) {
    point += Turbulence(texture.turbulence, point * (1 / kTurbulenceStretch)) + texture.offset;
    const Vector place = InUnitsOf(texture.scale, point);
    if (texture.pattern == Texture::Pattern::Spherical) {
        return Band(Length(place), texture.radii.front(), texture.radii.back(), texture.blend);
    }
    constexpr double kNudge = 1e-6;  // a face that lies exactly on the edge of a square must not flicker
    double share = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (texture.scale[axis] != 0) share = Mix(share, 1 - share, Band(place[axis] + kNudge, 1, 1, texture.blend));
    }
    return share;
}

}  // namespace

Finish Surface::FinishAt(Vector point) const {
    if (!texture) return finish;
    const double share = ShareOfSecond(*texture, point);
    Finish here = texture->finishes[share < 0.5 ? 0 : 1];
    here.diffuse = Mix(texture->finishes[0].diffuse, texture->finishes[1].diffuse, share);
    return here;
}

Vector Surface::NormalAt(Vector point, Vector normal, double fuzz) const {
    Vector bend = Ripple(wave, point) + Turbulence(bumps, point);
    if (fuzz != 0) bend += Scatter(point) * fuzz;
    // Only the part along the surface counts, so the normal never tips over to the other side.
    return Unit(normal + bend - normal * Dot(bend, normal));
}

}  // namespace lumra::outside
