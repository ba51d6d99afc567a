#include "outside/tracer.h"

namespace lumra::outside {
namespace {

constexpr double kFaintestRay = 0.01;

// Two lengths that suit scenes of tens to hundreds of units.
constexpr double kFalloffReach = 1500;  // so far away, a light of falloff 1 is half as bright
constexpr double kHazeReach = 800;      // so far away, a haze of density .5 has taken half of a colour

Vector Reflected(Vector direction, Vector normal) {
    return direction - normal * (2 * Dot(direction, normal));
}

// Nothing when the ray cannot get out and is mirrored instead.
std::optional<Vector> Refracted(Vector direction, Vector normal, double ratio) {
    const double cosine = -Dot(direction, normal);
    const double squared = 1 - ratio * ratio * (1 - cosine * cosine);
    if (squared < 0) return std::nullopt;
    return Unit(direction * ratio + normal * (ratio * cosine - std::sqrt(squared)));
}

}  // namespace

// Where a ray meets a body.
struct Tracer::Contact {
    Vector direction;
    Vector before;  // the point, just on the ray's side of the surface
    Vector behind;  // and just on the other
    Vector normal;  // bent by bumps, on the ray's side
    Finish finish;
    double refractionRatio;
};

Tracer::Tracer(const World& world, int depth)
    : world_(world),
      tree_(world.bodies),
      depth_(depth),
      // The logarithm keeps every density from .1 to 999 between a hint of mist and a thick fog.
      hazePerUnit_(std::log1p(2 * std::max(world.studio.haze, 0.0)) / kHazeReach) {}

Vector Tracer::Trace(const Ray& ray, int depth, double weight) const {
    const Hit hit = tree_.Nearest(ray);
    if (hit.body == nullptr) return world_.studio.background;
    const Vector colour = Shade(ContactOf(ray, hit), depth, weight);
    return hazePerUnit_ == 0 ? colour : Mix(world_.studio.background, colour, std::exp(-hazePerUnit_ * hit.distance));
}

Tracer::Contact Tracer::ContactOf(const Ray& ray, const Hit& hit) const {
    const Shape& shape = hit.body->shape;
    const Surface& surface = world_.surfaces[hit.body->surface];
    const Vector point = ray.origin + ray.direction * hit.distance;
    const Vector outward = std::visit([&](const auto& some) { return some.NormalAt(point); }, shape);
    const bool entering = Dot(outward, ray.direction) < 0;
    const Vector facing = entering ? outward : outward * -1;
    const Vector clearance = facing * Clearance(point);
    const Finish finish = surface.FinishAt(point);

    // A flat shape is a thin pane: what it bends on the way in, it bends back on the way out.
    const bool solid = std::holds_alternative<Sphere>(shape) || std::holds_alternative<Cone>(shape);
    const double ior = solid && finish.ior > 0 ? finish.ior : 1;
    return {.direction = ray.direction,
            .before = point + clearance,
            .behind = point - clearance,
            .normal = surface.NormalAt(point, facing, finish.fuzz),
            .finish = finish,
            .refractionRatio = entering ? 1 / ior : ior};
}

Vector Tracer::Shade(const Contact& contact, int depth, double weight) const {
    // What passes through cannot also be mirrored or scattered, so no surface gives more light than it gets.
    const Finish& finish = contact.finish;
    const Vector passed = Saturated(finish.transparent);
    const Vector mirrored = Saturated(finish.specular) * (1 - Largest(passed));
    const Vector diffuse = finish.diffuse * (1 - Largest(passed) - 0.7 * Largest(mirrored));
    Vector colour = finish.ambient + diffuse * world_.studio.ambient + DirectLight(contact, diffuse);

    const auto follow = [&](const Ray& ray, Vector share) {
        const double remaining = weight * Largest(share);
        if (depth > 1 && remaining > kFaintestRay) colour += Trace(ray, depth - 1, remaining) * share;
    };
    const Ray reflection{contact.before, Reflected(contact.direction, contact.normal)};
    follow(reflection, mirrored);
    if (Largest(passed) > 0) {
        const std::optional<Vector> onward = Refracted(contact.direction, contact.normal, contact.refractionRatio);
        follow(onward ? Ray{contact.behind, *onward} : reflection, passed);
    }
    return colour;
}

Vector Tracer::DirectLight(const Contact& contact, Vector diffuse) const {
    Vector sum;
    for (const Light& light : world_.lights) {
        const double distance = Length(light.position - contact.before);
        const Vector toLight = (light.position - contact.before) * (1 / distance);
        const double facing = Dot(toLight, contact.normal);
        if (!(facing > 0)) continue;
        const Vector share = Unshadowed({contact.before, toLight}, distance);
        if (Largest(share) <= 0) continue;

        const double aim = Dot(Reflected(contact.direction, contact.normal), toLight);
        const double highlight = contact.finish.shine > 0 && aim > 0 ? std::pow(aim, contact.finish.shine) : 0;
        const double strength = std::pow(1 + distance / kFalloffReach, -std::max(light.falloff, 0.0));
        sum += (diffuse * facing + kOnes * highlight) * light.colour * share * strength;
    }
    return sum;
}

// The share of a light that gets through whatever stands in its way.
Vector Tracer::Unshadowed(Ray ray, double distance) const {
    constexpr int kMostPanes = 32;
    Vector share = kOnes;
    for (int pane = 0; pane < kMostPanes && Largest(share) > kFaintestRay; ++pane) {
        const Hit hit = tree_.Nearest(ray, distance);
        if (hit.body == nullptr) return share;
        share = share * Saturated(world_.surfaces[hit.body->surface].finish.transparent);
        const double step = hit.distance + Clearance(ray.origin + ray.direction * hit.distance);
        ray.origin += ray.direction * step;
        distance -= step;
    }
    return {};
}

}  // namespace lumra::outside
