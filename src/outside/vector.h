// Three numbers: a point, a direction or a colour.
#pragma once

#include <algorithm>
#include <cmath>

namespace lumra::outside {

// Starts out as zero, so {} can serve as the origin, as black or as no change at all.
struct Vector {
    double x = 0;
    double y = 0;
    double z = 0;

    double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    bool operator==(const Vector&) const = default;
};

constexpr Vector kOnes{1, 1, 1};

constexpr Vector operator+(Vector a, Vector b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector operator-(Vector a, Vector b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
// Part by part, as when a colour is filtered by another; Dot gives the single number.
constexpr Vector operator*(Vector a, Vector b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vector operator*(Vector a, double factor) {
    return {a.x * factor, a.y * factor, a.z * factor};
}
constexpr Vector& operator+=(Vector& a, Vector b) {
    return a = a + b;
}

constexpr double Dot(Vector a, Vector b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Square to both, and swapping the two turns it round, so the order of a triangle's sides decides
// which way its normal points.
constexpr Vector Cross(Vector a, Vector b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Vector a) {
    return std::sqrt(Dot(a, a));
}

// The zero vector stays zero.
inline Vector Unit(Vector a) {
    const double length = Length(a);
    return length > 0 ? a * (1 / length) : a;
}

constexpr Vector Min(Vector a, Vector b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
constexpr Vector Max(Vector a, Vector b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
// Goes by sign, not by size: of -5, 1 and 2 it gives 2.
constexpr double Largest(Vector a) {
    return std::max({a.x, a.y, a.z});
}

// Each part held between 0 and 1.
constexpr Vector Saturated(Vector a) {
    // With the zero as first argument, Max also turns a not-a-number part into 0.
    return Min(kOnes, Max({}, a));
}

template <class T>
constexpr T Mix(T from, T to, double share) {
    // A share of 0 gives the first and 1 the second; a share outside that range runs on past them.
    return from + (to - from) * share;
}

}  // namespace lumra::outside
