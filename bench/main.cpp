/*
 * Collects the figures declared in the benchmark files and prints each one beside its limit. The
 * `Figure` constructors fill one map before `main` starts, and `main` then goes through it in
 * order of name. A timed figure is the ratio of two benchmarks, so it depends less on the
 * machine's speed than a time would; a counted one is the number its function returns.
 */
#include <fmt/format.h>

#include <map>

#include "app/register_types.h"
#include "bench/figure.h"

void Testing::RegisterLayersUnderTest(Registry& registry) { App::RegisterTypes(registry); }

namespace Bench {
namespace {

constexpr int ROUNDS = 3;

struct Entry {
    Figure::Timed measured, floor;
    // Null in a timed figure; when it is set, the two functions above are null and must not be
    // run.
    double (*count)();
    double limit;
};

// A static inside a function, because constructors in other files use the map during static
// initialization, whose order across files is not fixed.
std::map<std::string, Entry>& Figures() {
    static std::map<std::string, Entry> figures;
    return figures;
}

class Stopwatch : public benchmark::BenchmarkReporter {
public:
    /// For one iteration.
    double Microseconds(Figure::Timed timed) {
        // The library keeps its registrations for the whole process, so without this each call
        // would run the earlier benchmarks too.
        benchmark::ClearRegisteredBenchmarks();
        benchmark::RegisterBenchmark("timed", timed)->MinTime(0.2)->Unit(benchmark::kMicrosecond);
        benchmark::RunSpecifiedBenchmarks(this);
        return last;
    }

private:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override { last = runs.front().GetAdjustedCPUTime(); }

    double last = 0;
};

void Report(const std::string& name, const Entry& figure) {
    // The best of a few rounds: whatever else the machine does can only make a time longer.
    double measured = INFINITE, floor = INFINITE;
    for (int round = 0; round < ROUNDS && !figure.count; ++round) {
        measured = std::min(measured, Stopwatch().Microseconds(figure.measured));
        floor = std::min(floor, Stopwatch().Microseconds(figure.floor));
    }
    // For example, 30 us over a floor of 20 us gives 1.5, which still meets a limit of 1.5.
    const double value = figure.count ? figure.count() : measured / floor;
    const std::string times = figure.count ? "" : fmt::format("  ({:.2f} us, floor {:.2f} us)", measured, floor);
    fmt::print("{:6} {:<72} {:8.2f}  target {:g}{}\n", value <= figure.limit ? "met" : "MISSED", name, value,
               figure.limit, times);
    std::fflush(stdout);
}

}  // namespace

Figure::Figure(std::string name, Timed measured, Timed floor, double limit) {
    Figures()[std::move(name)] = {measured, floor, nullptr, limit};
}

Figure::Figure(std::string name, double (*count)(), double limit) {
    Figures()[std::move(name)] = {nullptr, nullptr, count, limit};
}

}  // namespace Bench

int main(int count, char** arguments) {
    for (const auto& [name, figure] : Bench::Figures()) {
        if (count < 2 || name.find(arguments[1]) != name.npos) Bench::Report(name, figure);
    }
}
