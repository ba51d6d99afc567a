// The figures that the suite is held to.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace lumra::bench {

enum class Unit { Nanoseconds, Milliseconds, Megabytes, PercentOfACore };

// A time is that of one round of the benchmark's loop; any other figure is left in the counter "figure".
struct Figure {
    std::string name;
    double target;
    Unit unit;
    std::function<void(benchmark::State&)> measure;
    int rounds = 0;  // 0: as many as the library sees fit
};

std::vector<Figure> AllFigures();

}  // namespace lumra::bench
