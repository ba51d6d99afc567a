// What a shape is covered with, and how that looks at one point.
#pragma once

#include <optional>
#include <vector>

#include "outside/vector.h"

namespace lumra::outside {

struct Finish {
    Vector diffuse;
    Vector ambient;   // shows without any light
    Vector specular;  // how much is mirrored
    Vector transparent;
    double shine = 0;  // the higher, the smaller the highlight; 0 for none
    double ior = 1;
    double fuzz = 0;
};

struct Noise {
    Vector scale = kOnes;
    Vector offset;
    double amplitude = 0;
    double terms = 1;
};

struct Wave {
    Vector centre;
    double wavelength = 0;
    double amplitude = 0;
    double damping = 1;  // the share of the amplitude that is left one wavelength further out
    double phase = 0;    // in wavelengths
};

// Two finishes in a pattern of squares or of concentric bands.
struct Texture {
    enum class Pattern { Checker, Spherical };

    Pattern pattern = Pattern::Checker;
    Vector scale;  // the pattern does not change along an axis whose scale is 0
    Vector offset;
    double blend = 0;           // how much of a band fades into the next
    std::vector<double> radii;  // the widths of the two kinds of band
    Noise turbulence;
    std::vector<Finish> finishes;  // two
};

struct Surface {
    Finish finish;
    Wave wave;
    Noise bumps;
    std::optional<Texture> texture;

    Finish FinishAt(Vector point) const;

    // The normal as bumps and fuzz have bent it.
    Vector NormalAt(Vector point, Vector normal, double fuzz) const;
};

}  // namespace lumra::outside
