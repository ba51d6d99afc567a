// The shapes that a ray can meet.
#pragma once

#include <array>
#include <limits>
#include <variant>

#include "outside/vector.h"

namespace lumra::outside {

constexpr double kMiss = std::numeric_limits<double>::max();

struct Ray {
    Vector origin;
    Vector direction;  // of length 1
};

// How far off a surface a new ray starts, so that it does not meet that surface again at once.
constexpr double Clearance(Vector point) {
    return 1e-7 * (1 + Largest(Max(point, point * -1)));
}

struct Bounds {
    Vector low = kOnes * kMiss;
    Vector high = kOnes * -kMiss;

    Bounds With(const Bounds& other) const { return {Min(low, other.low), Max(high, other.high)}; }
};

// Every shape answers three questions. Distance gives kMiss when the ray meets nothing ahead of its origin,
// and a shape without any extent is simply never met.
struct Sphere {
    Vector centre;
    double radius = 0;

    double Distance(const Ray& ray) const;
    Vector NormalAt(Vector point) const { return Unit(point - centre); }
    Bounds Box() const;
};

struct Triangle {
    Vector corner;
    Vector side1;
    Vector side2;

    double Distance(const Ray& ray) const;
    Vector NormalAt(Vector /*point*/) const { return Unit(Cross(side1, side2)); }
    Bounds Box() const;
};

struct Ring {
    Vector centre;
    Vector normal;  // of length 1
    double innerRadius = 0;
    double outerRadius = 0;

    double Distance(const Ray& ray) const;
    Vector NormalAt(Vector /*point*/) const { return normal; }
    Bounds Box() const { return Sphere{centre, outerRadius}.Box(); }
};

// The mantle alone; both ends are open.
struct Cone {
    Vector base;
    Vector axis;  // of length 1
    double height = 0;
    double baseRadius = 0;
    double widening = 0;  // of the radius, for each unit of height

    double Distance(const Ray& ray) const;
    Vector NormalAt(Vector point) const;
    Bounds Box() const;
};

using Shape = std::variant<Sphere, Triangle, Ring, Cone>;

// A flat ring when base and apex coincide.
Shape MakeCone(Vector base, double baseRadius, Vector apex, double apexRadius);

// The corners need not lie in a plane, nor the outline be convex.
std::array<Triangle, 2> SplitPolygon(const std::array<Vector, 4>& corners);

}  // namespace lumra::outside
