/*
 * Works out where a ray first meets each kind of shape and which box encloses the shape. The
 * sphere and cone formulas leave out the squared length of the ray's direction, so that must be 1.
 * Divisions by zero are let through: the infinities and not-a-numbers they give fail the range
 * comparisons and end as kMiss. MakeCone and SplitPolygon turn looser input into these shapes.
 */
#include "outside/shapes.h"

namespace lumra::outside {
namespace {

// Also turns the not-a-number of a degenerate case into a miss.
double Ahead(double distance) {
    return distance > 0 ? distance : kMiss;
}

}  // namespace

double Sphere::Distance(const Ray& ray) const {
    const Vector toCentre = centre - ray.origin;
    const double along = Dot(toCentre, ray.direction);
    // Pythagoras: the squared distance of the centre from the ray's line is Dot(toCentre,
    // toCentre) - along * along. With radius 1 and the centre 5 straight ahead, this is 1 - 25 +
    // 25 = 1, and the hit lies at 5 - 1 = 4.
    const double halfChordSquared = radius * radius - Dot(toCentre, toCentre) + along * along;
    if (halfChordSquared <= 0) return kMiss;
    const double halfChord = std::sqrt(halfChordSquared);
    // From inside the sphere the near crossing lies behind the origin, so the far one counts.
    return Ahead(along > halfChord ? along - halfChord : along + halfChord);
}

Bounds Sphere::Box() const {
    return {centre - kOnes * std::abs(radius), centre + kOnes * std::abs(radius)};
}

double Triangle::Distance(const Ray& ray) const {
    constexpr double kOverlap = 1e-9;  // so that no ray slips through the seam of a polygon's two halves
    const Vector across = Cross(ray.direction, side2);
    const double inverse = 1 / Dot(side1, across);
    const Vector fromCorner = ray.origin - corner;
    // The hit point is corner + side1 * u + side2 * v. For a ray parallel to the plane, u becomes
    // infinite or not a number; the latter passes the next test but fails the last one.
    const double u = Dot(fromCorner, across) * inverse;
    if (u < -kOverlap || u > 1 + kOverlap) return kMiss;
    const Vector up = Cross(fromCorner, side1);
    const double v = Dot(ray.direction, up) * inverse;
    return v >= -kOverlap && u + v <= 1 + kOverlap ? Ahead(Dot(side2, up) * inverse) : kMiss;
}

Bounds Triangle::Box() const {
    // The empty vector stands for the corner itself, as the sides are measured from it.
    return {corner + Min({}, Min(side1, side2)), corner + Max({}, Max(side1, side2))};
}

double Ring::Distance(const Ray& ray) const {
    const double distance = Dot(centre - ray.origin, normal) / Dot(ray.direction, normal);
    const Vector spoke = ray.origin + ray.direction * distance - centre;
    const double squared = Dot(spoke, spoke);
    return squared >= innerRadius * innerRadius && squared <= outerRadius * outerRadius ? Ahead(distance) : kMiss;
}

double Cone::Distance(const Ray& ray) const {
    // Solve |distance from the axis| = radius at that height, a quadratic along the ray.
    const Vector start = ray.origin - base;
    const double startHeight = Dot(start, axis);
    const double climb = Dot(ray.direction, axis);
    const double startRadius = baseRadius + widening * startHeight;
    const double a = 1 - climb * climb * (1 + widening * widening);
    const double halfB = Dot(start, ray.direction) - startHeight * climb - startRadius * widening * climb;
    const double c = Dot(start, start) - startHeight * startHeight - startRadius * startRadius;
    const double discriminant = halfB * halfB - a * c;
    if (discriminant <= 0) return kMiss;

    // Adding the root with the sign of halfB avoids subtracting nearly equal numbers. It also
    // keeps q from being 0, so c / q holds even when a is 0. A ray square to a cylinder of radius
    // 1, starting 5 from its axis, has a = 1, halfB = -5 and c = 24, so q = 6 and the distances
    // are 6 and 4.
    const double q = -(halfB + std::copysign(std::sqrt(discriminant), halfB));
    double nearest = kMiss;
    for (const double distance : {q / a, c / q}) {
        const double at = startHeight + climb * distance;
        // Each crossing is checked by itself, since a ray may enter through an open end and meet
        // only the far wall.
        if (at >= 0 && at <= height) nearest = std::min(nearest, Ahead(distance));
    }
    return nearest;
}

Vector Cone::NormalAt(Vector point) const {
    const Vector fromBase = point - base;
    // The steeper the widening, the more the normal tips back towards the base.
    return Unit(Unit(fromBase - axis * Dot(fromBase, axis)) - axis * widening);
}

Bounds Cone::Box() const {
    // How far a circle of radius 1 round the axis reaches in each direction.
    const Vector level = Max({}, kOnes - axis * axis);
    const Vector reach{std::sqrt(level.x), std::sqrt(level.y), std::sqrt(level.z)};
    const auto end = [&](double at) {
        const Vector spread = reach * std::abs(baseRadius + widening * at);
        return Bounds{base + axis * at - spread, base + axis * at + spread};
    };
    // The mantle runs straight between its two end circles, so a box round both holds all of it.
    return end(0).With(end(height));
}

Shape MakeCone(Vector base, double baseRadius, Vector apex, double apexRadius) {
    const double from = std::abs(baseRadius);
    const double to = std::abs(apexRadius);
    const double height = Length(apex - base);
    if (height == 0) return Ring{base, {0, 0, 1}, std::min(from, to), std::max(from, to)};
    // From radius 3 to 1 over a height of 4, the widening is -0.5.
    return Cone{base, Unit(apex - base), height, from, (to - from) / height};
}

std::array<Triangle, 2> SplitPolygon(const std::array<Vector, 4>& corners) {
    const auto halves = [&](int first) {
        const auto side = [&](int steps) { return corners[(first + steps) % 4] - corners[first]; };
        return std::array{Triangle{corners[first], side(1), side(2)}, Triangle{corners[first], side(2), side(3)}};
    };
    // Halves that face opposite ways were cut along a diagonal outside the polygon.
    const auto [one, other] = halves(0);
    // The other cut starts at corner 1. A half without area has a zero normal, which gives 0 here
    // and keeps the first cut.
    return halves(Dot(one.NormalAt({}), other.NormalAt({})) >= 0 ? 0 : 1);
}

}  // namespace lumra::outside
