// Runs the benchmarks and prints each figure beside its target.
#include <algorithm>
#include <cstdio>

#include "figures.h"

namespace lumra::bench {
namespace {

// Turns each finished run into one line. It looks the figure up by name, so it can only report
// benchmarks that main registered from the same list.
class TargetReporter : public benchmark::BenchmarkReporter {
public:
    explicit TargetReporter(const std::vector<Figure>& figures) : figures_(figures) {}

    bool ReportContext(const Context& context) override {
        std::printf("%-62s %10s %8s   (%d cores)\n", "", "measured", "target", context.cpu_info.num_cpus);
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        // Indexed by the value of Unit, so the order must follow that enum.
        constexpr const char* kUnitNames[] = {"ns", "ms", "MB", "% of a core"};
        for (const Run& run : runs) {
            const Figure& figure = *std::ranges::find(figures_, run.run_name.function_name, &Figure::name);
            const auto counter = run.counters.find("figure");
            // A counter named "figure" takes precedence; otherwise this is the time per round in
            // the registered unit.
            const double value = counter != run.counters.end() ? counter->second.value : run.GetAdjustedRealTime();
            // A value equal to its target counts as missed.
            std::printf("%-62s %10.2f %8g %s%s\n", figure.name.c_str(), value, figure.target,
                        kUnitNames[static_cast<int>(figure.unit)], value < figure.target ? "" : "   MISSED");
            std::fflush(stdout);
        }
    }

private:
    // Only a reference, so the list must outlive the reporter; main declares it first.
    const std::vector<Figure>& figures_;
};

}  // namespace
}  // namespace lumra::bench

int main(int argc, char** argv) {
    using namespace lumra::bench;
    const std::vector<Figure> figures = AllFigures();
    for (const Figure& figure : figures) {
        auto* registered = benchmark::RegisterBenchmark(figure.name.c_str(), figure.measure)->UseRealTime();
        // Megabytes and percentages are registered as milliseconds too, which does no harm as
        // their value comes from the counter.
        registered->Unit(figure.unit == Unit::Nanoseconds ? benchmark::kNanosecond : benchmark::kMillisecond);
        if (figure.rounds > 0) registered->Iterations(figure.rounds);
    }
    benchmark::Initialize(&argc, argv);
    TargetReporter reporter(figures);
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
