// Nested boxes round the bodies, so that a ray is tested against few of them.
#pragma once

#include <span>
#include <vector>

#include "outside/world.h"

namespace lumra::outside {

struct Hit {
    const Body* body = nullptr;
    double distance = kMiss;
};

class BodyTree {
public:
    explicit BodyTree(const std::vector<Body>& bodies);

    // The first body that the ray meets nearer than the limit.
    Hit Nearest(const Ray& ray, double limit = kMiss) const;

private:
    // A leaf has a body; any other node has its two children side by side.
    struct Node {
        Bounds box;
        const Body* body = nullptr;
        std::size_t firstChild = 0;
    };

    void Build(std::size_t place, std::span<Node> leaves, int depth);

    std::vector<Node> nodes_;
};

}  // namespace lumra::outside
