// The colour that one ray sees.
#pragma once

#include "outside/body_tree.h"

namespace lumra::outside {

class Tracer {
public:
    // At depth 1 nothing is mirrored or seen through.
    Tracer(const World& world, int depth);

    Vector Trace(const Ray& ray) const { return Trace(ray, depth_, 1); }

private:
    struct Contact;

    // The weight is how much the ray can still add to its pixel.
    Vector Trace(const Ray& ray, int depth, double weight) const;
    Contact ContactOf(const Ray& ray, const Hit& hit) const;
    Vector Shade(const Contact& contact, int depth, double weight) const;
    Vector DirectLight(const Contact& contact, Vector diffuse) const;
    Vector Unshadowed(Ray ray, double distance) const;

    const World& world_;
    BodyTree tree_;
    int depth_;
    double hazePerUnit_;
};

}  // namespace lumra::outside
