#include "outside/quantise.h"

#include <span>

#include "outside/vector.h"

namespace lumra::outside {
namespace {

// Colours are gathered in a cube of 64 cells a side.
constexpr int kCellCount = 1 << 18;

int CellOf(Vector colour) {
    const auto place = [](double level) { return static_cast<int>(level) >> 2; };
    return place(colour.x) << 12 | place(colour.y) << 6 | place(colour.z);
}

Vector Levels(Rgb colour) {
    return {1.0 * colour.red, 1.0 * colour.green, 1.0 * colour.blue};
}

// Some pixels, summed up.
struct Cluster {
    double count = 0;
    Vector sum;

    Vector Mean() const { return sum * (1 / count); }
};

// Cells of the cube that share one palette entry.
struct Group {
    std::span<Cluster> cells;
    Vector mean;
    Vector spread;  // of each primary about the mean, squared and summed
};

Group GroupOf(std::span<Cluster> cells) {
    Cluster all;
    for (const Cluster& cell : cells) all = {all.count + cell.count, all.sum + cell.sum};
    Group group{cells, all.Mean(), {}};
    if (cells.size() == 1) return group;
    for (const Cluster& cell : cells) {
        const Vector off = cell.Mean() - group.mean;
        group.spread += off * off * cell.count;
    }
    return group;
}

// Again and again, the group whose colours spread widest is cut in two at its mean.
Palette ChoosePalette(const Picture& picture) {
    std::vector<Cluster> cells(kCellCount);
    for (const Rgb pixel : picture.pixels) {
        Cluster& cell = cells[CellOf(Levels(pixel))];
        cell = {cell.count + 1, cell.sum + Levels(pixel)};
    }
    std::erase_if(cells, [](const Cluster& cell) { return cell.count == 0; });

    Palette palette{};
    std::vector<Group> groups{GroupOf(cells)};
    while (groups.size() < palette.size() - 1) {
        Group& widest = *std::ranges::max_element(groups, {}, [](const Group& group) { return Largest(group.spread); });
        if (Largest(widest.spread) == 0) break;
        int axis = 0;
        while (widest.spread[axis] < Largest(widest.spread)) ++axis;
        const std::span<Cluster> all = widest.cells;
        const auto below = [&](const Cluster& cell) { return cell.Mean()[axis] < widest.mean[axis]; };
        const std::size_t lower = std::partition(all.begin(), all.end(), below) - all.begin();
        widest = GroupOf(all.first(lower));
        groups.push_back(GroupOf(all.subspan(lower)));
    }
    std::ranges::transform(groups, palette.begin() + 1, [](const Group& group) {
        const auto level = [&](int axis) { return static_cast<std::uint8_t>(std::lrint(group.mean[axis])); };
        return Rgb{level(0), level(1), level(2)};
    });
    return palette;
}

int NearestEntry(const Palette& palette, Vector colour) {
    const auto distance = [&](Rgb entry) { return Dot(Levels(entry) - colour, Levels(entry) - colour); };
    return static_cast<int>(std::ranges::min_element(palette, {}, distance) - palette.begin());
}

}  // namespace

IndexedPicture Quantise(const Picture& picture) {
    IndexedPicture result{{picture.width, picture.height}, ChoosePalette(picture)};
    std::vector<int> entryOfCell(kCellCount, -1);

    // What a pixel's entry misses is handed on to its neighbours; not all of it, or flat areas would crawl.
    std::vector<Vector> owed(picture.width + 2);
    for (int y = 0; y < picture.height; ++y) {
        std::vector<Vector> owedBelow(owed.size());
        for (int x = 0; x < picture.width; ++x) {
            const Vector wanted = Min(kOnes * 255, Max({}, Levels(picture.At(x, y)) + owed[x + 1]));
            int& entry = entryOfCell[CellOf(wanted)];
            if (entry < 0) entry = NearestEntry(result.palette, wanted);
            result.raster.At(x, y) = static_cast<Colour>(entry);
            const Vector missed = wanted - Levels(result.palette[entry]);
            owed[x + 2] += missed * 0.35;
            owedBelow[x] += missed * 0.2;
            owedBelow[x + 1] += missed * 0.25;
        }
        owed = std::move(owedBelow);
    }
    return result;
}

}  // namespace lumra::outside
