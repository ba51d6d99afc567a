#include "outside/body_tree.h"

#include <tuple>

namespace lumra::outside {
namespace {

// From this depth on the leaves are simply halved, which bounds the stack that a search needs.
constexpr int kDeepestChosenSplit = 24;
constexpr int kStackSize = 64;

double Area(const Bounds& box) {
    const Vector size = box.high - box.low;
    return size.x * size.y + size.y * size.z + size.z * size.x;
}

// Where the ray enters the box, or kMiss.
double Entry(const Bounds& box, Vector origin, Vector inverseDirection) {
    const Vector toLow = (box.low - origin) * inverseDirection;
    const Vector toHigh = (box.high - origin) * inverseDirection;
    const Vector out = Max(toLow, toHigh);
    const double entry = std::max(Largest(Min(toLow, toHigh)), 0.0);
    return entry <= std::min({out.x, out.y, out.z}) ? entry : kMiss;
}

// Of two bodies in one plane the later always shows. Left to rounding, they would take turns from pixel to pixel.
bool Beats(const Hit& hit, const Hit& best) {
    const bool samePlace = best.body != nullptr && std::abs(hit.distance - best.distance) < 1e-9 * best.distance;
    return samePlace ? hit.body > best.body : hit.distance < best.distance;
}

template <class Leaf>
void SortAlong(std::span<Leaf> leaves, int axis) {
    std::ranges::stable_sort(leaves, {}, [axis](const Leaf& leaf) { return leaf.box.low[axis] + leaf.box.high[axis]; });
}

// Orders the leaves and says how many go to the first child. A ray meets a box about as often as its area is
// large, so the best split has the least area times leaves.
template <class Leaf>
std::size_t BestSplit(std::span<Leaf> leaves) {
    const std::size_t count = leaves.size();
    std::size_t bestSplit = count / 2;
    int bestAxis = 0;
    double bestCost = kMiss;
    std::vector<double> costOfRest(count);
    for (int axis = 0; axis < 3; ++axis) {
        SortAlong(leaves, axis);
        Bounds box;
        for (std::size_t split = count - 1; split > 0; --split) {
            box = box.With(leaves[split].box);
            costOfRest[split] = Area(box) * static_cast<double>(count - split);
        }
        box = {};
        for (std::size_t split = 1; split < count; ++split) {
            box = box.With(leaves[split - 1].box);
            const double cost = Area(box) * static_cast<double>(split) + costOfRest[split];
            if (cost < bestCost) std::tie(bestCost, bestSplit, bestAxis) = std::tuple(cost, split, axis);
        }
    }
    SortAlong(leaves, bestAxis);
    return bestSplit;
}

}  // namespace

BodyTree::BodyTree(const std::vector<Body>& bodies) {
    constexpr Vector kMargin = kOnes * 1e-7;  // gives the box of a flat shape some thickness
    std::vector<Node> leaves;
    for (const Body& body : bodies) {
        const Bounds box = std::visit([](const auto& shape) { return shape.Box(); }, body.shape);
        leaves.push_back({{box.low - kMargin, box.high + kMargin}, &body});
    }
    if (leaves.empty()) return;
    nodes_.resize(1);
    Build(0, leaves, 0);
}

void BodyTree::Build(std::size_t place, std::span<Node> leaves, int depth) {
    if (leaves.size() == 1) {
        nodes_[place] = leaves.front();
        return;
    }
    const std::size_t split = depth < kDeepestChosenSplit ? BestSplit(leaves) : leaves.size() / 2;
    const std::size_t child = nodes_.size();
    nodes_.resize(child + 2);
    Build(child, leaves.first(split), depth + 1);
    Build(child + 1, leaves.subspan(split), depth + 1);
    nodes_[place] = {nodes_[child].box.With(nodes_[child + 1].box), nullptr, child};
}

Hit BodyTree::Nearest(const Ray& ray, double limit) const {
    struct Waiting {
        const Node* node;
        double entry;
    };
    const Vector inverse{1 / ray.direction.x, 1 / ray.direction.y, 1 / ray.direction.z};
    const auto enter = [&](std::size_t place) {
        return Waiting{&nodes_[place], Entry(nodes_[place].box, ray.origin, inverse)};
    };

    Hit hit{nullptr, limit};
    std::array<Waiting, kStackSize> stack;
    int size = 0;
    if (!nodes_.empty()) stack[size++] = {nodes_.data(), 0};
    while (size > 0) {
        const auto [node, entry] = stack[--size];
        if (entry >= hit.distance) continue;
        if (node->body != nullptr) {
            const double distance =
                std::visit([&](const auto& shape) { return shape.Distance(ray); }, node->body->shape);
            if (Beats({node->body, distance}, hit)) hit = {node->body, distance};
            continue;
        }
        Waiting near = enter(node->firstChild);
        Waiting far = enter(node->firstChild + 1);
        if (far.entry < near.entry) std::swap(near, far);
        if (far.entry < hit.distance) stack[size++] = far;
        if (near.entry < hit.distance) stack[size++] = near;
    }
    return hit;
}

}  // namespace lumra::outside
